/*
 * Offers the body choice once, passes it to the avatar and reports each step to analytics. Start
 * alone decides whether the panel opens. Choosing and closing are separate calls, so closing
 * without a choice leaves the avatar as it was.
 */
#include "game/player/StartSkinSelector.h"

#include "game/player/CharacterReferences.h"
#include "game/state/AnalyticController.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

void StartSkinSelector::Start() {
    // Taken before the early return below, so _SelectGender has its avatar even when the panel was
    // not opened here.
    charRefs = CharacterReferences::instance;
    // The unsuffixed key: the first cinema's counter before any rebuild, so the choice comes once.
    const bool fresh = engine::PlayerPrefs::GetInt(TaskUIManager::currentTaskStr, 0) == 0;
    // Either test is enough to stop: a counter of 3 ends here, and so does a counter of 0 in a
    // rebuilt cinema.
    if (!fresh || PrestigeLevelManager::IsPrestige()) return;
    if (selectSkinPanel) selectSkinPanel->SetActive(true);
    if (anim) anim->Play("Pop");
    AnalyticController::PopupAction(OfferType::characterSelected, PopupOpenType::auto_,
                                    PopupEntryPoint::automatic, PopupActionType::open);
}

void StartSkinSelector::_SelectGender(int id) {
    if (CharacterReferences* avatar = charRefs.get()) {
        avatar->_SelectGender(id);
    } else {
        engine::Debug::LogError(
            "StartSkinSelector: no CharacterReferences in the level; the choice is not kept");
    }
    // The avatar takes any id but 0 as the female body: report it as such.
    const bool female = id != 0;
    AnalyticController::PopupAction(OfferType::characterSelected, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI,
                                    female ? PopupActionType::selectedFemale : PopupActionType::selectedMale);
    // The avatar gets the raw id, the reports a normalised one: id 2 arrives there as 2 but is
    // sent as 1 and "F".
    AnalyticController::CharacterSelection(female ? 1 : 0, female ? "F" : "M");
}

void StartSkinSelector::_CloseSkinPanel() {
    // Each manager may be absent; the panel still closes and the close report still goes out.
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    if (selectSkinPanel) selectSkinPanel->SetActive(false);
    if (TaskUIManager* tasks = TaskUIManager::instance.get()) tasks->DelayNavigateToTask(kNavigateDelay);
    AnalyticController::PopupAction(OfferType::characterSelected, PopupOpenType::auto_,
                                    PopupEntryPoint::automatic, PopupActionType::close);
}
