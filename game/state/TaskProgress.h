#pragma once
// The task chain's progress bar: the share of finished tasks plus a small bonus for the stars
// earned since the last task change, with milestone points along it. A regular cinema shows its
// milestones at task numbers and a point for the VIP room; the event level pays a currency
// amount once per milestone percent, for good, and finishes when its chain is done.

#include "game/state/CurrencyType.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Animator;
class Image;
class Slider;
class Text;
} // namespace engine
class BuildingZone;
class CinemaItemEvent;
class TaskScript;
class TaskUIManager;

// A regular milestone: the task number it sits at, its icon and description, and the task whose
// zone celebrates when it is reached (may be none).
struct PointData {
    int32_t TaskNumber = 0;
    std::string IconPoint;
    int32_t taskDescriptionKey = 0;
    engine::Ref<TaskScript> task;
};

// A reward milestone of the event level: at a percent of the chain, paying `amount` once.
struct PointDataEvent {
    int32_t TaskPercent = 0;
    CurrencyType currencyType = CurrencyType::greenCash;
    int32_t amount = 0;
    int32_t taskDescriptionKey = 0;
};

class TaskProgress : public engine::Behaviour, public ISavable {
public:
    // The last one created wins.
    static inline engine::Ref<TaskProgress> instance;
    static constexpr const char* PREFIX_STARS = "ProgressStars_";
    static constexpr const char* PREFIX_REWARD_EVENT = "RewardEvent_";
    static constexpr int32_t curPointBase = 999999; // no next milestone
    static constexpr int kNextText = 612;           // "Next:"
    static constexpr int kComingSoonText = 500;
    static constexpr float kCelebrationDelay = 0.75f; // seconds of game time

    // ---- level data ----
    engine::Ref<engine::Slider> sliderProgress; // 0..100
    engine::Ref<engine::Slider> sliderPoints;   // 0..100; its width holds the points
    engine::Ref<engine::GameObject> targetPoint;
    engine::Ref<engine::Text> textPercent;
    engine::Ref<engine::Image> imageNextLevel;
    std::string spriteLastLevel;
    engine::Ref<engine::Animator> taskDescAnim;
    engine::Ref<engine::Text> taskDescText;
    engine::Ref<engine::Animator> levelEndDescAnim;
    engine::Ref<engine::Text> levelEndDescText;
    engine::Ref<engine::GameObject> timerFF;
    std::vector<PointData> pointsData;
    float speed = 5.0f;
    float speedMultiplier = 0.33f;
    engine::Ref<engine::GameObject> finishedPointsParent;
    engine::Ref<engine::GameObject> pointTemplate;          // carries a CinemaItemEvent
    engine::Ref<engine::GameObject> finishedMarkerTemplate; // its name names created points
    std::vector<PointDataEvent> pointsDataEvent;
    engine::EventSlot OnEventFinished;
    engine::Ref<engine::GameObject> vipPointParent;
    engine::Ref<BuildingZone> buildingZone; // the VIP room, or none
    int32_t taskVipNumber = 0;
    int32_t taskVipDescriptionKey = 0;
    float stepK = 5.0f;

    // ---- state ----
    engine::Ref<TaskUIManager> taskUIManager;
    int32_t curPoint = curPointBase;
    int32_t starsCount = 0;
    bool isEvent = false;
    bool hasEventFinished = false;
    int32_t pointDataEventCur = -1; // index of the event milestone being paid
    float stepProgress = 0.0f;
    float stepStars = 0.0f;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // t x 100 / totalTaskCount + stepStars x starsCount, within [0, 100]; 0 without a chain.
    float PercentProgress(float task) const;
    // The sum paid by the event milestones up to the current task number.
    int32_t GetRewardAmount() const;
    // 1-based place of the milestone being paid (0 before any), or of `point`.
    int32_t GetProgressRewardLvl() const;
    int32_t PointId(const PointDataEvent& point) const;
    // The percent text: `percent` rounded up to a tenth, then "%".
    static std::string PercentText(float percent);

    // stars < 0 clears the bonus, else adds to it; then the bar, its text and the points.
    void ShowProgress(int stars);
    void IncrementProgress(int taskNumber);
    void IncrementStars(int stars);
    void HandleOnBuilt();

    void ShowPointsRegular(float task);
    void ShowPoints(float percent);
    void ShowPointVip(bool finished);
    void ShowFinished();
    void ShowCelebrationFX(BuildingZone* zone);
    void SetNextLevelImage();

    void _ShowTaskDescription();
    void _ShowLevelEndDescription();

    void AddToSavables() override;
    void Save() override;
    void Load() override;
    void ResetSave() override;

private:
    int CurrentTask() const;
    int TotalTasks() const;
    void CheckToUpdatePoint();
    void Reward(size_t index, CinemaItemEvent& point);
    void CheckWin();
    CinemaItemEvent* PointAt(engine::GameObject* parent, int index, bool named);
    float PointsWidth() const;
    void AnimateSlider(engine::Slider* slider, float target, float durationScale,
                       engine::SequenceId& running);
    engine::Sequence SliderAnimation(engine::Ref<engine::Slider> slider, float from, float to,
                                     float duration);
    engine::Sequence Initialise();
    engine::Sequence VipStart();
    engine::Sequence Celebrate(engine::Ref<BuildingZone> zone);
    std::string Description(int key) const;

    engine::SequenceId progressAnimation_;
    engine::SequenceId pointsAnimation_;
    engine::ListenerId taskListener_ = 0;
    engine::ListenerId starsListener_ = 0;
    engine::ListenerId builtListener_ = 0;
    engine::Ref<TaskUIManager> listenedTasks_;
    engine::Ref<BuildingZone> listenedZone_;
    bool starsSubscribed_ = false;
};
