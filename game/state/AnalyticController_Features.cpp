// Events of carrying, the venue's features, the screens and the live events.
#include "game/state/AnalyticController.h"

namespace {

// Carried goods are reported by their value name.
std::string ItemName(ItemType itemType) {
    // The lookup key is the enum's type plus its numeric value, so two enums that share a number
    // still get separate names. Callers hand Set the resulting text, while the TransactionSources
    // value beside it goes to Set as an enum.
    return AnalyticsEnumName(std::type_index(typeid(ItemType)), static_cast<int32_t>(itemType));
}

} // namespace

// Reports goods picked up: itemsAmount is what was taken this time and capacity is the carrier's
// limit, both sent as given, with no check that one fits the other.
void AnalyticController::ItemsGiver(int tookAmount, int maxCapacity, ItemType itemType,
                                    TransactionSources source) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("area", source);
    p.Set("itemType", ItemName(itemType));
    p.Set("itemsAmount", tookAmount);
    p.Set("capacity", maxCapacity);
    // The cinema goes in before the two balances here, while AddBalancesAndCinema puts it after
    // them. Swapping in the helper would keep the same keys but change the order in which they are
    // set.
    p.Set("cinemaName", CinemaName());
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("itemsCollected", p, false);
}

// Counterpart of ItemsGiver for goods put down. It adds itemsRequired, the demand at the receiving
// place, and helperActive, and otherwise sets the same keys, so the two events can be compared
// field by field.
void AnalyticController::ItemsReceiver(int tookAmount, int maxCapacity, int itemsRequired, ItemType itemType,
                                       TransactionSources source, bool helperActive) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("area", source);
    p.Set("itemType", ItemName(itemType));
    p.Set("itemsAmount", tookAmount);
    p.Set("capacity", maxCapacity);
    p.Set("itemsRequired", itemsRequired);
    p.Set("helperActive", helperActive);
    p.Set("cinemaName", CinemaName());
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("itemsPlaced", p, false);
}

// Thrown-away goods have no capacity or demand to report, so this record is the ItemsGiver one
// without capacity. The amount is sent as a positive or negative number exactly as the caller
// passes it.
void AnalyticController::ItemsBinned(int tookAmount, ItemType itemType, TransactionSources source) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("area", source);
    p.Set("itemType", ItemName(itemType));
    p.Set("itemsAmount", tookAmount);
    p.Set("cinemaName", CinemaName());
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("itemsBinned", p, false);
}

void AnalyticController::CharacterSelection(int characterSelected, const std::string& characterGender) {
    AnalyticsParameters p;
    p.Set("characterSelected", characterSelected);
    p.Set("characterGender", characterGender);
    // The ability is a fixed text, since the method has no argument for it. The record also
    // carries no mission, balance or cinema, so it does not depend on a level's state.
    p.Set("characterSpecialAbility", "None");
    SendAnalytics("characterSelection", p, false);
}

// The star and page counts come from the caller and are not checked against any stored progress.
// Balances and replay number are read during the call, so a reward paid out beforehand is already
// included in them.
void AnalyticController::StarCollection(int starsCollected, int specialStarsCollected, int pagesCollected,
                                        const std::string& newPageCollectedReward) {
    AnalyticsParameters p;
    p.Set("starsCollected", starsCollected);
    p.Set("specialStarsCollected", specialStarsCollected);
    p.Set("pagesCollected", pagesCollected);
    p.Set("NewPageCollectedReward", newPageCollectedReward);
    AddBalancesAndCinema(p);
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("starCollection", p, false);
}

// Seven of these arguments are plain ints, and several stand side by side, so the compiler accepts
// swapped values without complaint. Check the order against the keys below when changing a call.
// The trailing underscore in signed_ is there because signed is a C++ keyword; the key itself has
// none.
void AnalyticController::StarEvent(int signed_, int signedValue, int currencyBalance,
                                   const std::string& currencyName, int supplyCount, bool prolong,
                                   int prolongValue, int softBagValue, float eventDuration,
                                   int starEventCountOffered, int starEventCountPlayed, int performGrade) {
    AnalyticsParameters p;
    p.Set("signed", signed_);
    p.Set("signedValue", signedValue);
    p.Set("currencyBalance", currencyBalance);
    p.Set("currencyName", currencyName);
    p.Set("supplyCount", supplyCount);
    p.Set("prolong", prolong);
    p.Set("prolongValue", prolongValue);
    p.Set("softBagValue", softBagValue);
    p.Set("eventDuration", eventDuration);
    p.Set("starEventCountOffered", starEventCountOffered);
    p.Set("starEventCountPlayed", starEventCountPlayed);
    p.Set("performGrade", performGrade);
    // currencyBalance above is the caller's figure for the currency named in currencyName. The
    // balances added here are read separately from the economy, so both can appear in one record
    // with different values.
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("starEvent", p, false);
}

void AnalyticController::PushNotificationStatus(const std::string& notificationID,
                                                int timeSinceLastNotification) {
    AnalyticsParameters p;
    // Fixed to true, so a call to this method is itself the statement that the notification was
    // clicked. Call it for opened notifications, not for ones that were merely shown.
    p.Set("notificationClicked", true);
    p.Set("notificationID", notificationID);
    p.Set("timeSinceLastNotification", timeSinceLastNotification);
    p.Set("missionID", GetMissionID());
    SendAnalytics("pushNotificationStatus", p, false);
}

// Start and completion share one body, so both events carry the same keys, rewards included, even
// when the quest has just begun. Mind the argument order: the total comes first for the amounts
// but last for the currency types, and the compiler cannot catch a swap within either pair.
void AnalyticController::DailyQuestAction(bool questStarted, int questID, const std::string& questName,
                                          int dayAppearing, int rewardAmountTotal, int rewardAmount,
                                          CurrencyType rewardType, CurrencyType rewardTypeTotal) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("questID", questID);
    p.Set("questName", questName);
    p.Set("dayAppearing", dayAppearing);
    p.Set("rewardAmountTotal", rewardAmountTotal);
    p.Set("rewardAmount", rewardAmount);
    p.Set("rewardType", rewardType);
    p.Set("rewardTypeTotal", rewardTypeTotal);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    // The flag affects nothing but the event name: true sends questStarted, false sends
    // questCompleted.
    SendAnalytics(questStarted ? "questStarted" : "questCompleted", p, false);
}

// Short form of the boss screen event, without a reward. BossPVPuiFull sends the same event name
// with two more keys, so whoever reads bossPVPui must accept records with and without
// levelUpReward and levelUpRewardAmount.
void AnalyticController::BossPVPui(int levelReached, int bossLevel) {
    AnalyticsParameters p;
    p.Set("levelReached", levelReached);
    p.Set("bossLevel", bossLevel);
    AddBalancesAndCinema(p);
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("bossPVPui", p, false);
}

namespace {

// Fills the caller's map and sends nothing. The two reward events share it so that their level and
// reward keys cannot drift apart.
void BossReward(AnalyticsParameters& p, int levelReached, int bossLevel, const std::string& levelUpReward,
                int levelUpRewardAmount) {
    p.Set("levelReached", levelReached);
    p.Set("bossLevel", bossLevel);
    p.Set("levelUpReward", levelUpReward);
    p.Set("levelUpRewardAmount", levelUpRewardAmount);
}

} // namespace

// Use this form when the screen has a reward to show. It differs from BossPVPui by the keys
// BossReward adds, not by the event name.
void AnalyticController::BossPVPuiFull(int levelReached, int bossLevel, const std::string& levelUpReward,
                                       int levelUpRewardAmount) {
    AnalyticsParameters p;
    BossReward(p, levelReached, bossLevel, levelUpReward, levelUpRewardAmount);
    AddBalancesAndCinema(p);
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("bossPVPui", p, false);
}

// Builds the same map as BossPVPuiFull and differs in the event name alone, so a key added to one
// of them is probably wanted in the other.
void AnalyticController::BossPVPrewardAvailable(int levelReached, int bossLevel,
                                                const std::string& levelUpReward, int levelUpRewardAmount) {
    AnalyticsParameters p;
    BossReward(p, levelReached, bossLevel, levelUpReward, levelUpRewardAmount);
    AddBalancesAndCinema(p);
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("bossPVPrewardAvailable", p, false);
}

void AnalyticController::LiveOpsStarted(int eventID, const std::string& eventName, int minMissionStart) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("eventID", eventID);
    p.Set("eventName", eventName);
    p.Set("minMissionStart", minMissionStart);
    p.Set("replayNumber", GetReplayNumber());
    AddBalancesAndCinema(p);
    // May add nothing: the key is set when the replay number is above 0 and a mood is known. On a
    // first run, with replay number 0, it returns before asking for the mood, so readers must
    // treat customerSatisfaction as optional.
    AddCustomerSatisfaction(p);
    SendAnalytics("LiveOpsStarted", p, false);
}

// currentLevel and rewardLevel are separate because a reward may belong to a level other than the
// one reached: a player at level 5 who collects the reward of level 3 is sent as 5 and 3. Neither
// value is checked against the other.
void AnalyticController::LiveOpsReward(int eventID, const std::string& eventName, int rewardAmount,
                                       CurrencyType rewardType, int eventPointsBalance, int currentLevel,
                                       int rewardLevel, bool isPremium) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("eventID", eventID);
    p.Set("eventName", eventName);
    p.Set("rewardAmount", rewardAmount);
    p.Set("rewardType", rewardType);
    p.Set("eventPointsBalance", eventPointsBalance);
    p.Set("currentLevel", currentLevel);
    p.Set("rewardLevel", rewardLevel);
    p.Set("isPremium", isPremium);
    p.Set("replayNumber", GetReplayNumber());
    AddBalancesAndCinema(p);
    AddCustomerSatisfaction(p);
    SendAnalytics("LiveOpsReward", p, false);
}

// Event id, name, level and points come from the caller rather than from the current collectibles
// event, so the caller must pass values that belong to the same event.
void AnalyticController::LiveOpsProgress(int eventID, const std::string& eventName, int currentLevel,
                                         int eventPointsBalance, bool isPremium) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("eventID", eventID);
    p.Set("eventName", eventName);
    p.Set("currentLevel", currentLevel);
    p.Set("eventPointsBalance", eventPointsBalance);
    p.Set("isPremium", isPremium);
    p.Set("replayNumber", GetReplayNumber());
    AddBalancesAndCinema(p);
    AddCustomerSatisfaction(p);
    SendAnalytics("LiveOpsProgress", p, false);
}

// Shares its map with Event_activated through EventStatusChanges; the false picks the
// session_started name.
void AnalyticController::Session_started(bool GC_Event) {
    EventStatusChanges(false, GC_Event);
}

void AnalyticController::Event_activated(bool GC_Event) {
    EventStatusChanges(true, GC_Event);
}

// Describes one of two kinds of event under the same three keys. GC_Event chooses the collectibles
// event or the film festival, and activated chooses the name to send. Neither flag is checked
// against what is running, so the caller decides which event is meant.
void AnalyticController::EventStatusChanges(bool activated, bool GC_Event) {
    AnalyticsParameters p;
    if (GC_Event) {
        // With no pass manager or no current data, the name becomes the text of
        // GC_EventNames::None and the id below becomes 0. The record is still sent in that case.
        p.Set("active_event", CollectiblesEventName());
        p.Set("active_event_id", CollectiblesEventId());
        p.Set("active_event_eventType", "progression_based");
    } else {
        // The festival has no data object to ask, so its name is built from the cinema: one called
        // Roma gives Roma_FilmFestival. The id is the same in each cinema, which leaves the name
        // to tell festivals apart.
        p.Set("active_event", CinemaName() + "_FilmFestival");
        p.Set("active_event_id", 1);
        p.Set("active_event_eventType", "film_festival");
    }
    AddCustomerSatisfaction(p);
    SendAnalytics(activated ? "event_activated" : "session_started", p, false);
}

// The mission comes from LO_missionID here, where most events in these files use GetMissionID. The
// record has no replayNumber, although the replay number still decides whether
// customerSatisfaction can be added.
void AnalyticController::HiddenObjectStarted(int hiddenObjectID, int currentLevel,
                                             int hiddenObjectCurrencyBalance) {
    AnalyticsParameters p;
    p.Set("hiddenObjectID", hiddenObjectID);
    p.Set("currentLevel", currentLevel);
    p.Set("hiddenObjectCurrencyBalance", hiddenObjectCurrencyBalance);
    p.Set("missionID", LO_missionID());
    AddBalancesAndCinema(p);
    AddCustomerSatisfaction(p);
    SendAnalytics("hiddenObjectStarted", p, false);
}

// Extends the HiddenObjectStarted record with the reward of the level-up. Keep the shared keys
// equal in both, so that a hidden object can be followed from start to progress by its id.
void AnalyticController::HiddenObjectProgress(int hiddenObjectID, int currentLevel,
                                              int hiddenObjectCurrencyBalance,
                                              const std::string& levelUpReward, int levelUpRewardAmount) {
    AnalyticsParameters p;
    p.Set("hiddenObjectID", hiddenObjectID);
    p.Set("currentLevel", currentLevel);
    p.Set("hiddenObjectCurrencyBalance", hiddenObjectCurrencyBalance);
    p.Set("levelUpReward", levelUpReward);
    p.Set("levelUpRewardAmount", levelUpRewardAmount);
    p.Set("missionID", LO_missionID());
    AddBalancesAndCinema(p);
    AddCustomerSatisfaction(p);
    SendAnalytics("hiddenObjectProgress", p, false);
}
