#include "game/venue/ExitPoint.h"

#include "game/venue/NPCPoolManagerSequencial.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void ExitPoint::TakeBack(engine::GameObject& object) {
    if (object.name() == "Player") return;
    // Celebrities go back to their own pool once it exists; until then every character is pooled here.
    if (NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get())
        pool->ReturnObjectToPool(&object);
    else
        object.SetActive(false);
}

void ExitPoint::OnTriggerEnter(engine::Collider& other) { TakeBack(other.gameObject()); }
