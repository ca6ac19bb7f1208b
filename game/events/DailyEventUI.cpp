/*
 * Drives one quest row from its task's state. Init binds the row to a task and the manager, wires
 * the buttons and ends in UpdateValue, which redraws what depends on progress and can be called
 * again after a change. Zone tasks offer a show button, or a place name when the zone isn't in
 * this level; other tasks offer a change button until completed. Claiming and changing only mark
 * state here and hand the longer work to the manager or the advert manager.
 */
#include "game/events/DailyEventUI.h"

#include "game/events/DailyEvents.h"
#include "game/player/BuildingZone.h"
#include "game/player/CameraControl.h"
#include "game/state/AnalyticController.h"
#include "game/state/Formatting.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Debug.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <charconv>

namespace {

void ClickFeedback() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

void SetActive(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

// Serves references to components, switching the object that holds them. A reference to a
// GameObject matches the plain overload above exactly, and that one wins over a template.
template <class C> void SetActive(const engine::Ref<C>& ref, bool on) {
    if (C* c = ref.get()) c->gameObject().SetActive(on);
}

} // namespace

void DailyEventUI::Init(std::shared_ptr<DailyTask> newTask, DailyEvents& manager) {
    task = std::move(newTask);
    dailyEventsManager = &manager;
    needsToChange = false;
    if (!canvasGroup) canvasGroup = GetComponent<engine::CanvasGroup>();
    if (engine::Text* label = description.get()) label->text = task->GetDescription();
    const bool side = task->taskType == DailyTaskType::OpenSpecificBuildingZone;
    SetActive(btn_show, side && !task->isCompleted && task->requiredBuildingZone);
    SetActive(btn_change, !side);
    if (engine::Text* label = reward.get()) label->text = std::to_string(task->dailyTaskInfo->rewardTokens);
    if (engine::Button* claim = btn_reward.get()) {
        // The claim button starts locked; UpdateValue at the end unlocks it through ClaimLook if
        // the task is already completed.
        claim->SetInteractable(false);
        // Old listeners go first, because a second Init on the same row would otherwise make one
        // click run the handler twice.
        claim->onClick.RemoveAllListeners();
        claim->onClick.AddListener([this] { OnTakeReward(); });
    }
    if (engine::Button* show = btn_show.get()) {
        show->onClick.RemoveAllListeners();
        show->onClick.AddListener([this] { OnShowBZ(); });
    }
    UpdateValue();
}

void DailyEventUI::UpdateValue() {
    const DailyEvents* manager = dailyEventsManager.get();
    if (!task || !manager) return;
    const bool live = manager->IsTaskCompleatedOrActive(*task);
    if (engine::CanvasGroup* group = canvasGroup.get()) {
        group->interactable = live;
        group->alpha = live ? 1.0f : 0.3f;
    }
    const int required = task->requiredAmount;
    // A completed task shows its full amount, such as 10/10, whatever its counter holds.
    const int current = task->isCompleted ? required : task->currentAmount();
    if (engine::Slider* bar = progress.get()) {
        // A requirement of 0 gets a maximum of 1, so the bar keeps a real range and a completed
        // task can still fill it.
        bar->SetMaxValue(static_cast<float>(required > 0 ? required : 1));
        bar->SetValueWithoutNotify(static_cast<float>(task->isCompleted ? bar->maxValue() : current));
    }
    if (engine::Text* label = progressValue.get())
        label->text = Formatting::FormatPrice(current) + "/" + Formatting::FormatPrice(required);

    if (task->taskType == DailyTaskType::OpenSpecificBuildingZone) {
        if (task->isCompleted) {
            ClaimLook();
            SetActive(btn_show, false);
        } else if (!task->requiredBuildingZone) {
            // Without a zone object there is nothing here for the camera to show, so the row names
            // the place instead.
            ShowLocation();
        } else {
            SetActive(btn_show, true);
        }
        return;
    }
    if (task->isCompleted) {
        ClaimLook();
        SetActive(btn_change, false);
    } else {
        SetActive(btn_change, true);
    }
}

// Expects a completed task. The claim button and the tick exclude each other: the button shows
// until the reward is taken, the tick from then on.
void DailyEventUI::ClaimLook() {
    SetActive(btn_reward, !task->isRewardTaken);
    if (engine::Button* claim = btn_reward.get()) claim->SetInteractable(!task->isRewardTaken);
    SetActive(checkedIcon, task->isRewardTaken);
}

void DailyEventUI::OnTakeReward() {
    DailyEvents* manager = dailyEventsManager.get();
    if (!task || !manager || task->isRewardTaken || !task->isCompleted) return;
    ClickFeedback();
    // Set before the coroutine starts, so a second click during the wait fails the test above and
    // starts no second claim.
    task->isRewardTaken = true;
    SetActive(btn_reward, false);
    SetActive(checkedIcon, true);
    for (const auto& ref : projectiles)
        if (UniversalProjectile* icons = ref.get()) icons->_ShowProjectiles();
    // The manager owns the wait: a row is destroyed when the panel rebuilds.
    manager->StartCoroutine(manager->ClaimTaskReward(task));
}

void DailyEventUI::OnShowBZ() {
    BuildingZone* zone = task ? task->requiredBuildingZone.get() : nullptr;
    if (!zone) return;
    zone->ShowBZ();
    if (CameraControl* camera = CameraControl::instance.get())
        camera->AddAndRemoveFromCamera(&zone->gameObject().transform(), 0.05f, 1.7f);
    if (DailyEvents* manager = dailyEventsManager.get()) manager->ClosePanelSilent();
}

void DailyEventUI::TryChangeDailyTask(bool useTicket) {
    DailyEvents* manager = dailyEventsManager.get();
    if (!manager) return;
    ClickFeedback();
    // Only this row may be changed by the coming success (an earlier failed request must not
    // leave another row marked).
    for (const auto& ref : manager->dailyEventsUIs)
        if (DailyEventUI* row = ref.get()) row->needsToChange = false;
    needsToChange = true;
    // Stored together with the row's mark before the request goes out, so both are in place
    // however soon the callback comes.
    manager->useTicket = useTicket;
    AnalyticController::PopupAction(OfferType::dailyEvents, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::changeDailyMission);
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        // An advert can outlast the manager. The callback therefore holds a reference it looks up
        // again when it runs, and does nothing if the manager is gone.
        engine::Ref<DailyEvents> weak(manager);
        adverts->ShowRewardedAds(RewardedAdvType::ChangeDailyTask, "RV_changeDailyTask", useTicket, [weak] {
            if (DailyEvents* events = weak.get()) events->SendAnalytics_RvWatched(0);
        });
    }
    if (!useTicket) AnalyticController::RvOffer("DailyTasksPopUp", "ChangeDailyTask", "", "unlimited");
}

// Reads the place from a zone name of the form name#number. "Hall#2" gives index 2 and so text
// 199; "Hall", "Hall#2x" and "Hall#1#2" are refused with an error line.
void DailyEventUI::ShowLocation() {
    SetActive(btn_show, false);
    SetActive(btn_reward, false);
    SetActive(btn_change, false);
    SetActive(location, true);
    const std::string& name = task->requiredBuildingZoneName;
    const size_t hash = name.find('#');
    int index = 0;
    const char* begin = hash == std::string::npos ? nullptr : name.data() + hash + 1;
    const char* end = name.data() + name.size();
    // The first conversion checks that a number follows the hash, the second that it reaches the
    // end of the name. The && order matters: without a hash `begin` is null, and the conversions
    // are not reached.
    const bool parsed = begin && name.find('#', hash + 1) == std::string::npos &&
                        std::from_chars(begin, end, index).ec == std::errc() &&
                        std::from_chars(begin, end, index).ptr == end;
    if (!parsed) {
        engine::Debug::LogError("Failed to parse level string.");
        return;
    }
    engine::Debug::Log("Level Name: " + name.substr(0, hash));
    engine::Debug::Log("Build Index: " + std::to_string(index));
    engine::Text* label = location.get();
    if (!label) return;
    // Numbers other than 1 and 2 leave the label's text as it was.
    if (index == 1)
        label->text = Locale::TranslatedText(13);
    else if (index == 2)
        label->text = Locale::TranslatedText(199);
}
