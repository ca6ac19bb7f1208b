/*
 * Drives door animators from trigger events. Door looks only at the tag of the touching object and
 * remembers nothing. OpenDoorTrigger recognises a character by its components and keeps the id of
 * the latest one to enter, which its exit handler compares before closing.
 */
#include "game/venue/Door.h"

#include "game/player/PlayerController.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/DeliveryManAI.h"
#include "game/venue/GlassesKeeperAI.h"
#include "game/venue/PaparazziAI.h"
#include "game/venue/SceneMarkers.h"
#include "game/venue/StaffAI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace {

bool OpensDoor(const engine::GameObject& go) {
    return go.CompareTag("Helper_NPC") || go.CompareTag("Player");
}

void Play(const engine::Ref<engine::Animator>& animator, const char* state) {
    if (engine::Animator* anim = animator.get()) anim->Play(state);
}

bool IsPerson(const engine::GameObject& go, bool player) {
    return go.GetComponent<ClientAIController>() || go.GetComponent<CelebrityAI>() ||
           go.GetComponent<PaparazziAI>() || go.GetComponent<Boss>() || go.GetComponent<StaffAI>() ||
           go.GetComponent<DeliveryManAI>() || go.GetComponent<GlassesKeeperAI>() ||
           (player && go.GetComponent<PlayerController>());
}

} // namespace

void Door::OnTriggerEnter(engine::Collider& other) {
    if (OpensDoor(other.gameObject())) Play(myAnim, "Open");
}

void Door::OnTriggerExit(engine::Collider& other) {
    if (OpensDoor(other.gameObject())) Play(myAnim, "Close");
}

// Climbs from the collider to the root and returns the object that holds the character component.
// Colliders on different child parts of one character therefore give the same identity number on
// entry and exit.
const engine::GameObject* OpenDoorTrigger::PersonOf(const engine::Collider& other) const {
    for (const engine::Transform* t = &other.transform(); t; t = t->parent())
        if (IsPerson(t->gameObject(), forPlayerToo)) return &t->gameObject();
    return nullptr;
}

void OpenDoorTrigger::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject* person = PersonOf(other);
    if (!person) return;
    insidePerson = person->GetInstanceID();
    Play(doorAnimator, "Open");
}

void OpenDoorTrigger::OnTriggerExit(engine::Collider& other) {
    const engine::GameObject* person = PersonOf(other);
    // If person 10 enters and then person 12, insidePerson is 12: the exit of 10 is ignored, and
    // the exit of 12 closes the door.
    if (!person || person->GetInstanceID() != insidePerson) return;
    Play(doorAnimator, "Close");
    insidePerson = 0;
}
