/*
 * Stores an object's own active flag as 1 or 0. Save, Load and ResetSave share one key built from
 * the object's name, so renaming the object loses its stored state.
 */
#include "game/venue/SavedSwitch.h"

#include "game/state/SaveLoadSystem.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

std::string SavedSwitch::ObjectText() const {
    return gameObject().name() + kTypeLabel;
}

// A DirectionsScript on "Arrow1" gives "DirectionsArrow_Arrow1 (GameObject)_Active" plus the scene
// ID.
std::string SavedSwitch::Key() const {
    return std::string(Prefix()) + ObjectText() + SUFFIX_ACTIVE + SaveLoadSystem::GetSceneID();
}

void SavedSwitch::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void SavedSwitch::Save() {
    engine::PlayerPrefs::SetInt(Key(), gameObject().activeSelf() ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void SavedSwitch::Load() {
    gameObject().SetActive(engine::PlayerPrefs::GetInt(Key(), 0) == 1);
}

void SavedSwitch::ResetSave() {
    engine::PlayerPrefs::DeleteKey(Key());
}
