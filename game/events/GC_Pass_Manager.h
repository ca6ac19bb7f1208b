#pragma once
// The collectibles event's per-level controller: picks the current event, starts its season,
// runs its economy (PART -> ITEM conversions, ITEM -> TOKEN catches, TOKENs buying pass levels),
// grants the pass rewards, and ends the season with the reset of its progress.
//
// Keys (K = MainEventKey, "GC_EVENT_" + the event name): K "_level" (bought levels, its presence
// means the season was joined), K "_cumulativeTokens", K "_premium", K "_RewColFree"/"_RewColPaid"
// + level, K "_tutorial", K "_preview", K "_camFocusTut". Dates come from engine::Clock.
//
// The pass window's tabs, its windows and the runaway targets on the level live in
// GC_Pass_Manager_Tabs.cpp, GC_Pass_Manager_Windows.cpp and GC_Pass_Manager_Targets.cpp.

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
class ButtonVASK;
class CurrencyUI;
class GC_Data;
class GC_Discount_Block_Controller;
class GC_Pass_Slider;
class GC_Pass_Tab;
class GC_Pass_Tutorial;
class GC_Player_Item_Holder;
class GC_TargetScenePoint;
class GC_TargetScenePointHolder;
class Leaderboard;
class PlayerController;
class PopUpsManager;
class ScrollToCurrentItem;
class TaskUIManager;
struct GC_Reward;

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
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
    engine::Ref<PopUpsManager> _popUpsManager;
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

    // ---- pass window: tabs, cover, scroll (GC_Pass_Manager_Tabs.cpp) ----
    engine::Ref<engine::GameObject> _gcPassTabTemplate; // one GC_Pass_Tab per level
    engine::Ref<engine::Transform> _gcPassTabParent;
    engine::Ref<engine::RectTransform> sliderCover; // hides the list's unreached progress line
    engine::Ref<engine::GameObject> edgeForFirstLvl;
    float _tabHeight = 0.0f;
    engine::Ref<ScrollToCurrentItem> _scrollToCurrentItem;
    engine::Ref<GC_Pass_Slider> _gcPassSliderLevel;
    engine::Ref<GC_Pass_Slider> _gcPassSliderParts;
    engine::Ref<GC_Pass_Tutorial> _gcPassTutorial;

    void InitTabs();
    void UpdateTabsUi();
    void UpdateSliderCoverPosition();
    void _ScrollToCurrentLevel();
    void UnlockPaidTabs();
    void DelayUnlockPaidTabs();
    // The level bar at the season start: TOKEN icon, the pass's level back sprite, 0 of the
    // current level's cost, number L + 1.
    void InitLevelSlider();

    // ---- windows: preview, tutorial, pass, premium offer (GC_Pass_Manager_Windows.cpp) ----
    engine::Ref<engine::GameObject> _gcEventPanel;
    engine::Ref<engine::GameObject> _gcPassPreview;
    std::vector<engine::Ref<ButtonVASK>> _buttonsClicks; // premium offers: 0 full price, 1 discounted
    std::vector<engine::Ref<GC_Discount_Block_Controller>> _popUpBlocks;
    engine::Ref<engine::GameObject> _discountSign;
    engine::Ref<engine::GameObject> buyButton;
    engine::Ref<engine::GameObject> crownSprite;
    engine::Ref<engine::CanvasGroup> _resourcesGroup; // faded out under the preview and tutorial
    engine::Ref<engine::GameObject> _tutOkBtnHolder;
    engine::Ref<engine::GameObject> _tutFreeRewardHolder;
    engine::Ref<engine::Image> _labelImage;
    std::vector<engine::Ref<engine::Text>> _titleTexts;

    void InitButtons();
    void InitOverlayUI();
    void InitAllWindow();
    void CheckPreview();
    void OpenPreview();
    void _ClosePreview();
    void CheckTutorial();
    void OpenTutorial(PopupOpenType openType);
    void _OpenTutorial();
    void _GetFirstPartsFromTutorial();
    void _CloseTutorial();
    void _ReopenEventPanel();
    void OpenEventPanel(PopupOpenType openType);
    void _OpenEventPanel();
    void _CloseEventPanel();
    void OnTabSelected(int index);
    void _OpenPremiumPass();
    void SetPass(bool isDiscount);
    void DisableAllPasses();
    void _ClosePremiumPass();
    void RemoveBuyButton();
    void DelayRemoveBuyButton();
    void FindBZWithEventTokens();
    // The current event's discount time has begun (false without an event).
    bool IsDiscountTime() const;
    // The tutorial's OK button, shown a moment after the gift is taken.
    void ShowTutorialOkButton();
    // The start sequence's subscriptions: OnTabSelected to the tab controller, _ReopenEventPanel
    // to the pop-ups' last-offer notice. Each Stop... undoes one (no-op when not listening).
    void SubscribeWindowNotices();
    void StopReopenNotice();
    void StopTabNotice();
    engine::Ref<PopUpsManager> reopenNoticeOwner_;
    engine::ListenerId reopenNoticeListener_ = 0;
    engine::Ref<TabsSystem::TabController> tabNoticeOwner_;
    engine::ListenerId tabNoticeListener_ = 0;

    // ---- runaway targets on the level (GC_Pass_Manager_Targets.cpp) ----
    engine::Ref<engine::Canvas> _canvas; // handed to each target group
    engine::Ref<GC_TargetScenePointHolder> _targetScenePointHolder;
    engine::Ref<GC_Player_Item_Holder> _gcPlayerItemHolder;
    std::vector<engine::Ref<GC_TargetScenePoint>> CurrentTargetScenePoints; // nearest first

    void StartTargetCheck(float interval);
    void StopRespawn();
    void RespawnTarget(float delay);
    void CreateTarget();
    void EndCycle();
    void EnableVisuals();
    void DisableVisuals();
    void SetVisualsEnabled(bool enabled);
    void CreateInteractionArea();
    void CreateInteractionItem();
    // The event's reachable target points, nearest to the player first; empty when none.
    std::vector<engine::Ref<GC_TargetScenePoint>> ReachableTargets() const;
    PlayerController* GetPlayerController() const;
    engine::Transform* PlayerTransform() const;
    // The waiting target check and respawn (at most one of each runs).
    engine::Sequence TargetCheckRoutine(float interval);
    engine::Sequence RespawnRoutine(float delay);
    engine::SequenceId targetCheck_{};
    engine::SequenceId respawn_{};
    bool targetCheckRunning_ = false;
    bool respawnRunning_ = false;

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
