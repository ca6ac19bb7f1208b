#include "game/venue/ExitPoint.h"

#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"

void ExitPoint::TakeBack(engine::GameObject& object) {
    if (object.name() == "Player") return;
    if (const auto* id = object.GetComponent<CelebrityID>()) {
        CelebrityPoolManager* celebrities = CelebrityPoolManager::instance.get();
        if (celebrities && celebrities->ReturnObjectToPool(id->data.get())) return;
        // A celebrity its pool does not know would stand at the exit for good and hold back every
        // later visit: switch it off all the same.
        engine::Debug::LogWarning("[ExitPoint] " + object.name() +
                                  " is not in the celebrity pool; switching it off.");
        object.SetActive(false);
        return;
    }
    if (NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get())
        pool->ReturnObjectToPool(&object);
    else
        object.SetActive(false);
}

void ExitPoint::OnTriggerEnter(engine::Collider& other) {
    TakeBack(other.gameObject());
}
