// The track window: opening with the scroll to the current tier, closing with the grant of every
// reached tier, the win screen and the developer actions.
#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBPTab.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/ScrollToCurrentItem.h"
#include "game/state/AnalyticController.h"
#include "game/state/RewardManager.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <string>

namespace {

// Tolerates a reference left unset in the level data or whose object is gone, so a window missing
// one of its parts still opens and closes.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* go = object.get()) go->SetActive(shown);
}

void PlayPop(const engine::Ref<engine::GameObject>& window) {
    engine::GameObject* go = window.get();
    if (!go) return;
    if (engine::Animator* animator = go->GetComponent<engine::Animator>()) animator->Play("Pop");
}

void ClickFeedback() {
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::buttonClick);
}

void MainPopup(PopupActionType action) {
    AnalyticController::PopupAction(OfferType::hiddenObjectBattlePassMain, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, action);
}

} // namespace

// Does not report to analytics; _OpenBPWindow and _CloseWinScreen add that themselves, so a new
// caller must decide whether its opening counts as one.
void HiddenObjectBattlePass::OpenBPWindow() {
    ClickFeedback();
    Show(_redSignBtn, false);
    Show(_rewardWindowHolderUI, true);
    PlayPop(_rewardWindowHolderUI);
    RefreshAllTabs();
    // Must come before the clamp below: with no tabs the upper bound would be -1 and the index
    // invalid.
    if (_tabs.empty()) return;
    // Aims one tier past the stored level, the one being worked on, and stays on the last tab at
    // the end. With 5 tabs, level 1 gives target 2 and level 4 gives min(5, 4) = 4.
    const int target = std::min(_level + 1, static_cast<int>(_tabs.size()) - 1);
    const HiddenObjectBPTab* tab = _tabs[static_cast<size_t>(target)].get();
    engine::Debug::Log("<color=yellow>ScrollToCurrent targetIndex=" + std::to_string(target) +
                       ", tabRect=" + (tab ? tab->gameObject().name() : std::string("null")) + "</color>");
    // The list lays its tabs out in the next frames; scrolling earlier would aim at old places.
    StartCoroutine(ScrollLater(target));
}

engine::Sequence HiddenObjectBattlePass::ScrollLater(int targetIndex) {
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Checked again after the two frames, since the tabs may have changed while the sequence
    // waited; the references are resolved here for the same reason.
    if (targetIndex < 0 || targetIndex >= static_cast<int>(_tabs.size())) co_return;
    HiddenObjectBPTab* tab = _tabs[static_cast<size_t>(targetIndex)].get();
    ScrollToCurrentItem* scroll = _scrollToCurrentItem.get();
    if (tab && scroll) scroll->_ScrollTo(tab->gameObject().GetComponent<engine::RectTransform>());
}

void HiddenObjectBattlePass::_OpenBPWindow() {
    OpenBPWindow();
    MainPopup(PopupActionType::open);
}

void HiddenObjectBattlePass::_CloseBPWindow() {
    // Raised before the claims below, so a listener such as the hunt's tutorial cycle acts while
    // the tiers may still be unclaimed and the window still shown.
    OnBPWindowClose.Invoke();
    if (_handler && HasRewardManager()) {
        // Tier 0 is never granted here, and a level of 0 or -1 grants nothing. At level 3 of 6
        // tiers the loop visits 1, 2 and 3; if tier 2 already has its key, only 1 and 3 are given.
        const int last = std::min(_level, _handler->TierCount() - 1);
        for (int i = 1; i <= last; ++i) {
            const std::string key = kClaimedKeyPrefix + std::to_string(i);
            if (engine::PlayerPrefs::HasKey(key)) continue;
            // The claim is saved before the reward is given, so an interruption between the two
            // cannot lead to the same tier being paid twice.
            engine::PlayerPrefs::SetInt(key, 1);
            engine::PlayerPrefs::Save();
            GiveReward(i, false);
        }
    }
    ClickFeedback();
    Show(_rewardWindowHolderUI, false);
    RefreshAllTabs();
    MainPopup(PopupActionType::close);
}

void HiddenObjectBattlePass::_CloseWinScreen() {
    Show(_winScreen, false);
    // Hiding the track window first makes OpenBPWindow show it afresh. _CloseBPWindow is not used,
    // so no close notice is raised and no tier is claimed at this point.
    Show(_rewardWindowHolderUI, false);
    OpenBPWindow();
    MainPopup(PopupActionType::open);
    AnalyticController::PopupAction(OfferType::hiddenObjectBattlePassWin, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::close);
}

void HiddenObjectBattlePass::_DebugOnHiddenObjectFound() {
    OnHiddenObjectFound(1);
}

void HiddenObjectBattlePass::DebugAdvanceToNextLevel() {
    if (!_handler) return;
    if (_level >= _handler->TierCount() - 1) {
        engine::Debug::Log("[Debug] Already at max level");
        return;
    }
    // Sums the counts through tier _level + 1, which the check above keeps within the list. With
    // counts 3, 5, 8 and level 0 the total becomes 3 + 5 = 8.
    int found = 0;
    for (int i = 0; i <= _level + 1; ++i)
        found += _handler->_tiers[static_cast<size_t>(i)].RequiredFoundCount;
    _totalCollectedCount = found;
    engine::PlayerPrefs::SetInt(kTotalFoundKey, _totalCollectedCount);
    engine::PlayerPrefs::Save();
    engine::Debug::Log("[Debug] Advanced to level " + std::to_string(_level + 1) +
                       ". totalFound = " + std::to_string(_totalCollectedCount));
    RefreshAllTabs();
}
