#pragma once
// The collectibles event's per-level controller: picks the current event, starts its season,
// runs its economy (PART -> ITEM conversions, ITEM -> TOKEN catches, TOKENs buying pass levels),
// grants the pass rewards, and ends the season with the reset of its progress.
//
// Keys (K = MainEventKey, "GC_EVENT_" + the event name): K "_level" (bought levels, its presence
// means the season was joined), K "_cumulativeTokens", K "_premium", K "_RewColFree"/"_RewColPaid"
// + level, K "_tutorial", K "_preview", K "_camFocusTut". Dates come from engine::Clock.
//
// The pass window, its tabs and the runaway targets on the level are drawn by operations that
// are still empty here; the lifecycle already calls them where they belong.

#include "game/events/EventDateSchedule.h"
#include "game/events/GC_Pass_SliderData.h"
#include "game/state/AnalyticsParameters.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyType.h"
#include "game/ui/TabButton.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class BlockExchangeUI;
class BlockIAPUI;
class CurrencyUI;
class GC_Data;
class GC_Pass_Tab;
class Leaderboard;
class PlayerController;
class PopUpManager;
class TaskUIManager;
struct GC_Reward;

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

class GC_Pass_Manager : public engine::Behaviour {
public:
    // The last manager created wins; a level may have none.
    static inline engine::Ref<GC_Pass_Manager> instance;

    // ---- level data ----
    int32_t _minTaskCount = 0;                 // least current task number for joining an event
    std::vector<engine::Ref<GC_Data>> _gcData; // the events, priority order
    float _delayBeforeSpawnInSeconds = 1.5f;   // delay of the start sequence after Init
    engine::Ref<PopUpManager> _popUpsManager;
    engine::Ref<TabsSystem::TabController> _tabController;
    engine::Ref<Leaderboard> _leaderboard;
    engine::Ref<engine::Button> _startEventButton; // while its object shows, the season timer runs
    engine::Ref<engine::GameObject> eventButton;
    engine::Ref<engine::GameObject> eventButtonRedSign; // a level can be bought
    std::vector<engine::Ref<engine::Text>> timerTexts;

    // ---- state ----
    engine::Ref<GC_Data> GCDataCurrent; // the current event; empty while none runs
    int32_t _currentLevel = 0;          // L: pass levels bought, 0 .. level count
    int32_t cumulativeTokens = 0;       // tokens earned this season
    std::optional<EventDateSchedule> _currentSchedule;
    bool _eventStarted = false;
    bool _openedFromTutorial = false;
    engine::Ref<PlayerController> _playerController;
    engine::Ref<engine::Transform> _playerPosition;
    engine::Ref<TaskUIManager> _taskUiManager;
    engine::Ref<engine::GameObject> _interactionAreaInstance;
    engine::Ref<engine::GameObject> _targetInstance;
    engine::Ref<engine::GameObject> _interactionItemInstance;
    engine::Ref<CurrencyUI> _currencyUI;
    engine::Ref<BlockExchangeUI> _blockExchangeUI;
    engine::Ref<BlockIAPUI> _blockIapUI;
    std::vector<engine::Ref<GC_Pass_Tab>> _gcPassTabs;

    engine::Event<GC_Data*> OnDataReady;
    engine::Event<> OnEventStops;
    engine::Event<> OnItemsCountChanged; // raised by AddItem before the balance changes
    engine::Event<const GC_Pass_SliderData&> OnPartsCountChanged;

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

    // ---- keys ----
    // "GC_EVENT_" + the current event's name ("GC_EVENT_None" without one).
    std::string MainEventKey() const;
    std::string LevelEventName() const { return MainEventKey() + "_level"; }
    std::string GC_Tutorial_Save() const { return MainEventKey() + "_tutorial"; }
    std::string GC_Preview_Save() const { return MainEventKey() + "_preview"; }
    std::string GC_CamFocus_Tut() const { return MainEventKey() + "_camFocusTut"; }
    std::string GC_PassPremium() const { return MainEventKey() + "_premium"; }
    std::string GC_Cumulative_Tokens() const { return MainEventKey() + "_cumulativeTokens"; }
    std::string GC_RewColFree() const { return MainEventKey() + "_RewColFree"; }
    std::string GC_RewColPaid() const { return MainEventKey() + "_RewColPaid"; }
    static constexpr const char* gc_pass_tut_1 = "gc_pass_tut_1";
    static constexpr const char* gc_pass_tut_2 = "gc_pass_tut_2";
    bool IsGC_PassPremiumPurchased() const;

    // ---- queries ----
    bool IsGcEventReady() const;
    CurrencyType ItemType() const;
    CurrencyType PartType() const;
    CurrencyType TokenType() const;
    int RequiredParts() const; // the pass's neededPartsPerItem; 0 without an event
    bool IsEnoughItems() const;
    bool IsMaxLevel() const; // L == level count - 1
    int CurrentLevel() const { return _currentLevel; }
    int CumulativeTokens() const { return cumulativeTokens; }
    // The runaway targets' speed: the event's speed at the season's tokens and the player's speed.
    float InterpolatedSpeed() const;
    // Negative index: the first entry's cost; below the last index: that entry's; the last index
    // and above: 0 (the last step is free). 0 without an event.
    int GetTokensRequiredForLevel(int levelIndex) const;

    // ---- economy ----
    // OnItemsCountChanged, credit `amount` ITEMs, the income report, save. Without a current
    // event: nothing but a log line. isHide: no flying icon.
    void AddItem(int amount, TransactionSources source, bool isHide);
    // Credits PARTs; then one conversion of RequiredParts PARTs into `count` ITEMs when they are
    // held. Nothing without an event.
    void AddPart(int count, const AnalyticsArg& source, bool isHide);
    void AddTenParts() { AddPart(10, AnalyticsArg(TransactionSources::UI), false); }
    // A caught target: 1 ITEM for 1 TOKEN while L is below level count - 1 and an ITEM is held.
    // Without a current event: nothing but a log line.
    void AddToken();
    void AddTokens(int count);
    // Buys the next level when the TOKENs cover it (debug: for free). False when not bought.
    bool CheckAndUpdateLevel(bool debug);
    void CheckAndUpdateLevelDebug() { CheckAndUpdateLevel(true); }
    // The timed level-ups of an opened pass window, starting from `initialTokens`.
    engine::Sequence ProcessLevelUps(int initialTokens);
    void UpdatePartsProgressDisplay(bool showPlayerSlider = false);
    void UpdateProgressDisplay();
    void SaveResources() const;
    void LoadResources();

    // ---- lifecycle ----
    // Starts (again) the waiting start sequence.
    void Init();
    // Task notice: Init when the current task reached _minTaskCount and no event is current.
    void CheckTask(int currentTask);
    // Picks the first ready event (see the .cpp); events out of their dates are reset.
    bool IsEventReady();
    // Not in the current event's closing period, or its K "_level" key exists.
    bool IsEventActive() const;
    void StartEvent();
    void StopEvent();
    void ResetEventProgress();
    void ResetPassPurchases();
    void ShowTimer();

    // ---- rewards ----
    // Credits the reward (free or premium) of pass level `rewardLevel` (1-based).
    void ApplyReward(GC_Reward* reward, int rewardLevel, bool isPaid);
    // Closing the pass window: every bought level's untaken rewards (premium ones with the key).
    void CollectUnclaimedRewards();

    // ---- windows, tabs and targets on the level (drawn by the pass screens) ----
    void InitButtons() {}
    void OnTabSelected(int /*index*/) {}
    void _ReopenEventPanel() {}
    void OpenPreview() {}
    void CheckPreview();
    void InitTabs() {}
    void UpdateTabsUi() {}
    void InitOverlayUI() {}
    void InitAllWindow() {}
    void CreateInteractionArea() {}
    void CreateInteractionItem() {}
    void StartTargetCheck(float /*delay*/) {}
    void StopRespawn() {}
    void EnableVisuals() {}
    void DisableVisuals() {}
    void RemoveBuyButton() {}
    void LiveOpsStarted() const;

    // Developer and test entry: makes `data` current (OnDataReady) or, with null, clears it
    // (OnEventStops); no season is started or stopped.
    void SetCurrentData(GC_Data* data);

private:
    engine::Sequence StartSequence();
    void Income(CurrencyType type, int amount, const AnalyticsArg& source) const;
    void Spend(CurrencyType type, int amount, const AnalyticsArg& source) const;
    void ReportProgress() const;
    void SetRedSign(bool shown) const;
    void SeasonTimerTick();
    void OneShotTaskCheck();
    void RefreshPartsDisplay();

    engine::SequenceId startSequence_{};
    bool startSequenceRunning_ = false;
    engine::ListenerId taskListener_ = 0;
    engine::Ref<TaskUIManager> taskListenerOwner_;
    bool taskCheckDone_ = false;
};
