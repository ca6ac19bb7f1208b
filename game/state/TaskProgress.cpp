/*
 * Drives a level's progress bar: a percent from the task chain plus a star bonus, two animated
 * sliders, and milestone widgets placed along them. Start subscribes to task changes and launches
 * coroutines that wait for the chain's size, since the percent and the positions divide by it.
 * From then on task and star notices meet in ShowProgress, which updates starsCount first, then
 * the percent, the bar, the next-milestone text and the points. isEvent selects task-number
 * milestones that celebrate or percent milestones that pay, and a stored key per percent keeps a
 * reward from being paid twice.
 */
#include "game/state/TaskProgress.h"

#include "game/player/BuildingZone.h"
#include "game/state/AnalyticController.h"
#include "game/state/CinemaItemEvent.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/level/Instantiate.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

using engine::PlayerPrefs;

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// True from prestige level 1 up. ShowProgress then still moves the bar but leaves the milestones
// alone, and Start hides their parent in a regular cinema.
bool Rebuilt() {
    return PrestigeLevelManager::GetLevel() > 0;
}

void ClickFeedback() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
}

// 3x^2 - 2x^3 over x clamped to [0, 1].
float Ease(float x) {
    x = std::clamp(x, 0.0f, 1.0f);
    return x * x * (3.0f - 2.0f * x);
}

void SetX(engine::GameObject& object, float x) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform())) {
        rect->anchoredPosition.x = x;
    } else {
        engine::Vector3 p = object.transform().localPosition();
        p.x = x;
        object.transform().SetLocalPosition(p);
    }
}
} // namespace

void TaskProgress::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void TaskProgress::OnEnable() {
    if (!starsSubscribed_) {
        starsListener_ = ProgressManager::OnStarsChangedAmount.AddListener(
            [self = engine::Ref<TaskProgress>(*this)](int stars) {
                if (TaskProgress* bar = self.get()) bar->IncrementStars(stars);
            });
        starsSubscribed_ = true;
    }
    if (BuildingZone* zone = buildingZone.get()) {
        // Remembers the zone subscribed to, so OnDisable removes the listener from that one even
        // if the public buildingZone field has been set to another since.
        listenedZone_ = buildingZone;
        builtListener_ = zone->OnBuilt.AddListener([self = engine::Ref<TaskProgress>(*this)] {
            if (TaskProgress* bar = self.get()) bar->HandleOnBuilt();
        });
    }
}

void TaskProgress::OnDisable() {
    if (starsSubscribed_) {
        ProgressManager::OnStarsChangedAmount.RemoveListener(starsListener_);
        starsSubscribed_ = false;
    }
    if (TaskUIManager* tasks = listenedTasks_.get()) tasks->OnTaskNumberChanged.RemoveListener(taskListener_);
    listenedTasks_ = {};
    if (BuildingZone* zone = listenedZone_.get()) zone->OnBuilt.RemoveListener(builtListener_);
    listenedZone_ = {};
}

void TaskProgress::OnDestroy() {
    // The stars notice is static: it must not outlive the bar.
    if (starsSubscribed_) {
        ProgressManager::OnStarsChangedAmount.RemoveListener(starsListener_);
        starsSubscribed_ = false;
    }
}

// isEvent must be settled before the coroutines start, because both read it to choose which points
// to draw.
void TaskProgress::Start() {
    AddToSavables();
    curPoint = curPointBase;
    if (TaskUIManager* tasks = TaskUIManager::instance.get()) {
        taskUIManager = engine::Ref<TaskUIManager>(*tasks);
        listenedTasks_ = taskUIManager;
        taskListener_ =
            tasks->OnTaskNumberChanged.AddListener([self = engine::Ref<TaskProgress>(*this)](int number) {
                if (TaskProgress* bar = self.get()) bar->IncrementProgress(number);
            });
    } else {
        engine::Debug::LogWarning("TaskProgress: the level has no task chain");
    }
    const ScenesController* scenes = ScenesController::instance.get();
    isEvent = scenes && scenes->IsCurrentSceneEvent();
    if (!isEvent && Rebuilt()) SetShown(finishedPointsParent, false);
    StartCoroutine(Initialise());
    StartCoroutine(VipStart());
}

int TaskProgress::CurrentTask() const {
    const TaskUIManager* tasks = taskUIManager.get();
    return tasks ? tasks->currentTaskNumber() : 0;
}

int TaskProgress::TotalTasks() const {
    const TaskUIManager* tasks = taskUIManager.get();
    return tasks ? tasks->totalTaskCount : 0;
}

// Waits frame by frame until the chain's size is known; while there is no task manager it keeps
// waiting. It draws the points itself because ShowProgress skips them at a prestige level above 0.
engine::Sequence TaskProgress::Initialise() {
    while (TotalTasks() == 0)
        co_await engine::NextFrame();
    stepProgress = static_cast<float>(TotalTasks()) / 100.0f;
    // What one star adds to the percent. With 40 tasks and stepK 5 it is 40 / 100 / 5 = 0.08, so 5
    // stars add 0.4. Until this line runs it keeps its initial 0 and stars add nothing.
    stepStars = stepProgress / stepK;
    for (const engine::Ref<engine::Slider>& ref : {sliderProgress, sliderPoints}) {
        if (engine::Slider* slider = ref.get()) {
            slider->SetMinValue(0.0f);
            slider->SetMaxValue(100.0f);
        }
    }
    if (engine::Slider* slider = sliderProgress.get()) {
        slider->SetValue(0.0f);
        slider->gameObject().SetActive(true);
    }
    SetShown(targetPoint, false);
    co_await engine::Seconds(1.0f);
    SetNextLevelImage();
    if (isEvent) {
        ShowPoints(PercentProgress(static_cast<float>(CurrentTask())));
    } else {
        ShowPointsRegular(static_cast<float>(CurrentTask()));
    }
    ShowProgress(-1);
}

engine::Sequence TaskProgress::VipStart() {
    while (TotalTasks() == 0)
        co_await engine::NextFrame();
    if (!isEvent) ShowPointVip(false);
}

// 12 of 40 tasks give 30, and 5 stars at 0.08 each make it 30.4. The clamp matters to
// CheckToUpdatePoint, which may pass curPointBase: that comes out as 100, so the points' fill runs
// to the end once no milestone is left.
float TaskProgress::PercentProgress(float task) const {
    const int total = TotalTasks();
    if (total <= 0) return 0.0f;
    // The product first: 3 of 10 tasks give 30 exactly, not a hair above it.
    const float percent =
        task * 100.0f / static_cast<float>(total) + stepStars * static_cast<float>(starsCount);
    return std::clamp(percent, 0.0f, 100.0f);
}

std::string TaskProgress::PercentText(float percent) {
    // A thousandth of slack keeps float noise (30.1 stored as 30.1000004) from rounding a whole
    // tenth up.
    float tenths = std::ceil(percent * 10.0f - 1e-3f) / 10.0f;
    // At 0 percent the slack gives ceil(-0.001), which is minus zero, and to_chars would print it
    // as "-0".
    if (tenths == 0.0f) tenths = 0.0f; // no minus zero
    char buffer[32];
    // to_chars writes the shortest text that reads back as the same float: 33.333 was rounded to
    // 33.4 above and prints as 33.4%, while 30 prints as 30%, without trailing zeros.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, tenths);
    return std::string(buffer, result.ptr) + "%";
}

// The number in the notice is not needed, as ShowProgress reads the current task itself. Passing
// -1 drops the stars gathered during the previous task.
void TaskProgress::IncrementProgress(int /*taskNumber*/) {
    ShowProgress(-1);
}

void TaskProgress::IncrementStars(int stars) {
    ShowProgress(stars);
}

void TaskProgress::HandleOnBuilt() {
    ShowPointVip(true);
}

void TaskProgress::ShowProgress(int stars) {
    if (stars < 0) {
        starsCount = 0;
    } else {
        starsCount += stars;
    }
    const float p = PercentProgress(static_cast<float>(CurrentTask()));
    AnimateSlider(sliderProgress.get(), p, speedMultiplier, progressAnimation_);
    if (engine::Text* text = textPercent.get()) text->SetText(PercentText(p));
    CheckToUpdatePoint();
    if (Rebuilt()) return;
    if (isEvent) {
        ShowPoints(p);
    } else {
        ShowPointsRegular(static_cast<float>(CurrentTask()));
    }
}

std::string TaskProgress::Description(int key) const {
    return Locale::TranslatedText(kNextText) + " " + Locale::TranslatedText(key);
}

// Takes the first entry whose task number is not below the current one, so pointsData must be in
// ascending order. With milestones at 5, 12 and 20 and current task 7 it picks 12; a milestone at
// exactly the current task still counts as next. When none is left the text stays as it was.
void TaskProgress::CheckToUpdatePoint() {
    const int current = CurrentTask();
    int32_t candidate = curPointBase;
    for (const PointData& point : pointsData) {
        if (point.TaskNumber < current) continue;
        if (engine::Text* text = taskDescText.get()) text->SetText(Description(point.taskDescriptionKey));
        candidate = point.TaskNumber;
        break;
    }
    // A newly found milestone moves the points' fill only from the next call on.
    if (candidate == curPoint) {
        AnimateSlider(sliderPoints.get(), PercentProgress(static_cast<float>(curPoint)), 1.0f,
                      pointsAnimation_);
    } else {
        curPoint = candidate;
    }
}

// Starts from the value the slider shows now, so a new target during a running animation causes no
// jump. Time grows with distance: from 30 to 40 with speed 5 and scale 0.33 it takes 0.33 * 10 / 5
// = 0.66 seconds. A speed of 0 or less gives duration 0, which sets the target without easing.
void TaskProgress::AnimateSlider(engine::Slider* slider, float target, float durationScale,
                                 engine::SequenceId& running) {
    if (!slider) return;
    // Two animations on one slider would overwrite each other's value, so the old one stops first.
    // Each slider has its own id, passed in by reference.
    if (running) StopCoroutine(running);
    const float from = slider->value();
    const float duration = speed > 0.0f ? durationScale * std::fabs(target - from) / speed : 0.0f;
    running = StartCoroutine(SliderAnimation(engine::Ref<engine::Slider>(*slider), from, target, duration));
}

engine::Sequence TaskProgress::SliderAnimation(engine::Ref<engine::Slider> slider, float from, float to,
                                               float duration) {
    float elapsed = 0.0f;
    while (elapsed < duration) {
        if (engine::Slider* s = slider.get()) s->SetValue(from + (to - from) * Ease(elapsed / duration));
        co_await engine::NextFrame();
        elapsed += engine::Time::deltaTime;
    }
    // The loop ends at or past the duration without drawing that last moment, so this brings the
    // slider exactly to its target.
    if (engine::Slider* s = slider.get()) s->SetValue(to);
}

float TaskProgress::PointsWidth() const {
    const engine::Slider* slider = sliderPoints.get();
    if (!slider) return 0.0f;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&slider->transform());
    return rect ? rect->rect().width : 0.0f;
}

// Returns the widget of child `index`, first adding copies of the template until that child
// exists. Children already under the parent are used as they are, so their order must match the
// milestones' order. Null means no parent, no template, a failed copy or a child without a
// CinemaItemEvent; callers then skip the point.
CinemaItemEvent* TaskProgress::PointAt(engine::GameObject* parent, int index, bool named) {
    if (!parent) return nullptr;
    engine::Transform& holder = parent->transform();
    const engine::GameObject* source = pointTemplate.get();
    while (holder.childCount() <= index) {
        if (!source) {
            engine::Debug::LogWarning("TaskProgress: no milestone point template; the point is not shown");
            return nullptr;
        }
        const int added = holder.childCount();
        engine::GameObject* copy = engine::Instantiate(*source, &holder);
        if (!copy) return nullptr;
        copy->SetActive(true);
        if (named) {
            const engine::GameObject* marker = finishedMarkerTemplate.get();
            copy->SetName((marker ? marker->name() : source->name()) + "_" + std::to_string(added));
        }
        copy->transform().SetSiblingIndex(added);
    }
    return holder.GetChild(index).gameObject().GetComponent<CinemaItemEvent>();
}

// A milestone is finished as soon as the current task is one below its number: 5 is reached at
// task 4, as 5 - 1 <= 4. With milestones at 5, 9 and 14 that draws 5 as finished and 9 as the
// target, and passes over 14. Once the chain is done they all count as finished.
void TaskProgress::ShowPointsRegular(float task) {
    const int total = TotalTasks();
    if (total <= 0) return;
    const float w = PointsWidth();
    const bool chainDone = CurrentTask() >= total;
    bool targetShown = false;
    for (size_t i = 0; i < pointsData.size(); ++i) {
        const PointData& point = pointsData[i];
        const bool finished = chainDone || static_cast<float>(point.TaskNumber - 1) <= task;
        if (!finished) {
            if (targetShown) continue; // only the first open milestone is shown as the target
            targetShown = true;
        }
        CinemaItemEvent* widget = PointAt(finishedPointsParent.get(), static_cast<int>(i), true);
        if (!widget) continue;
        SetX(widget->gameObject(),
             w / 100.0f * (static_cast<float>(point.TaskNumber) / static_cast<float>(total) * 100.0f));
        // Compares the widget's present state with the new one, so it has to run before Init hands
        // the new one over.
        if (!widget->isFinished && finished && PrestigeLevelManager::GetLevel() < 1) {
            if (const TaskScript* owner = point.task.get()) {
                if (BuildingZone* zone = owner->buildingZone.get()) ShowCelebrationFX(zone);
            }
        }
        widget->Init(point.IconPoint, Description(point.taskDescriptionKey), finished, 0, false);
    }
}

void TaskProgress::ShowPoints(float percent) {
    const int total = TotalTasks();
    if (total <= 0) return;
    const float w = PointsWidth();
    const bool chainDone = CurrentTask() >= total;
    for (size_t i = 0; i < pointsDataEvent.size(); ++i) {
        const PointDataEvent& point = pointsDataEvent[i];
        // The percent becomes a whole task, rounded up: 25 percent of 30 tasks is 7.5, so the
        // point sits at task 8, about 26.7 percent of the width.
        const float taskNumber = std::ceil(static_cast<float>(total * point.TaskPercent) / 100.0f);
        // A percent equal to the milestone's own leaves it open. The callers here clamp to 100, so
        // a milestone at 100 finishes through chainDone alone.
        const bool finished = percent > static_cast<float>(point.TaskPercent) || chainDone;
        CinemaItemEvent* widget = PointAt(finishedPointsParent.get(), static_cast<int>(i), true);
        if (!widget) continue;
        SetX(widget->gameObject(), w / 100.0f * (taskNumber / static_cast<float>(total) * 100.0f));
        // Must come before Init, while the widget still has its earlier state. With the chain done
        // Reward is called for finished points too, so CheckWin is reached even when the rewards
        // were paid earlier.
        if (widget->isFinished != finished || chainDone) Reward(i, *widget);
        std::string icon;
        if (!finished) {
            if (const CurrencyDataManager* currencies = CurrencyDataManager::instance.get()) {
                if (const CurrencyData* data = currencies->GetDataByType(point.currencyType))
                    icon = data->ProjectileIcon();
            }
        }
        widget->Init(icon, Description(point.taskDescriptionKey), finished, point.amount, true);
    }
}

// The key is built from the percent, so two milestones with the same percent share it and only the
// first to get here pays. Changing a percent in the level data makes a new key, which can pay
// again.
void TaskProgress::Reward(size_t index, CinemaItemEvent& widget) {
    const PointDataEvent& point = pointsDataEvent[index];
    const std::string key = PREFIX_REWARD_EVENT + std::to_string(point.TaskPercent);
    if (!PlayerPrefs::HasKey(key)) {
        pointDataEventCur = static_cast<int32_t>(index);
        const int place = static_cast<int>(index) + 1;
        const std::string milestone = "Milestone" + std::to_string(point.TaskPercent);
        EconomicManager::AddCurrency(point.currencyType, point.amount, false);
        if (ProjectilesUI* icons = ProjectilesUI::Instance.get())
            icons->Show(point.currencyType, dynamic_cast<engine::RectTransform*>(&widget.transform()), 3);
        AnalyticController::IncomeTransaction(point.currencyType, point.amount, milestone, "LO_FilmFestival",
                                              SourceType::Mandatory, 1, 0, CurrencyType::greenCash);
        PlayerPrefs::SetInt(key, 1);
        const int level = CurrentTask() + 1;
        AnalyticController::LiveOpsProgress(1, "FilmFestival", level, GetRewardAmount(), false);
        AnalyticController::LiveOpsReward(1, "FilmFestival", point.amount, point.currencyType,
                                          EconomicManager::GetBalanceByType(point.currencyType), level, place,
                                          false);
        AnalyticController::CinemaMilestoneReached(place, milestone);
    }
    CheckWin();
}

void TaskProgress::CheckWin() {
    if (hasEventFinished || CurrentTask() < TotalTasks()) return;
    // Set before the listeners run, so one that leads back here does not announce the finish
    // again. Save does not store it, so a new object starts unfinished.
    hasEventFinished = true;
    OnEventFinished.Invoke();
    engine::Debug::Log("===Event Finished");
}

// Draws the single VIP point as child 0 of its own parent, which keeps it out of the milestone
// indexes. VipStart draws it open and HandleOnBuilt finished; without a zone or a known chain size
// nothing is drawn.
void TaskProgress::ShowPointVip(bool finished) {
    BuildingZone* zone = buildingZone.get();
    const int total = TotalTasks();
    if (!zone || total <= 0) return;
    CinemaItemEvent* widget = PointAt(vipPointParent.get(), 0, false);
    if (!widget) return;
    SetX(widget->gameObject(),
         PointsWidth() / 100.0f * (static_cast<float>(taskVipNumber) / static_cast<float>(total) * 100.0f));
    if (!widget->isFinished && finished) ShowCelebrationFX(zone);
    const engine::Image* picture = zone->gemsPriceImage.get();
    widget->Init(picture ? picture->sprite : std::string(), Description(taskVipDescriptionKey), finished, 0,
                 false);
}

void TaskProgress::ShowFinished() {
    const int total = TotalTasks();
    engine::GameObject* parent = finishedPointsParent.get();
    const engine::GameObject* marker = finishedMarkerTemplate.get();
    if (!parent || !marker || total <= 0) return;
    const float w = PointsWidth();
    for (const PointData& point : pointsData) {
        if (point.TaskNumber >= curPoint) continue;
        engine::GameObject* copy = engine::Instantiate(*marker, &parent->transform());
        if (!copy) continue;
        copy->SetActive(true);
        SetX(*copy, w / 100.0f * (static_cast<float>(point.TaskNumber) / static_cast<float>(total) * 100.0f));
    }
}

void TaskProgress::ShowCelebrationFX(BuildingZone* zone) {
    if (zone) StartCoroutine(Celebrate(engine::Ref<BuildingZone>(*zone)));
}

// Looks the zone up again after the delay, since it may be destroyed during the wait.
engine::Sequence TaskProgress::Celebrate(engine::Ref<BuildingZone> zone) {
    co_await engine::Seconds(kCelebrationDelay);
    if (BuildingZone* z = zone.get()) z->ShowCelebrationFX();
}

// The picture falls back to spriteLastLevel when there is no next scene or it has no preview; the
// text falls back only when there is no next scene. The picture is shown in a regular cinema at
// prestige level 0 and hidden otherwise.
void TaskProgress::SetNextLevelImage() {
    const ScenesController* scenes = ScenesController::instance.get();
    const SceneData* next = scenes ? scenes->GetNextSceneDataFromCurrent() : nullptr;
    if (engine::Image* image = imageNextLevel.get()) {
        image->sprite = next && !next->previewSprite.empty() ? next->previewSprite : spriteLastLevel;
        image->gameObject().SetActive(!isEvent && PrestigeLevelManager::GetLevel() == 0);
    }
    if (engine::Text* text = levelEndDescText.get()) {
        text->SetText(Locale::TranslatedText(kNextText) + " " +
                      Locale::TranslatedText(next ? next->localizedTextValue : kComingSoonText));
    }
    SetShown(timerFF, isEvent);
}

// Worked out from the current task, not from the stored reward keys, and added up across
// currencies without conversion. With 30 tasks, milestones at 25 and 50 percent sit at tasks 8 and
// 15, so at task 10 just the first amount counts.
int32_t TaskProgress::GetRewardAmount() const {
    const int total = TotalTasks();
    const int current = CurrentTask();
    int32_t sum = 0;
    for (const PointDataEvent& point : pointsDataEvent) {
        const float taskNumber = std::ceil(static_cast<float>(total * point.TaskPercent) / 100.0f);
        if (taskNumber <= static_cast<float>(current)) sum += point.amount;
    }
    return sum;
}

int32_t TaskProgress::GetProgressRewardLvl() const {
    return pointDataEventCur + 1;
}

// Matches by address, so the argument has to be an element of pointsDataEvent itself; an equal
// copy gives 0.
int32_t TaskProgress::PointId(const PointDataEvent& point) const {
    for (size_t i = 0; i < pointsDataEvent.size(); ++i) {
        if (&pointsDataEvent[i] == &point) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

void TaskProgress::_ShowTaskDescription() {
    if (engine::Animator* animator = taskDescAnim.get()) animator->Play("Pop");
    ClickFeedback();
}

void TaskProgress::_ShowLevelEndDescription() {
    if (engine::Animator* animator = levelEndDescAnim.get()) animator->Play("Pop");
    ClickFeedback();
}

void TaskProgress::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

// The scene id is part of the key, so each scene keeps its own star count. Load and ResetSave must
// build the same key.
void TaskProgress::Save() {
    PlayerPrefs::SetInt(PREFIX_STARS + SaveLoadSystem::GetSceneID(), starsCount);
}

void TaskProgress::Load() {
    starsCount = PlayerPrefs::GetInt(PREFIX_STARS + SaveLoadSystem::GetSceneID(), 0);
}

// Removes the stored count and leaves the live starsCount as it is. The reward keys stay too, so a
// reset does not make a paid milestone pay again.
void TaskProgress::ResetSave() {
    PlayerPrefs::DeleteKey(PREFIX_STARS + SaveLoadSystem::GetSceneID());
}
