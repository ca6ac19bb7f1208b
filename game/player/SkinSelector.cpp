/*
 * Runs one visit to the skins window. Opening records the worn skin in currentSkinData; previews
 * then change only curSkin, the description and the effect, so closing can hand the recorded skin
 * back to the avatar, while selecting leaves the avatar as the preview set it. Both ways out end
 * in OnClose, which takes down camera, effect and panel. Player, avatar, panel and text may each
 * be absent, and the steps that need an absent one are skipped.
 */
#include "game/player/SkinSelector.h"

#include "game/player/CharacterReferences.h"
#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/GameObject.h"

#include <optional>

namespace {
void Haptic() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}
void Click() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
}
} // namespace

void SkinSelector::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void SkinSelector::Start() {
    playerController = PlayerController::instance;
}

void SkinSelector::_OpenSkinSelector() {
    Haptic();
    Click();
    if (skinPanel) skinPanel->SetActive(true);
    // The player may not have existed yet when Start ran, so an empty reference is taken again
    // here.
    if (!playerController) playerController = PlayerController::instance;
    if (PlayerController* player = playerController.get())
        if (player->goProCamera) player->goProCamera->SetActive(true);
    // Has to happen at opening, because a later preview changes what the avatar wears.
    GetCurrentSkinData();
    AnalyticController::PopupAction(OfferType::skinsWindow, PopupOpenType::entryZone,
                                    PopupEntryPoint::actionZone, PopupActionType::open);
}

void SkinSelector::GetCurrentSkinData() {
    // Cleared first, so that an early return leaves no skin from a previous visit for the close
    // button to put back.
    currentSkinData.Reset();
    const CharacterReferences* avatar = CharacterReferences::instance.get();
    if (!avatar) return;
    const Gender& gender = avatar->GetCurrentGender();
    // An id outside the list (nothing shown) is no skin.
    currentSkinData = engine::Ref<SkinData>(gender.GetSkinById(gender.selectedId));
    if (currentSkinData && description)
        description->text = Locale::TranslatedText(currentSkinData->localizeDescriptionID);
}

// Only records and presents the preview; the card itself asks the avatar to change skin a moment
// later, in SkinUI::DelayChangeLook.
void SkinSelector::ShowSkinLook(const std::string& desc, const std::string& skinName) {
    curSkin = skinName;
    if (PlayerController* player = playerController.get()) player->ShowAppearFX(true);
    if (description) description->text = desc;
    AnalyticController::PopupAction(OfferType::skinsPreview, PopupOpenType::requiredClick,
                                    PopupEntryPoint::actionZone, PopupActionType::click, skinName);
}

void SkinSelector::DectivateSelectors() {
    for (const auto& frame : skinSelectors)
        if (frame) frame->SetActive(false);
}

void SkinSelector::_CloseSkinSelector() {
    Haptic();
    Click();
    OnClose();
    if (CharacterReferences* avatar = CharacterReferences::instance.get())
        avatar->ActivateSkin(currentSkinData.get());
    AnalyticController::PopupAction(OfferType::skinsWindow, PopupOpenType::requiredClick,
                                    PopupEntryPoint::actionZone, PopupActionType::close);
}

void SkinSelector::OnClose() {
    if (PlayerController* player = playerController.get()) {
        if (player->goProCamera) player->goProCamera->SetActive(false);
        player->ShowAppearFX(false);
    }
    if (skinPanel) skinPanel->SetActive(false);
}

void SkinSelector::_SelectAndClose() {
    Haptic();
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->RandomizeSfx(sound->buttonClick);
        sound->RandomizeSfx2(sound->bonus);
    }
    // Camera, effect and panel all stay up until the delay ends, while the reports below go out at
    // once.
    Invoke(&SkinSelector::OnClose, kCloseDelay);
    // A previewed name takes precedence over the skin recorded at opening; with neither, the
    // report carries no skin name.
    std::optional<std::string> chosen;
    if (!curSkin.empty()) {
        chosen = curSkin;
    } else if (currentSkinData) {
        chosen = currentSkinData->skinName;
    }
    AnalyticController::PopupAction(OfferType::skinsSelector, PopupOpenType::requiredClick,
                                    PopupEntryPoint::actionZone, PopupActionType::click, chosen);
    AnalyticController::PopupAction(OfferType::skinsWindow, PopupOpenType::auto_, PopupEntryPoint::actionZone,
                                    PopupActionType::close);
}

void SkinSelector::_DebugOpenAllSkins() {
    if (CharacterReferences* avatar = CharacterReferences::instance.get()) avatar->OpenAllSkinsDebug();
}
