/*
 * Drives one card from the avatar's unlock event, its button and its own enabling. Start
 * subscribes and fills in icon, status and name; an unlock refreshes the status and sets a flag
 * that OnEnable turns into the "Unlock" animation; a click on an open skin updates the window at
 * once and the avatar after a short delay. The event listener holds a plain pointer to the card,
 * so OnDestroy has to remove it.
 */
#include "game/player/SkinUI.h"

#include "game/player/CharacterReferences.h"
#include "game/player/SkinSelector.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"

void SkinUI::Awake() {
    animator = engine::Ref<engine::Animator>(GetComponent<engine::Animator>());
}

void SkinUI::Start() {
    characterReferences = CharacterReferences::instance;
    CharacterReferences* avatar = characterReferences.get();
    if (!avatar) {
        engine::Debug::LogError("CharacterReferences instance is not set.");
        return;
    }
    openedListener_ = avatar->OnSkinOpened.AddListener([this](SkinData* opened) { OnOpenSkin(opened); });
    if (engine::Button* button = button_select.get()) {
        // Cleared first so that one click runs OnButtonClick once, whatever was attached before.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnButtonClick(); });
    }
    UpdateIcon();
    UpdateStatus();
    if (skinData) nameStr = Locale::TranslatedText(skinData->localizeDescriptionID);
    if (nameText) nameText->text = nameStr;
    skinSelector = SkinSelector::instance;
}

void SkinUI::OnEnable() {
    if (!isJustOpened) return;
    if (animator) animator->Play("Unlock");
    isJustOpened = false;
}

void SkinUI::OnDisable() {
    if (newTag) newTag->SetActive(false);
    // Drops an unlock that arrived while the card was showing, so "Unlock" plays only for a card
    // that was inactive when its skin opened.
    isJustOpened = false;
}

void SkinUI::OnDestroy() {
    StopListening();
}

void SkinUI::StopListening() {
    // Zero means not subscribed, as when Start found no avatar.
    if (openedListener_ == 0) return;
    if (CharacterReferences* avatar = characterReferences.get())
        avatar->OnSkinOpened.RemoveListener(openedListener_);
    openedListener_ = 0;
}

void SkinUI::UpdateIcon() {
    const CharacterReferences* avatar = characterReferences.get();
    if (!avatar || !skinData || !icon) return;
    icon->sprite = avatar->maleGender.IsSelected ? skinData->icon_male : skinData->icon_female;
}

void SkinUI::UpdateStatus() {
    if (!characterReferences) {
        characterReferences = CharacterReferences::instance;
        return;
    }
    const bool open = skinData && skinData->isOpen;
    if (animator) animator->SetEnabled(open);
    if (icon) icon->color = open ? engine::Color(1, 1, 1, 1) : lockedColor;
}

void SkinUI::OnOpenSkin(SkinData* opened) {
    // The event reaches every subscribed card, and the asset pointer picks the right one. The null
    // test keeps a card without a skin from matching a null event.
    if (!opened || opened != skinData.get()) return;
    UpdateStatus();
    if (newTag) newTag->SetActive(true);
    isJustOpened = true;
}

void SkinUI::DelayChangeLook() {
    if (CharacterReferences* avatar = characterReferences.get()) avatar->ActivateSkin(skinData.get());
}

void SkinUI::OnButtonClick() {
    if (!characterReferences) return; // inert without an avatar
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    SoundManager* sound = SoundManager::instance.get();
    std::string state;
    if (skinData && skinData->isOpen) {
        Invoke(&SkinUI::DelayChangeLook, kChangeLookDelay);
        if (sound) sound->RandomizeSfx(sound->buttonClick);
        if (!skinSelector) skinSelector = SkinSelector::instance;
        if (SkinSelector* window = skinSelector.get()) {
            window->ShowSkinLook(nameStr, skinData->skinName);
            // All frames go dark before this card's own is lit; the other order could switch the
            // new one off again.
            window->DectivateSelectors();
        }
        if (selector) selector->SetActive(true);
        state = "SelectCard";
    } else {
        if (sound) sound->RandomizeSfx(sound->fail);
        // UpdateStatus keeps a locked card's animator disabled, so it has to be enabled for
        // "Locked" to play.
        if (animator) animator->SetEnabled(true);
        state = "Locked";
    }
    if (animator) {
        animator->Rebind();
        animator->Play(state);
    }
}
