/*
 * Remembers a showing by the presence of a key; the stored value is not read.
 */
#include "game/venue/ShowOnce.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

void ActivateOnce::Start() {
    if (engine::PlayerPrefs::HasKey(key)) {
        gameObject().SetActive(false);
        return;
    }
    engine::PlayerPrefs::SetInt(key, 1);
}

void FirstTimer::OnEnable() {
    // Read once before the key is written, so both objects follow the same answer.
    const bool seen = engine::PlayerPrefs::HasKey(key);
    if (engine::GameObject* first = onlyFirstTimeGO.get()) first->SetActive(!seen);
    if (engine::GameObject* rest = restOfTimesGO.get()) rest->SetActive(seen);
    if (!seen) engine::PlayerPrefs::SetInt(key, 1);
}
