/*
 * Keeps the first copy across scene loads and destroys any later copy's whole game object.
 */
#include "game/state/GameAnalyticsManager.h"

#include "platform/core/GameObject.h"

void GameAnalyticsManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}
