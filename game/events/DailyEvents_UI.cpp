// The daily quests' screens: the panel with its rows, progress and total reward, the HUD button
// with its timer and red sign, and the one-time onboarding window.

#include "game/events/DailyEventTracker.h"
#include "game/events/DailyEventUI.h"
#include "game/events/DailyEvents.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/SoundManager.h"
#include "game/state/Timer.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <cstdio>

using engine::PlayerPrefs;

namespace {

// An empty reference is skipped, so a screen part left unassigned costs nothing but its own
// display.
void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

} // namespace

// The whole game object of each row goes, not just its DailyEventUI component. The list is cleared
// afterwards so that UpdateUI and ChangeDailyTask_AdsFinished cannot meet rows that are already
// destroyed.
void DailyEvents::DestroyRows() {
    for (const auto& ref : dailyEventsUIs)
        if (DailyEventUI* row = ref.get()) engine::Object::Destroy(&row->gameObject());
    dailyEventsUIs.clear();
}

// Rebuilds the rows from scratch in the order of selectedTasks. That order matters:
// ChangeDailyTask_AdsFinished hands a row's index to ChangeTask as the position to replace.
// Without a template no rows are made, but the totals are still refreshed.
void DailyEvents::InitUI() {
    DestroyRows();
    const DailyEventUI* rowTemplate = dailyEventUI.get();
    if (rowTemplate) {
        for (const auto& task : selectedTasks) {
            DailyEventUI* row = engine::Instantiate(*rowTemplate, gridParent.get());
            if (!row) continue;
            row->Init(task, *this);
            dailyEventsUIs.emplace_back(row);
            // The explicit activation makes the row visible even when the template itself is kept
            // inactive.
            row->gameObject().SetActive(true);
        }
    }
    UpdateUI();
}

// Redraws everything from the current task state, so it can be called again at any time. It also
// decides when the total reward becomes ready, which means that the state must be up to date
// before the red sign and the claim button are derived from it.
void DailyEvents::UpdateUI() {
    for (const auto& ref : dailyEventsUIs)
        if (DailyEventUI* row = ref.get()) row->UpdateValue();
    if (engine::Text* label = totalRewardText.get()) label->text = std::to_string(totalRewardAmount);

    const int finished = GetCompletedTaskAmount();
    bool red = false;
    // One finished task with an unclaimed reward is enough to light the sign on the HUD button.
    for (const auto& task : selectedTasks)
        if (task->isCompleted && !task->isRewardTaken) red = true;
    // This only ever turns the flag on. It has to come before the next check, or the red sign
    // would miss the total reward on the very refresh that completes the set.
    if (finished == taskAmount && !isTotalRewardTaken) isTotalRewardReady = true;
    if (isTotalRewardReady && !isTotalRewardTaken) red = true;
    Show(redSignOnButton, red);

    if (engine::Text* label = totalProgressPercent.get())
        label->text = std::to_string(finished) + "/" + std::to_string(taskAmount);
    // With 2 of 3 tasks finished the label reads "2/3" and the bar stands at about 0.67. An empty
    // set gives 0 instead of a division by zero. Setting the value without notifying keeps the
    // slider's change listeners from reacting to a mere redraw.
    if (engine::Slider* bar = totalProgresSlider.get())
        bar->SetValueWithoutNotify(
            taskAmount > 0 ? static_cast<float>(finished) / static_cast<float>(taskAmount) : 0.0f);

    const bool ready = isTotalRewardReady && !isTotalRewardTaken;
    if (engine::Button* button = totalRewardBtn.get()) {
        button->gameObject().SetActive(ready);
        button->SetInteractable(ready);
    }
    // The progress text and the claim button take turns: exactly one of them is switched on by
    // each refresh.
    Show(progressTextLabel, !ready);
}

// The panel's timer is written only while the panel is really visible, whereas the HUD button's
// timer is written on every call.
void DailyEvents::UpdateTimerTexts() {
    if (engine::GameObject* shown = panel.get(); shown && shown->activeInHierarchy()) {
        if (engine::Text* label = timer.get())
            label->text = Timer::GetRemainingTimeString(timerName, EventDelaySeconds);
    }
    if (engine::Text* label = timerOnBtn.get()) {
        // Hours are the total, cut to a whole number, and minutes are the remainder within the
        // hour. With 1 day, 2 hours, 5 minutes and 40 seconds left, the label gets 26 and "05",
        // each followed by its translated unit.
        const engine::TimeSpan left = Timer::GetRemainingTime(timerName, EventDelaySeconds);
        char minutes[8];
        std::snprintf(minutes, sizeof minutes, "%02d", left.Minutes());
        label->text = std::to_string(static_cast<int>(left.TotalHours())) + Locale::TranslatedText(339) +
                      " " + minutes + Locale::TranslatedText(340);
    }
}

// Pays one task's tokens after a short delay. The task is taken by value because the coroutine
// goes on after the wait, when the daily set may have been replaced; its own share keeps the task
// alive until then.
engine::Sequence DailyEvents::ClaimTaskReward(std::shared_ptr<DailyTask> task) {
    // The task stays in this set until just before the payment, so an entry means a claim whose
    // tokens have not been added yet.
    pendingClaims_.insert(task.get());
    GUIManager::Haptic();
    co_await engine::Seconds(kClaimDelay);
    pendingClaims_.erase(task.get());
    SoundManager::Play(&SoundManager::bonus);
    // Read once, so that the payment and both analytics records carry the same amount.
    const int tokens = task->dailyTaskInfo->rewardTokens;
    EconomicManager::AddCurrency(CurrencyType::dominationCredits, tokens);
    UpdateUI();
    AnalyticController::PopupAction(OfferType::dailyEvents, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::getMissionDailyReward);
    // The task number is reported one higher than GetTaskId returns, so 0 is sent as 1.
    AnalyticController::DailyQuestAction(false, GetTaskId(*task) + 1, task->dailyTaskInfo->name(),
                                         currentIteration, totalRewardAmount, tokens,
                                         CurrencyType::dominationCredits, totalRewardType);
    AnalyticController::IncomeTransaction(CurrencyType::dominationCredits, tokens,
                                          TransactionCategories::dailyQuest, TransactionSources::dailyQuest,
                                          SourceType::Optional, 1, 0, CurrencyType::greenCash);
}

// Plays the feedback at once and pays after the delay. pendingTotal_ is raised outside this
// function and dropped here right before the currency is added.
engine::Sequence DailyEvents::TotalRewardSequence() {
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
    // The button goes away before the wait, so a second tap during the delay finds nothing to
    // press.
    if (engine::Button* button = totalRewardBtn.get()) {
        button->SetInteractable(false);
        button->gameObject().SetActive(false);
    }
    Show(progressTextLabel, true);
    // The icons start flying before the balance changes. Without a source icon they get a null
    // start rectangle.
    if (ProjectilesUI* icons = ProjectilesUI::Instance.get()) {
        engine::Image* from = totalRewardIcon.get();
        icons->Show(totalRewardType, from ? from->GetComponent<engine::RectTransform>() : nullptr,
                    totalRewardAmount);
    }
    co_await engine::Seconds(kClaimDelay);
    pendingTotal_ = false;
    SoundManager::Play(&SoundManager::bonus);
    GUIManager::Haptic();
    EconomicManager::AddCurrency(totalRewardType, totalRewardAmount);
    // UpdateUI shows the button again while the reward is ready and not taken, so
    // isTotalRewardTaken must already be set when this runs.
    UpdateUI();
    AnalyticController::PopupAction(OfferType::dailyEvents, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::receiveTotalReward);
    AnalyticController::IncomeTransaction(totalRewardType, totalRewardAmount,
                                          TransactionCategories::dailyQuest, TransactionSources::dailyQuest,
                                          SourceType::Optional, 1, 0, CurrencyType::greenCash);
}

void DailyEvents::_ShowDailyEventUI() {
    // The key is written as soon as the onboarding is started, not when its window appears, so
    // reopening the panel during the delay does not start a second one.
    if (!PlayerPrefs::HasKey(TutorialKey)) {
        StartCoroutine(OnboardingSequence());
        PlayerPrefs::SetInt(TutorialKey, 1);
        PlayerPrefs::Save();
    }
    _EnableDailyEvents();
    Show(panel, true);
    if (engine::Animator* anim = panelAnim.get()) anim->Play("Pop");
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
    // Must follow the activation of the panel, because UpdateTimerTexts skips the panel's timer
    // while it is hidden; otherwise the old text would stay until the next update.
    UpdateTimerTexts();
    AnalyticController::PopupAction(OfferType::dailyEvents, PopupOpenType::requiredClick,
                                    PopupEntryPoint::mainUI, PopupActionType::open);
    const DailyEventTracker* t = tracker.get();
    const DailyTask* current = t ? t->GetTaskByIndx(currentTask) : nullptr;
    // The side task is recognised by its catalogue record, compared by address, not by its id.
    const bool side = current && sideTask && current->dailyTaskInfo == sideTask.get();
    // An ad offer is reported only when the current task could be swapped by watching one: it
    // exists, is not the side task, is unfinished, and the player holds no coupon to use instead.
    if (current && !side && !current->isCompleted &&
        EconomicManager::GetBalanceByType(CurrencyType::coupons) < 1) {
        AnalyticController::area_Rv = TransactionSources::dailyQuest;
        AnalyticController::location_Rv = "RV_changeDailyTask";
        AnalyticController::locationDetailed_Rv = "None";
        AnalyticController::RvAvailable();
    }
}

void DailyEvents::_CloseDailyEventUI() {
    Show(panel, false);
    SoundManager::Play(&SoundManager::buttonClick);
    GUIManager::Haptic();
    AnalyticController::PopupAction(OfferType::dailyEvents, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::close);
}

// Unlike _CloseDailyEventUI it plays no click and is reported as an automatic close, so that
// analytics can tell it from a tap by the player.
void DailyEvents::ClosePanelSilent() {
    Show(panel, false);
    GUIManager::Haptic();
    AnalyticController::PopupAction(OfferType::dailyEvents, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::close);
}

// The delay lets the panel opened by _ShowDailyEventUI come up before the onboarding window covers
// it.
engine::Sequence DailyEvents::OnboardingSequence() {
    co_await engine::Seconds(kOnboardingDelay);
    _OpenOndboardingUI();
    SoundManager::Play(&SoundManager::bonus);
}

void DailyEvents::_OpenOndboardingUI() {
    Show(onboradingUI, true);
    if (engine::Animator* anim = onboardingAnim.get()) anim->Play("Pop");
    SoundManager::Play(&SoundManager::buttonClick, true);
    GUIManager::Haptic();
}

void DailyEvents::_CloseOndboardingUI() {
    Show(onboradingUI, false);
    SoundManager::Play(&SoundManager::buttonClick, true);
    GUIManager::Haptic();
}

// Replaces the task of the first row marked needsToChange and then stops, so one finished ad
// changes one task. Rows without a task are passed over.
void DailyEvents::ChangeDailyTask_AdsFinished() {
    for (size_t i = 0; i < dailyEventsUIs.size(); ++i) {
        DailyEventUI* row = dailyEventsUIs[i].get();
        if (!row || !row->needsToChange || !row->task) continue;
        // Cleared before ChangeTask, since the row may no longer exist once that returns.
        row->needsToChange = false;
        // ChangeTask receives a plain reference, so this copy has to own the old task for the
        // length of the call.
        const std::shared_ptr<DailyTask> task = row->task; // the rows are rebuilt
        ChangeTask(*task, static_cast<int>(i));
        if (useTicket)
            AnalyticController::SpentTransaction(CurrencyType::coupons, 1, TransactionCategories::dailyQuest,
                                                 TransactionSources::dailyQuest, SourceType::Optional,
                                                 TransactionSources::UI, -1);
        // The loop must not go on: the list it walks may have been refilled by ChangeTask.
        return;
    }
}

// Fills the shared ad fields and then sends the event, so every field has to be set before the
// last call. Task number 2 gives "Change Daily Task: 2"; zero or less gives the text without a
// number.
void DailyEvents::SendAnalytics_RvWatched(int taskNumber) {
    AnalyticController::locationDetailed_Rv =
        taskNumber <= 0 ? "Change Daily Task" : "Change Daily Task: " + std::to_string(taskNumber);
    AnalyticController::area_Rv = TransactionSources::dailyQuest;
    AnalyticController::location_Rv = "RV_changeDailyTask";
    AnalyticController::reward_Rv = 0;
    AnalyticController::currencyName_Rv = CurrencyType::None;
    AnalyticController::currency_Rv = "None";
    AnalyticController::RvWatched();
}
