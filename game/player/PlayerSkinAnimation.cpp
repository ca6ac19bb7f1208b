/*
 * Keeps the animation set in step with the body: OnEnable reads the avatar's current gender id,
 * and from Start until destruction each OnGenderSelected event switches again.
 */
#include "game/player/PlayerSkinAnimation.h"

#include "game/player/CharacterReferences.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

void PlayerSkinAnimation::Start() {
    avatar_ = CharacterReferences::instance;
    if (CharacterReferences* avatar = avatar_.get())
        listener_ = avatar->OnGenderSelected.AddListener([this](int id) { ChooseAnimation(id); });
}

void PlayerSkinAnimation::OnEnable() {
    if (const CharacterReferences* avatar = CharacterReferences::instance.get())
        ChooseAnimation(avatar->GetCurrentGenderId());
}

void PlayerSkinAnimation::OnDestroy() {
    if (CharacterReferences* avatar = avatar_.get()) avatar->OnGenderSelected.RemoveListener(listener_);
}

void PlayerSkinAnimation::ChooseAnimation(int index) {
    // Hiding comes before the index check, so a bad index leaves nothing showing: with three sets,
    // index 3 hides all three and logs.
    for (const auto& set : playerSkinAnimations)
        if (set) set->SetActive(false);
    if (index < 0 || index >= static_cast<int>(playerSkinAnimations.size())) {
        engine::Debug::LogWarning("PlayerSkinAnimation: no animation set " + std::to_string(index));
        return;
    }
    if (const auto& set = playerSkinAnimations[static_cast<size_t>(index)]) set->SetActive(true);
}
