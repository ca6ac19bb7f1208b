/*
 * Keeps the first object alive across level changes, destroys later copies, and records a cheater
 * mark once, flushing it to the prefs immediately.
 */
#include "game/state/FirebaseManager.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void FirebaseManager::Awake() {
    if (instance && instance.get() != this) {
        engine::Object::Destroy(&gameObject());
        return;
    }
    instance = this;
    engine::Object::DontDestroyOnLoad(gameObject());
}

void FirebaseManager::Cheater() {
    if (PlayerPrefs::HasKey("cheater")) return;
    PlayerPrefs::SetInt("cheater", 1);
    PlayerPrefs::Save();
}
