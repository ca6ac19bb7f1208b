/*
 * Sets the working pose on the animator, but only while the cashier is active.
 */
#include "game/venue/CassierAI.h"

#include "platform/core/GameObject.h"

void CassierAI::_StartWork() {
    if (!gameObject().activeInHierarchy()) return;
    if (engine::Animator* anim = animator.get()) anim->SetBool("Cassier", true);
}
