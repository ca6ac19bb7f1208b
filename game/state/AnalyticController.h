#pragma once
// The one way the game reports analytics. Every event operation builds a fresh parameter map with
// its keys in a fixed order, fills in the common fields it needs (mission number, cinema name,
// balances, replay number, and last the customer satisfaction in rebuilt cinemas) and hands it to
// SendAnalytics, which rewrites the event inside an event level, tags debug users and passes it to
// the publisher kit at once. No queue, no retry, no storage.
//
// The event operations are static and run on the main thread from objects of a running level.
// A facade object placed in a level publishes `instance` and, when it first runs, closes the
// loading-time measurement that the previous level change opened.
//
// Static state lives for the whole process: the rewarded-advert context below, written by the
// features that offer rewarded adverts before they report advert events and never reset, and the
// pending purchase record.

#include "game/state/AnalyticsParameters.h"
#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"

#include <cstdint>
#include <optional>
#include <string>

// Carried goods; defined with the carrying of the player.
enum class ItemType : int32_t;

class AnalyticController : public engine::Behaviour {
public:
    // The last facade object created; no operation reads it.
    static inline engine::Ref<AnalyticController> instance;

    // ---- rewarded-advert context ----
    static inline TransactionSources area_Rv = TransactionSources::None;
    static inline std::string location_Rv = "None";
    static inline std::string locationDetailed_Rv = "None";
    static inline int32_t reward_Rv = 0;
    static inline std::string currency_Rv = "None";
    static inline CurrencyType currencyName_Rv = CurrencyType::greenCash;
    // The pending purchase record (IapTransaction_Set); none until one is set.
    static inline std::optional<AnalyticsParameters> iapTransactionData;

    // Preference keys of the loading-time measurement.
    static constexpr const char* LastCinemaNameKey = "LastCinemaName";
    static constexpr const char* LevelLoadingStartedTimeKey = "LevelLoadingStartedTime";

    void Awake() override;
    void Start() override;

    // ---- send path and shared operations ----
    // Rewrites the event for an event level (FilmFestivalChecker), adds "UserDebug" for a debug
    // user, and logs it with the kit. `parameters` is the caller's map and is rewritten in place.
    // `timed` is kept for callers; the kit logs every event the same way.
    static void SendAnalytics(const std::string& eventName, AnalyticsParameters& parameters, bool timed);
    // Outside an event level: returns the name, map untouched. Inside: mission events become
    // "LiveOpsMissionStarted"/"LiveOpsMissionCompleted" with only the live-event keys; every event's
    // "cinemaName" and "location" get the prefix "FF_" and a "missionID" becomes LO_missionID().
    static std::string FilmFestivalChecker(const std::string& eventName, AnalyticsParameters& parameters);
    // The eleven live-event keys, taking "sc_balance", "hc_balance" and "cinemaName" from
    // `parameters`. GC_Event: a collectibles event (true) or the film festival (false).
    static AnalyticsParameters GetEventParameters(const AnalyticsParameters& parameters, bool GC_Event);
    // The cinema mission number plus 10000 times the prestige counter.
    static int GetMissionID();
    // The festival mission number: the task chain's current task number plus 1.
    static int LO_missionID();
    // The prestige counter of the current cinema.
    static int GetReplayNumber();
    // {"requiredAmount": totalPrice, "cinemaName": the current cinema name}.
    static AnalyticsParameters GetMissionParams(int totalPrice);
    // Writes every entry of `user_properties` into `dataToSend` (present keys are replaced in place).
    static void MergeDictionaries(AnalyticsParameters& dataToSend,
                                  const AnalyticsParameters& user_properties);
    // Once per cinema: true (and the key eventName + cinema name stored, unflushed) the first time.
    static bool AllowedToSend(const std::string& eventName);
    // Called just before a level change: remembers the cinema and the start time, sends
    // "loading_started". Nothing where the level has no save system (the boot level).
    static void LoadingStarted();
    // Sends "loading_ended" with the whole seconds since LoadingStarted and clears the start time.
    // Nothing without a stored start; an unreadable one stays (warning) and nothing is sent.
    static void LoadingEnded();

    // ---- loading, missions and navigation ----
    static void MissionStarted(AnalyticsParameters& parameters);
    static void MissionComplete(AnalyticsParameters& parameters);
    static void SkipButton(int missionID, int narativeID);
    static void CinemaTransition(int cinemaDestinationIndex);
    static void CinemaMilestoneReached(int milestoneID, const std::string& milestoneName);
    static void UIInteraction(const std::string& buttonName);
    static void DebugAnalytic(const std::string& name, const std::string& data);

    // ---- currency and item transactions ----
    // category, source and area: any value (enums are reported by name). completelyUnlockedRoom is
    // reported only when it is not -1.
    static void SpentTransaction(CurrencyType currencyName, int amount, const AnalyticsArg& category,
                                 const AnalyticsArg& source, SourceType sourceType, const AnalyticsArg& area,
                                 int completelyUnlockedRoom = -1);
    static void IncomeTransaction(CurrencyType currencyName, int amount, const AnalyticsArg& category,
                                  const AnalyticsArg& source, SourceType sourceType, int sourceLevel,
                                  int prolongValue, CurrencyType prolongType);
    static void ItemTransaction(const std::string& itemType, const std::string& itemSubType,
                                const std::string& itemName, const std::string& category,
                                const std::string& subCategory, const std::string& transcationType,
                                int amount, int balance);
    // The "sourceLevel" of a spent transaction: the second "_" piece of the source's text as a
    // number (0 when it is not one), 1 when the text has no "_".
    static int SourceLevel(const std::string& sourceText);

    // ---- pop-ups, shop and purchases ----
    // "popupResult" is `additionalData` when given (an empty text included), else the action's name.
    static void PopupAction(OfferType offerType, PopupOpenType openType, PopupEntryPoint entryPoint,
                            PopupActionType popupActionType,
                            const std::optional<std::string>& additionalData = std::nullopt);
    static void PopupAction(OfferType offerType, PopupOpenType openType, PopupEntryPoint entryPoint,
                            const std::string& popupActionType);
    // "popupName" is "Upgrade" followed by the source's name.
    static void PopupAction(TransactionSources transactionSources, PopupOpenType openType,
                            PopupEntryPoint entryPoint, PopupActionType popupActionType,
                            const std::optional<std::string>& additionalData = std::nullopt);
    static void ShopEntered(ShopEnteredSources enteredSources, ShopSources shopName);
    static void IAPLocationPurchased(const std::string& productName, const std::string& productID,
                                     ShopSources shop, const std::string& button_id, int sale_option_timer);
    // Replaces the pending purchase record; sends nothing.
    static void IapTransaction_Set(ShopSources shopName, const std::string& buttonName,
                                   const std::string& transactionId, const std::string& gameLocation,
                                   const std::string& sourceButtonToShop, const std::string& productName);
    // Sends the pending record ("iapTransaction"); nothing when none was ever set. The record stays.
    static void IapTransaction_Send();

    // ---- rewarded adverts (read the rewarded-advert context) ----
    static void RvOffer(const std::string& gameLocation, const std::string& rvType,
                        const std::string& rvVariant, const std::string& timeLimited);
    static void RvAvailable();
    static void RvClicked();
    static void RvWatched();
    static void RvFailed();

    // ---- carrying (the player's) ----
    static void ItemsGiver(int tookAmount, int maxCapacity, ItemType itemType, TransactionSources source);
    static void ItemsReceiver(int tookAmount, int maxCapacity, int itemsRequired, ItemType itemType,
                              TransactionSources source, bool helperActive);
    static void ItemsBinned(int tookAmount, ItemType itemType, TransactionSources source);

    // ---- features of the venue, the screens and the live events ----
    static void CharacterSelection(int characterSelected, const std::string& characterGender);
    static void StarCollection(int starsCollected, int specialStarsCollected, int pagesCollected,
                               const std::string& newPageCollectedReward);
    static void StarEvent(int signed_, int signedValue, int currencyBalance, const std::string& currencyName,
                          int supplyCount, bool prolong, int prolongValue, int softBagValue,
                          float eventDuration, int starEventCountOffered, int starEventCountPlayed,
                          int performGrade);
    static void PushNotificationStatus(const std::string& notificationID, int timeSinceLastNotification);
    // "questStarted" when questStarted is true, else "questCompleted".
    static void DailyQuestAction(bool questStarted, int questID, const std::string& questName,
                                 int dayAppearing, int rewardAmountTotal, int rewardAmount,
                                 CurrencyType rewardType, CurrencyType rewardTypeTotal);
    static void BossPVPui(int levelReached, int bossLevel);
    static void BossPVPuiFull(int levelReached, int bossLevel, const std::string& levelUpReward,
                              int levelUpRewardAmount);
    static void BossPVPrewardAvailable(int levelReached, int bossLevel, const std::string& levelUpReward,
                                       int levelUpRewardAmount);
    static void LiveOpsStarted(int eventID, const std::string& eventName, int minMissionStart);
    static void LiveOpsReward(int eventID, const std::string& eventName, int rewardAmount,
                              CurrencyType rewardType, int eventPointsBalance, int currentLevel,
                              int rewardLevel, bool isPremium);
    static void LiveOpsProgress(int eventID, const std::string& eventName, int currentLevel,
                                int eventPointsBalance, bool isPremium);
    static void Session_started(bool GC_Event);
    static void Event_activated(bool GC_Event);
    // "event_activated" when activated, else "session_started".
    static void EventStatusChanges(bool activated, bool GC_Event);
    static void HiddenObjectStarted(int hiddenObjectID, int currentLevel, int hiddenObjectCurrencyBalance);
    static void HiddenObjectProgress(int hiddenObjectID, int currentLevel, int hiddenObjectCurrencyBalance,
                                     const std::string& levelUpReward, int levelUpRewardAmount);

private:
    // Readers of the level's state behind the common fields (AnalyticController_Context.cpp).
    static int CinemaMissionNumber();
    static std::string CinemaName();
    static int ScBalance();
    static int HcBalance();
    static int FilmTicketsBalance();
    static bool IsPrestige();
    static bool IsEventLevel();
    static bool IsRewardedReady();
    // The 1-based milestone of the level's task progress bar.
    static int ProgressRewardLevel();
    static double FestivalTimeLeftMinutes();
    // The current collectibles event: name and number ("None" and 0 when there is none), points
    // gathered and minutes left.
    static std::string CollectiblesEventName();
    static int CollectiblesEventId();
    static int CollectiblesEventPoints();
    static double CollectiblesEventTimeLeftMinutes();
    // The visitors' average mood as a whole percent; none without the level's mood manager.
    static std::optional<int> VisitorsMoodLevel();
    // Adds "customerSatisfaction" (the visitors' mood) last in a rebuilt cinema.
    static void AddCustomerSatisfaction(AnalyticsParameters& parameters);
    static AnalyticsParameters TransactionParameters(CurrencyType currencyName, int amount,
                                                     const AnalyticsArg& category, const AnalyticsArg& source,
                                                     SourceType sourceType);
    // "sc_balance", "hc_balance", "cinemaName", in this order.
    static void AddBalancesAndCinema(AnalyticsParameters& parameters);
    // The "popupAction" event shared by the forms of PopupAction.
    static void SendPopupAction(const std::string& popupName, const std::string& popupResult,
                                PopupOpenType openType, PopupEntryPoint entryPoint);
};
