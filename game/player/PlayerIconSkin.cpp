/*
 * Shows the icon of the stored body at start and on each enable, then swaps it whenever the avatar
 * announces another choice.
 */
#include "game/player/PlayerIconSkin.h"

#include "game/player/CharacterReferences.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

void PlayerIconSkin::ShowStored() {
    ChooseIcon(engine::PlayerPrefs::GetInt(CharacterReferences::GENDER_SELECTED_PREF, 0));
}

void PlayerIconSkin::Start() {
    ShowStored();
    // The avatar is kept so that OnDestroy removes the listener from the object that received it,
    // even if CharacterReferences::instance has changed since.
    avatar_ = CharacterReferences::instance;
    if (CharacterReferences* avatar = avatar_.get())
        listener_ = avatar->OnGenderSelected.AddListener([this](int id) { ChooseIcon(id); });
}

void PlayerIconSkin::OnEnable() {
    ShowStored();
}

void PlayerIconSkin::OnDestroy() {
    if (CharacterReferences* avatar = avatar_.get()) avatar->OnGenderSelected.RemoveListener(listener_);
}

void PlayerIconSkin::ChooseIcon(int index) {
    if (index < 0 || index >= static_cast<int>(playerIconSkins.size())) {
        engine::Debug::LogWarning("PlayerIconSkin: no icon " + std::to_string(index));
        return;
    }
    if (playerIconImage) playerIconImage->sprite = playerIconSkins[static_cast<size_t>(index)];
}
