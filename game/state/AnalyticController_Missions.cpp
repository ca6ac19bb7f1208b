// Events of missions, navigation and currency and item transactions.
#include "game/state/AnalyticController.h"

#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"

#include <cstdint>

// The caller builds the whole map; no mission, balance or replay number is added here. It is taken
// by non-const reference and passed straight on, so a caller that reuses the map should not count
// on it being unchanged.
void AnalyticController::MissionStarted(AnalyticsParameters& parameters) {
    SendAnalytics("missionStarted", parameters, false);
}

// Like MissionStarted, this depends on the caller for its content. Keys meant to match between
// start and completion have to be set in both callers.
void AnalyticController::MissionComplete(AnalyticsParameters& parameters) {
    SendAnalytics("missionCompleted", parameters, false);
}

// The mission is an argument rather than the result of GetMissionID, so the report can name the
// mission whose narrative was skipped even if the current one has moved on.
void AnalyticController::SkipButton(int missionID, int narativeID) {
    AnalyticsParameters p;
    p.Set("missionID", missionID);
    p.Set("narativeID", narativeID);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("skipButton", p, false);
}

// Call this while the old cinema is still the active scene. GetReplayNumber reads the counter by
// the active scene's build index, so after the switch it would give the destination's counter.
void AnalyticController::CinemaTransition(int cinemaDestinationIndex) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    // CinemaName makes this same call with -1, so a destination index of -1 would report the same
    // name for both destination and current.
    p.Set("cinemaDestination", SaveLoadSystem::GetCinemaNameCur(cinemaDestinationIndex));
    p.Set("cinemaCurrent", CinemaName());
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("CinemaTransition", p, false);
}

// Takes its mission from LO_missionID, as the hidden object events do, and leaves out
// replayNumber.
void AnalyticController::CinemaMilestoneReached(int milestoneID, const std::string& milestoneName) {
    AnalyticsParameters p;
    p.Set("milestoneID", milestoneID);
    p.Set("milestoneName", milestoneName);
    p.Set("missionID", LO_missionID());
    AddBalancesAndCinema(p);
    AddCustomerSatisfaction(p);
    SendAnalytics("cinemaMilestoneReached", p, false);
}

void AnalyticController::UIInteraction(const std::string& buttonName) {
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("buttonName", buttonName);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("ui_Interaction", p, false);
}

// The caller's name becomes the event name itself, so a name already used by another method would
// mix this record with that method's events. The data travels as one text under eventData and is
// not parsed.
void AnalyticController::DebugAnalytic(const std::string& name, const std::string& data) {
    AnalyticsParameters p;
    p.Set("eventData", data);
    AddCustomerSatisfaction(p);
    SendAnalytics(name, p, false);
}

// Reads the level from the text between the first and second underscore, or up to the end if there
// is just one. Room_12_A has underscores at 4 and 7, so two characters from position 5 give 12.
// Text without an underscore counts as level 1, while Room_x and Room_ give 0.
int AnalyticController::SourceLevel(const std::string& sourceText) {
    const size_t first = sourceText.find('_');
    if (first == std::string::npos) return 1;
    const size_t second = sourceText.find('_', first + 1);
    const std::string piece =
        sourceText.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // A plain decimal number in the 32-bit range (an optional sign); anything else gives 0.
    size_t i = 0;
    bool negative = false;
    // The increment inside the comparison steps past the sign, so the loop below meets digits
    // only. A second sign then fails the digit test and gives 0.
    if (i < piece.size() && (piece[i] == '+' || piece[i] == '-')) negative = piece[i++] == '-';
    // Catches both an empty piece and a lone sign, which would otherwise skip the loop and pass as
    // a parsed zero.
    if (i == piece.size()) return 0;
    int64_t value = 0;
    for (; i < piece.size(); ++i) {
        if (piece[i] < '0' || piece[i] > '9') return 0;
        value = value * 10 + (piece[i] - '0');
        // Stopping here keeps the next multiplication far inside 64 bits, however long the text
        // is. The limit is one above INT32_MAX because the magnitude of INT32_MIN is 2147483648;
        // the sign is applied later.
        if (value > int64_t(INT32_MAX) + 1) return 0;
    }
    value = negative ? -value : value;
    // Settles the one value the loop let through for both signs: -2147483648 is returned, while
    // +2147483648 becomes 0.
    return value < INT32_MIN || value > INT32_MAX ? 0 : static_cast<int>(value);
}

// The parameters both transaction reports start with, in their order.
AnalyticsParameters AnalyticController::TransactionParameters(CurrencyType currencyName, int amount,
                                                              const AnalyticsArg& category,
                                                              const AnalyticsArg& source,
                                                              SourceType sourceType) {
    AnalyticsParameters p;
    p.Set("currency", EconomicManager::CurrencyCategoryByType(currencyName));
    p.Set("currencyName", EconomicManager::GetRawType(currencyName));
    p.Set("amount", amount);
    // Read at the moment of the report, so it includes the amount only if the caller has already
    // changed the balance. Keep that order the same in all callers, or balances from different
    // places cannot be compared.
    p.Set("balance", EconomicManager::GetBalanceByType(currencyName));
    p.Set("category", category);
    p.Set("source", source);
    p.Set("missionID", GetMissionID());
    p.Set("cinemaName", CinemaName());
    p.Set("sourceType", sourceType);
    return p;
}

// The level is taken from the source's text by SourceLevel, so renaming a source can change the
// reported level: a name without an underscore is sent as level 1.
void AnalyticController::SpentTransaction(CurrencyType currencyName, int amount, const AnalyticsArg& category,
                                          const AnalyticsArg& source, SourceType sourceType,
                                          const AnalyticsArg& area, int completelyUnlockedRoom) {
    AnalyticsParameters p = TransactionParameters(currencyName, amount, category, source, sourceType);
    p.Set("area", area);
    p.Set("sourceLevel", SourceLevel(source.Text()));
    p.Set("replayNumber", GetReplayNumber());
    // -1 means no room was completed and leaves the key out. Room 0 is a real value and is sent.
    if (completelyUnlockedRoom != -1) p.Set("completelyUnlockedRoom", completelyUnlockedRoom);
    SendAnalytics("spentTransaction", p, false);
}

void AnalyticController::IncomeTransaction(CurrencyType currencyName, int amount,
                                           const AnalyticsArg& category, const AnalyticsArg& source,
                                           SourceType sourceType, int sourceLevel, int prolongValue,
                                           CurrencyType prolongType) {
    AnalyticsParameters p = TransactionParameters(currencyName, amount, category, source, sourceType);
    // Income has no area argument, so the category is sent under both keys. Spending passes its
    // own area.
    p.Set("area", category);
    // Given by the caller, unlike in SpentTransaction, so the source's text has no influence on
    // it.
    p.Set("sourceLevel", sourceLevel);
    p.Set("prolongValue", prolongValue);
    p.Set("prolongType", prolongType);
    p.Set("replayNumber", GetReplayNumber());
    AddCustomerSatisfaction(p);
    SendAnalytics("incomeTransaction", p, false);
}

// Six neighbouring strings make a swapped argument easy to miss, so compare calls with the keys
// below. balance is the caller's count for the item and is separate from the currency balances
// added after it.
void AnalyticController::ItemTransaction(const std::string& itemType, const std::string& itemSubType,
                                         const std::string& itemName, const std::string& category,
                                         const std::string& subCategory, const std::string& transcationType,
                                         int amount, int balance) {
    AnalyticsParameters p;
    p.Set("itemType", itemType);
    p.Set("itemSubType", itemSubType);
    p.Set("itemName", itemName);
    p.Set("category", category);
    p.Set("subCategory", subCategory);
    p.Set("transcationType", transcationType);
    p.Set("amount", amount);
    p.Set("balance", balance);
    AddBalancesAndCinema(p);
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("itemTransaction", p, false);
}
