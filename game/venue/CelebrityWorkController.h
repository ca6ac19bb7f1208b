#pragma once
// The level's poster signing. While a celebrity sits in the room, fans queue at the celebrity
// queue and it signs one poster per fan served; the player (later a courier) fills the room's
// poster receiver. The posters delivered during the visit, on a slider with three limits, decide
// the visit's cash and whether its catalogue card opens. The player has 60 s to fill the receiver
// once; once it is dry a results window offers to complete the visit to the top limit for an
// advert, a skip ticket, gems or film tickets. It also offers summoning a celebrity at once.
// Saved per level: the visits offered, seated and played, and the celebrity level.

#include "game/state/CurrencyType.h"
#include "game/state/ISavable.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/math/Color.h"

#include <cstdint>
#include <string>

class CashGenerator;
class CelebrityAIController;
class HardCurrencyButton;
class ItemReceiver;
class PlayerRewardSliderPrediction;
class PlayerStats;
class QueueController;
class SoftBag;
namespace engine {
class Animator;
class Button;
class Text;
} // namespace engine

class CelebrityWorkController : public engine::Behaviour, public ISavable {
public:
    static constexpr const char* KEY_OFFERED = "starEventCountOffered";
    static constexpr const char* KEY_COME_TIMES = "starComeTimes";
    static constexpr const char* KEY_PLAYED = "starEventCountPlayed";
    static constexpr const char* KEY_LEVEL = "celebLevelValue";
    static constexpr const char* KEY_BEST = "CelebrityBestResult";
    static constexpr float kWaitSeconds = 60.0f;
    static constexpr float kCompletionDelay = 0.15f; // real time
    static constexpr float kCloseButtonDelay = 2.0f;
    static constexpr float kPayoutDelay = 1.0f;
    static constexpr float kSummonSpotDelay = 5.0f;
    static constexpr float kSummonSpotSeconds = 45.0f;
    static constexpr int kSlowRollFrom = 80; // rolls of 80..99 sign with the small step
    static constexpr int kCertainRoll = 100;

    // The last controller created wins.
    static inline engine::Ref<CelebrityWorkController> instance;

    // ---- level data ----
    engine::Ref<QueueController> queueController; // the celebrity queue; its work time signs
    engine::Ref<ItemReceiver> itemReceiver;       // the signing table's posters
    engine::Ref<CashGenerator> cashGenerator;     // sizes the tiers and pays the visit
    float subtractTimeStepFail = 0.17f;
    float subtractTimeStepWin = 0.04f;
    float minTimeWork = 0.3f;
    engine::Ref<engine::Text> amountUI;
    engine::Ref<engine::Animator> amountUIAnimator; // bool "warning"
    engine::Ref<PlayerStats> playerStats;
    engine::Ref<PlayerRewardSliderPrediction> playerRewardSliderPrediction;
    engine::Ref<engine::GameObject> resultsWindowBody;
    engine::Ref<engine::Animator> resultsWindowBodyAnim;
    engine::Ref<engine::Text> resultsWindowItemsCount, resultsWindowMaxItemsCount, addPostersCountText;
    engine::Color resultColorBad = engine::Color(0.9f, 0.25f, 0.2f, 1.0f);
    engine::Color resultColorNormal = engine::Color(0.95f, 0.75f, 0.15f, 1.0f);
    engine::Color resultColorGreat = engine::Color(0.2f, 0.8f, 0.3f, 1.0f);
    engine::Ref<engine::GameObject> resultsWindowAdvBtn;
    engine::Ref<engine::Button> resultsWindowEndSessionBtn;
    engine::Ref<engine::GameObject> interactAdvCelebrity; // the summon spot in the venue
    engine::Ref<engine::GameObject> uiWindowAdvCelebrity; // the summon window
    engine::Ref<SoftBag> softbag;                         // the level's cash bag
    float multiplierSoftBag = 1.0f;
    std::string RV_starProlong = "RV_starProlong";
    engine::EventSlot OnCelebrityStartWork, OnCelebrityFinishWork;
    engine::Ref<engine::GameObject> celebCapBtn; // the celebrity capacity booster, from visit 2 on
    // Where fans walking to the celebrity queue are moved while neither they nor it are on screen.
    engine::Ref<engine::Transform> teleportTransform;
    engine::Ref<HardCurrencyButton> gemsButton_CallCelebrity, filmTickets_CallCelebrity,
        gemsButton_AddPosters, filmTickets_AddPosters;

    // ---- state ----
    bool InPlace = false; // the celebrity is seated
    bool InWork = false;  // the first poster of the visit has been signed
    float baseDelayCelebrityWorkTime = 0.0f;
    float curDelayCelebrityWorkTime = 0.0f;
    int32_t randomWinChance = 0; // the visit's roll, 0..99; 100 for the first two seatings
    int32_t advMaxItemsCount = 20;
    int32_t curItemsCount = 0; // signed in this visit
    int32_t rewardFirstLimit = 0, rewardSecondLimit = 0, rewardThirdLimit = 0;
    int32_t rewardFirstLevel = 0, rewardSecondLevel = 0, rewardThirdLevel = 0;
    float timerWaitPlayerRemaining = 0.0f;
    bool timerWaitPlayerIsRunning = false;
    float totalSecondsCelebrityWait = 0.0f;
    int32_t predictionValue = 0; // delivered in this visit
    bool advUsed = false;        // the completion was delivered in this visit
    int32_t celebrityLevelValue = 2;
    engine::Ref<CelebrityAIController> celebrityAIController;
    bool supplyAfterSigningStartedStatus = false;
    int32_t supplyAfterSigningStarted = 0;
    bool prolong = false; // the completion was chosen in this visit
    // The signing lets its courier serve the celebrity (set once the celebrity received posters).
    bool IsCanUseAssistant = false;
    float eventStartTime = 0.0f, eventDuration = 0.0f;
    int32_t starEventCountOffer = 0, starEventCountPlay = 0;
    // The visit's cash, its completed part, the tier reached (0..3), and the last completed
    // reward and its currency (the premiere zone's cash pile reports both).
    int32_t eventMoneyValue = 0, prolongCashValue = 0, eventRewardNumber = 0, EventRewardLast = 0;
    bool playEventWithPlayer = false;
    int32_t starComeTimes = 0; // seated visits
    bool useTicketCur = false;
    CurrencyType ProlongType = CurrencyType::greenCash;

    // ---- called by the celebrity ----
    // Each seating: counts it, rolls, sets the tiers up and starts the 60 s wait.
    void WaitPlayerInteraction();
    // Two signed and the receiver dry: the results window, or the close at once.
    void ShowResultsWindow();
    // After the fans were sent off: the summon spot for 45 s once no celebrity is present.
    void ShowInteractAdvCelebrity();

    // ---- handlers bound in level data ----
    void _OnItemsReceive();
    void _OnItemsFullLoaded();
    void _OnItemsSubtract();
    void _OnItemsEmpty();
    void _PosterSigned();
    void _PlayerGivePosters1();
    void _CelebrityReceivePosters();
    void _AdvTryAddPosters(bool useTicket);
    void _GemsAddPosters();
    void _FilmTicketsAddPosters();
    void _AdvAddPosters();
    // The completion advert failed: the results window comes back, nothing changes.
    void _AdvAddPostersFailed();
    void _AdvTryAddCelebrity(bool useTicket);
    void _AddCelebrityGems();
    void _AddCelebrityFilmTickets();
    void _AdvGetNewCelebrity();
    void OnShow_SummonStarUI();
    void OnClick_CloseSummonStarUI();

    // ---- operations nothing in the game calls ----
    void LevelUpdated() { ++celebrityLevelValue; }
    void StartWaitPlayerTimer(float timeInSeconds);
    void RemoveItemsAndKeepOnlyIE(int itemsCount);
    void LerpValue(int targetValue);
    void CashRewardValuesForAnalytics(int playerReward);
    void AddPosters();
    SoftBag* GetSoftBag() const;

    // ---- steps, public for the tests ----
    void PlayerRewardSliderSetup();
    void CloseResultsWindow();
    void CalculateCashReward();
    // The visit ends: summary, celebrity to the exit. `byWait`: the 60 s ran out.
    void GoToExit(bool byWait);
    void ResetDelayCelebrityWorkTime();
    // Holds at least its capacity (a completion can step over it).
    bool ReceiverFull() const;

    std::string Key(const char* name) const;
    void AddToSavables() override;
    void Save() override;
    // Absent keys read 0, the celebrity level included.
    void Load() override;
    void ResetSave() override;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool CelebritySeated() const;
    void UpdateAmountUI();
    void UpdateWarning();
    void HideResults();
    void ShowHolder(bool show);
    void Sound(int which) const; // 0 click, 1 reward, 2 bonus
    static void Haptic();
    void PopupChoice(const char* action);
    static void ClearRvReward();
    void SpendReport(CurrencyType currency, int amount, const char* source) const;
    // Brings a celebrity; a paid summon that brought nobody gives `amount` of `currency` back.
    void GetNewCelebrityOrRefund(CurrencyType currency, int amount);
    bool HideSummonWindow();
    void StartCompletion();
    engine::Sequence CompletionAfterDelay();
    engine::Sequence LerpSliderValue(float target);
    engine::Sequence ShowCloseButtonLater();
    engine::Sequence PayoutLater(int amount);
    engine::Sequence SummonSpot();
    engine::Sequence KeepOnly(int itemsCount);
    bool registered_ = false;
    bool completionPending_ = false; // a completion was chosen and its posters have not come yet
    CurrencyType pendingType_ = CurrencyType::greenCash;
    engine::SequenceId summonSpot_, closeButton_;
};
