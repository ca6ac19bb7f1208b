/*
 * Checks the analytics events the game sends, by name, by keys in their order and by values, as
 * the scripted kit recorded them. The fixture loads four currencies with known balances and writes
 * three levels that share one wallet; most tests enter a level first, because balances, cinema
 * name and mission number come from the running one. They then call the static functions of
 * AnalyticController and read the recorded events back through the fixture's helpers. The pending
 * purchase and the advert's location are static too and outlive a test, so the tests that use them
 * reset them.
 */
#include "tests/game/state/GameFixture.h"

#include "game/state/AnalyticController.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Clock.h"
#include "tools/debug/DebugManager.h"

#include <functional>
#include <string>
#include <vector>

using engine::KitCallKind;
using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

using Keys = std::vector<std::string>;

// A wallet for the fixture's levels: level cash, gems and film tickets with known balances.
const char* kWallet = R"(,
  {"id": "wallet", "name": "Wallet", "components": [{"type": "CurrencyDataManager", "fields": {"currencyDatas": [
     {"$asset": "Currency_greenCash"}, {"$asset": "Currency_gems"}, {"$asset": "Currency_filmTickets"},
     {"$asset": "Currency_FilmFestivalCash"}]}}]})";

// Prepares assets and level files but enters no level, so a test can still change stored values or
// rewrite a level before it starts.
class Analytics : public ::testing::Test {
protected:
    void SetUp() override {
        // Each currency has its own balance (120, 9, 4 and 30), so an event that reports the wrong
        // one is noticed by its number.
        GameWorld::LoadAsset(
            R"({"type": "CurrencyData", "name": "Currency_greenCash", "fields": {"type": "greenCash",
            "IsCashCurrency": true, "_currencyCategory": "soft", "savePref": "t_green", "startAmount": 120}})");
        GameWorld::LoadAsset(R"({"type": "CurrencyData", "name": "Currency_gems", "fields": {"type": "gems",
            "_currencyCategory": "hard", "savePref": "t_gems", "startAmount": 1}})");
        GameWorld::LoadAsset(
            R"({"type": "CurrencyData", "name": "Currency_filmTickets", "fields": {"type": "filmTickets",
            "_currencyCategory": "filmTickets", "savePref": "t_tickets", "startAmount": 4}})");
        GameWorld::LoadAsset(
            R"({"type": "CurrencyData", "name": "Currency_FilmFestivalCash", "fields": {"type": "FilmFestivalCash",
            "IsCashCurrency": true, "_currencyCategory": "soft", "savePref": "t_ffcash", "startAmount": 30}})");
        // This description is the cinema name that the festival's events carry, seen later as
        // "FF_Festival Hall".
        engine::AssetDatabase::Find<SceneData>("Scene_Festival")->description = "Festival Hall";
        // The stored 9 differs from the record's startAmount of 1 on purpose of the checks: a
        // reported balance of 9 proves the saved value wins. Green cash has no saved value here
        // and reports its startAmount of 120.
        PlayerPrefs::SetInt("t_gems", 9);
        for (const char* level : {"Level_1", "Level_2", "Festival"})
            world.WriteLevel(level, GameWorld::CinemaLevel(kWallet));
    }
    // The clock is shared by the whole process. Restoring it here also covers a test that stops
    // early, so a fixed time can't leak into the next one.
    void TearDown() override { engine::Clock::UseSystem(); }

    // Searches from the newest call back and skips calls of other kinds. The result refers to the
    // kit's own record, so read it before sending another event or clearing the calls.
    const engine::KitCall& LastEvent() const {
        // Static, so there is something valid to refer to when no event was sent; the failure is
        // recorded as well.
        static const engine::KitCall none;
        const auto& calls = world.kit->Calls();
        for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
            if (it->kind == KitCallKind::LogEvent) return *it;
        }
        ADD_FAILURE() << "no event was sent";
        return none;
    }
    // The last event of that name; empty when none was sent.
    engine::KitCall EventNamed(const std::string& name) const {
        // Events() hands over a list that lives only in this function, which is why the event is
        // returned as a copy, unlike in LastEvent().
        const auto events = Events();
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (it->name == name) return *it;
        }
        ADD_FAILURE() << "no event " << name;
        return {};
    }
    std::vector<engine::KitCall> Events() const { return world.kit->CallsOf(KitCallKind::LogEvent); }

    // Keeps the order in which the parameters were sent, so comparing two lists checks the order
    // as well as the names.
    static Keys KeysOf(const engine::AnalyticsParams& params) {
        Keys keys;
        for (const auto& entry : params)
            keys.push_back(entry.first);
        return keys;
    }
    // Returns null for an absent key, which lets a test tell a missing field from one with an odd
    // value. The pointer leads into the call, so the call has to outlive it.
    static const engine::AnalyticsValue* Value(const engine::KitCall& call, const std::string& key) {
        for (const auto& entry : call.params) {
            if (entry.first == key) return &entry.second;
        }
        return nullptr;
    }
    // A missing key and a value of another type both give -999999, a number no test expects. A
    // count sent as text therefore fails instead of being converted.
    static int64_t Int(const engine::KitCall& call, const std::string& key) {
        const engine::AnalyticsValue* v = Value(call, key);
        return v && std::holds_alternative<int64_t>(*v) ? std::get<int64_t>(*v) : -999999;
    }
    // The fallback isn't an empty string, because an empty text is a valid value: the popup test
    // expects one.
    static std::string Text(const engine::KitCall& call, const std::string& key) {
        const engine::AnalyticsValue* v = Value(call, key);
        return v && std::holds_alternative<std::string>(*v) ? std::get<std::string>(*v) : "<not a text>";
    }

    GameWorld world;
};

// One row of the table below: what to call and which single event must come out.
struct EventCase {
    // Names the row in a failure message. The event name wouldn't do, as two rows expect
    // spentTransaction.
    const char* label;
    std::function<void()> send;
    const char* event;
    // The expected keys in sending order; a key added to an event has to be added here at the same
    // position.
    Keys keys;
};

// Checks only names and keys, one row for each kind of call. The values are left to the tests that
// follow.
TEST_F(Analytics, EachEventSendsItsNameAndKeysInOrder) {
    world.EnterLevel("Level_1");
    const Keys balances = {"sc_balance", "hc_balance", "cinemaName"};
    const std::vector<EventCase> cases = {
        {"UIInteraction",
         [] { AnalyticController::UIInteraction("Settings"); },
         "ui_Interaction",
         {"missionID", "buttonName", "sc_balance", "hc_balance", "cinemaName", "replayNumber"}},
        {"CinemaTransition",
         [] { AnalyticController::CinemaTransition(2); },
         "CinemaTransition",
         {"missionID", "cinemaDestination", "cinemaCurrent", "sc_balance", "hc_balance", "replayNumber"}},
        {"SkipButton",
         [] { AnalyticController::SkipButton(77, 3); },
         "skipButton",
         {"missionID", "narativeID", "sc_balance", "hc_balance", "cinemaName", "replayNumber"}},
        {"CinemaMilestoneReached",
         [] { AnalyticController::CinemaMilestoneReached(2, "half"); },
         "cinemaMilestoneReached",
         {"milestoneID", "milestoneName", "missionID", "sc_balance", "hc_balance", "cinemaName"}},
        {"DebugAnalytic",
         [] { AnalyticController::DebugAnalytic("DebugTaskNumberSave", "n:3"); },
         "DebugTaskNumberSave",
         {"eventData"}},
        {"SpentTransaction without room",
         [] {
             // The last argument is the room. With -1 the event has no completelyUnlockedRoom key,
             // while the next row passes 0 and gets that key at the end, so 0 counts as a room.
             AnalyticController::SpentTransaction(
                 CurrencyType::universalCash, 50, TransactionCategories::roomUnlocked,
                 TransactionSources::CafeteriaTable_5, SourceType::Mandatory, TransactionSources::Hall, -1);
         },
         "spentTransaction",
         {"currency", "currencyName", "amount", "balance", "category", "source", "missionID", "cinemaName",
          "sourceType", "area", "sourceLevel", "replayNumber"}},
        {"SpentTransaction with room 0",
         [] {
             // The category is given as free text here, where the row above uses a
             // TransactionCategories value; both lead to the same event.
             AnalyticController::SpentTransaction(CurrencyType::gems, 1, "text category",
                                                  TransactionSources::Capacity, SourceType::Optional,
                                                  TransactionSources::UI, 0);
         },
         "spentTransaction",
         {"currency", "currencyName", "amount", "balance", "category", "source", "missionID", "cinemaName",
          "sourceType", "area", "sourceLevel", "replayNumber", "completelyUnlockedRoom"}},
        {"IncomeTransaction",
         [] {
             AnalyticController::IncomeTransaction(
                 CurrencyType::greenCash, 10, TransactionCategories::cashStack, TransactionSources::Popcorn,
                 SourceType::Mandatory, 1, 0, CurrencyType::None);
         },
         "incomeTransaction",
         {"currency", "currencyName", "amount", "balance", "category", "source", "missionID", "cinemaName",
          "sourceType", "area", "sourceLevel", "prolongValue", "prolongType", "replayNumber"}},
        {"PopupAction",
         [] {
             AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::requiredClick,
                                             PopupEntryPoint::windowUI, PopupActionType::accepted);
         },
         "popupAction",
         {"popupName", "popupResult", "popupOpenType", "missionID", "cinemaName", "entryPoint", "sc_balance",
          "hc_balance", "replayNumber"}},
        {"ShopEntered",
         [] { AnalyticController::ShopEntered(ShopEnteredSources::AddGems_ButtonClick, ShopSources::Gems); },
         "shopEntered",
         {"shopSource", "shopId", "shopName"}},
        {"IAPLocationPurchased",
         [] {
             AnalyticController::IAPLocationPurchased("Gems pack", "mq_crystals_pack_1", ShopSources::Gems,
                                                      "btn", 0);
         },
         "iapLocationPurchased",
         {"productName", "productID", "missionID", "shopName", "button_id", "sale_option_timer", "sc_balance",
          "hc_balance", "cinemaName", "replayNumber"}},
        {"RvAvailable",
         [] { AnalyticController::RvAvailable(); },
         "rvAvailable",
         {"missionID", "area", "location", "locationDetailed", "adReady", "sc_balance", "hc_balance",
          "cinemaName", "replayNumber"}},
        {"RvWatched",
         [] { AnalyticController::RvWatched(); },
         "rvWatched",
         {"missionID", "area", "location", "locationDetailed", "reward", "currency", "currencyName",
          "sc_balance", "hc_balance", "cinemaName", "replayNumber"}},
        {"RvOffer",
         [] { AnalyticController::RvOffer("map", "cash", "x2", "no"); },
         "rvOffer",
         {"gameLocation", "rvType", "rvVariant", "timeLimited"}},
        {"CharacterSelection",
         [] { AnalyticController::CharacterSelection(1, "Female"); },
         "characterSelection",
         {"characterSelected", "characterGender", "characterSpecialAbility"}},
        {"PushNotificationStatus",
         [] { AnalyticController::PushNotificationStatus("n7", 40); },
         "pushNotificationStatus",
         {"notificationClicked", "notificationID", "timeSinceLastNotification", "missionID"}},
        {"DailyQuestAction started",
         [] {
             // The first argument picks the event: true sends questStarted and false, in the next
             // row, questCompleted. Everything else is equal, so both must carry the same keys.
             AnalyticController::DailyQuestAction(true, 4, "Sell", 2, 100, 50, CurrencyType::gems,
                                                  CurrencyType::gems);
         },
         "questStarted",
         {"missionID", "questID", "questName", "dayAppearing", "rewardAmountTotal", "rewardAmount",
          "rewardType", "rewardTypeTotal", "sc_balance", "hc_balance", "cinemaName", "replayNumber"}},
        {"DailyQuestAction completed",
         [] {
             AnalyticController::DailyQuestAction(false, 4, "Sell", 2, 100, 50, CurrencyType::gems,
                                                  CurrencyType::gems);
         },
         "questCompleted",
         {"missionID", "questID", "questName", "dayAppearing", "rewardAmountTotal", "rewardAmount",
          "rewardType", "rewardTypeTotal", "sc_balance", "hc_balance", "cinemaName", "replayNumber"}},
        {"BossPVPrewardAvailable",
         [] { AnalyticController::BossPVPrewardAvailable(3, 4, "gems", 20); },
         "bossPVPrewardAvailable",
         {"levelReached", "bossLevel", "levelUpReward", "levelUpRewardAmount", "sc_balance", "hc_balance",
          "cinemaName", "missionID", "replayNumber"}},
        {"LiveOpsStarted",
         [] { AnalyticController::LiveOpsStarted(2, "AlienAttack", 40); },
         "LiveOpsStarted",
         {"missionID", "eventID", "eventName", "minMissionStart", "replayNumber", "sc_balance", "hc_balance",
          "cinemaName"}},
        {"Event_activated festival",
         [] { AnalyticController::Event_activated(false); },
         "event_activated",
         {"active_event", "active_event_id", "active_event_eventType"}},
        {"HiddenObjectStarted",
         [] { AnalyticController::HiddenObjectStarted(5, 2, 30); },
         "hiddenObjectStarted",
         {"hiddenObjectID", "currentLevel", "hiddenObjectCurrencyBalance", "missionID", "sc_balance",
          "hc_balance", "cinemaName"}},
    };
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Drops what entering the level and the earlier rows have sent, so the count below belongs
        // to this row alone.
        world.kit->ClearCalls();
        c.send();
        // Exactly one event is allowed per call. This stops the test if there is none, before
        // LastEvent() is read.
        ASSERT_EQ(Events().size(), 1u);
        EXPECT_EQ(LastEvent().name, c.event);
        EXPECT_EQ(KeysOf(LastEvent().params), c.keys);
    }
}

TEST_F(Analytics, CommonFieldsAndValuesComeFromTheRunningLevel) {
    // Set before the level is entered; it is the 2 that replayNumber reports below.
    PlayerPrefs::SetInt("PrestigeLevel1", 2);
    world.EnterLevel("Level_1");
    // The mission number is read from the running level, so the check fixes only the 20000 added
    // to it and not the number itself.
    const int cinemaMission = ScenesController::instance->GetMissionID();
    // The wallet has no record for universalCash. The event has to turn to the level's own cash
    // for both the currency name and the balance.
    AnalyticController::SpentTransaction(CurrencyType::universalCash, 50, TransactionCategories::roomUnlocked,
                                         TransactionSources::CafeteriaTable_5, SourceType::Mandatory, "Hall",
                                         -1);
    const engine::KitCall& spent = LastEvent();
    EXPECT_EQ(Int(spent, "missionID"), cinemaMission + 20000);
    EXPECT_EQ(Int(spent, "replayNumber"), 2);
    EXPECT_EQ(Text(spent, "cinemaName"), "Cinema 1");
    EXPECT_EQ(Text(spent, "currency"), "soft");
    EXPECT_EQ(Text(spent, "currencyName"), "greenCash")
        << "every cash currency is reported as the level's cash";
    // Still the full 120 although the amount is 50: sending the event reports the wallet and takes
    // nothing from it.
    EXPECT_EQ(Int(spent, "balance"), 120);
    EXPECT_EQ(Text(spent, "category"), "roomUnlocked");
    EXPECT_EQ(Text(spent, "source"), "CafeteriaTable_5");
    EXPECT_EQ(Text(spent, "sourceType"), "Mandatory");
    EXPECT_EQ(Text(spent, "area"), "Hall");
    // Taken from the source's name, CafeteriaTable_5, by the rule that the SourceLevel test spells
    // out.
    EXPECT_EQ(Int(spent, "sourceLevel"), 5);

    AnalyticController::IncomeTransaction(CurrencyType::gems, 3, TransactionCategories::RV,
                                          TransactionSources::UI, SourceType::Optional, 1, 0,
                                          CurrencyType::None);
    EXPECT_EQ(Text(LastEvent(), "area"), "RV") << "the category is reported twice";
    EXPECT_EQ(Text(LastEvent(), "category"), "RV");
    // The gems saved in SetUp(), not the 3 of this income.
    EXPECT_EQ(Int(LastEvent(), "balance"), 9);

    AnalyticController::UIInteraction("Map");
    EXPECT_EQ(Int(LastEvent(), "sc_balance"), 120);
    EXPECT_EQ(Int(LastEvent(), "hc_balance"), 9);

    AnalyticController::ShopEntered(ShopEnteredSources::AddGems_ButtonClick, ShopSources::Gems);
    // The number and the name both come from the one ShopSources value: Gems gives 7, and Packs
    // gives 4 in the purchase test.
    EXPECT_EQ(Int(LastEvent(), "shopId"), 7);
    EXPECT_EQ(Text(LastEvent(), "shopName"), "Gems");

    AnalyticController::PushNotificationStatus("n1", 5);
    // Checked for null first because the next line dereferences it. The value has to be a real
    // bool there, since std::get throws for any other type.
    ASSERT_NE(Value(LastEvent(), "notificationClicked"), nullptr);
    EXPECT_EQ(std::get<bool>(*Value(LastEvent(), "notificationClicked")), true);
}

// Without an underscore the level is 1. Otherwise the part between the first underscore and the
// next one, or the end, must be a number, and anything else gives 0. "Zone_-3_x" gives -3, while
// "ChocolateBar_Table_2" gives 0 because its first part after an underscore is "Table". Digits
// before the underscore don't count, so "Screen1_2" is 2.
TEST_F(Analytics, SourceLevelIsTheNumberAfterTheFirstUnderscore) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"Screen1", 1},
        {"Screen1_2", 2},
        {"CafeteriaTable_5", 5},
        {"Capacity", 1},
        {"IAP_NoAds", 0},
        {"IAP_PremiumPack", 0},
        {"ParkingPlace2_BoatCinema2", 0},
        {"ChocolateBar_Table_2", 0},
        {"Zone_", 0},
        {"Zone_-3_x", -3},
    };
    // Needs no level, as the result depends on the text alone.
    for (const auto& [source, level] : cases)
        EXPECT_EQ(AnalyticController::SourceLevel(source), level) << source;
}

TEST_F(Analytics, PopupResultIsTheExtraTextWhenGivenElseTheActionName) {
    world.EnterLevel("Level_1");
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::accepted);
    EXPECT_EQ(Text(LastEvent(), "popupName"), "levelUp");
    EXPECT_EQ(Text(LastEvent(), "popupResult"), "accepted");
    EXPECT_EQ(Text(LastEvent(), "popupOpenType"), "requiredClick");
    EXPECT_EQ(Text(LastEvent(), "entryPoint"), "windowUI");
    // The enumerator is written auto_ because auto is a C++ keyword, but the event must say
    // "auto". The extra text "x3" takes the place of the action's name.
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::auto_, PopupEntryPoint::windowUI,
                                    PopupActionType::accepted, std::string("x3"));
    EXPECT_EQ(Text(LastEvent(), "popupResult"), "x3");
    EXPECT_EQ(Text(LastEvent(), "popupOpenType"), "auto");
    // An empty string still counts as given. Testing the text for emptiness, rather than for
    // presence, would wrongly send "accepted" here.
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::auto_, PopupEntryPoint::windowUI,
                                    PopupActionType::accepted, std::string());
    EXPECT_EQ(Text(LastEvent(), "popupResult"), "") << "an empty extra text is reported as it is";
    // Called with a building's source instead of an offer, the popup's name is "Upgrade" followed
    // by the source: Screen1_2 becomes UpgradeScreen1_2.
    AnalyticController::PopupAction(TransactionSources::Screen1_2, PopupOpenType::requiredClick,
                                    PopupEntryPoint::buildingZone, PopupActionType::previewVariation_2);
    EXPECT_EQ(Text(LastEvent(), "popupName"), "UpgradeScreen1_2");
    EXPECT_EQ(Text(LastEvent(), "popupResult"), "previewVariation_2");
}

// A purchase is reported in two steps: one call stores the record and a later one sends it.
TEST_F(Analytics, PendingPurchaseIsSentOnlyOnceSetAndStaysForASecondSend) {
    world.EnterLevel("Level_1");
    // The record is static, so one set earlier in the same process would make the first send below
    // report an event.
    AnalyticController::iapTransactionData.reset();
    world.kit->ClearCalls();
    AnalyticController::IapTransaction_Send();
    EXPECT_TRUE(Events().empty());
    AnalyticController::IapTransaction_Set(ShopSources::Packs, "buy", "t-1", "shop", "AddGems", "Gems pack");
    EXPECT_TRUE(Events().empty()) << "setting the record sends nothing";
    AnalyticController::IapTransaction_Send();
    // Sending doesn't use up the record, so the second call repeats the event. A caller that wants
    // it sent once has to see to that itself.
    AnalyticController::IapTransaction_Send();
    ASSERT_EQ(Events().size(), 2u);
    EXPECT_EQ(LastEvent().name, "iapTransaction");
    EXPECT_EQ(KeysOf(LastEvent().params), (Keys{"shopId", "shopName", "buttonName", "transactionId",
                                                "gameLocation", "SourceButtonToShop", "productName"}));
    EXPECT_EQ(Int(LastEvent(), "shopId"), 4);
}

// The counterpart of the festival test below: in an ordinary cinema a mission event goes out under
// its own name, with the keys in the caller's order.
TEST_F(Analytics, OrdinaryCinemaPassesTheCallersMapUnchangedAndDebugUsersAreTagged) {
    world.EnterLevel("Level_1");
    AnalyticsParameters mission;
    mission.Set("requiredAmount", 0);
    mission.Set("cinemaName", "Cinema 1");
    mission.Set("missionID", 5);
    AnalyticController::MissionStarted(mission);
    EXPECT_EQ(LastEvent().name, "missionStarted");
    EXPECT_EQ(KeysOf(LastEvent().params), (Keys{"requiredAmount", "cinemaName", "missionID"}));
    EXPECT_EQ(Int(LastEvent(), "missionID"), 5);
    // The function can change the map it is given, as it does in the festival, so the caller's
    // copy is checked as well as the event.
    EXPECT_EQ(mission.Keys(), (Keys{"requiredAmount", "cinemaName", "missionID"}));

    engine::GameObject& debugObject = engine::GameObject::Create("Debug");
    // Adding the component also makes it DebugManager::instance, which is used a few lines below.
    // From then on events carry its number.
    debugObject.AddComponent<DebugManager>().userDebugName = 4321;
    AnalyticController::UIInteraction("Shop");
    // The tag comes after the event's own keys, so their order stays as the table test expects.
    EXPECT_EQ(KeysOf(LastEvent().params).back(), "UserDebug");
    EXPECT_EQ(Int(LastEvent(), "UserDebug"), 4321);
    DebugManager::instance->userDebugName = 0;
    AnalyticController::UIInteraction("Shop");
    EXPECT_EQ(Value(LastEvent(), "UserDebug"), nullptr) << "id 0 is no debug user";
}

// In the festival a mission event is replaced as a whole: new name, new keys and new order,
// written back into the map the caller passed.
TEST_F(Analytics, FestivalLevelRewritesMissionEventsIntoLiveEventsInPlace) {
    world.EnterLevel("Festival");
    ASSERT_TRUE(ScenesController::instance->IsCurrentSceneEvent());
    // Task numbers count from 0 here and are reported from 1, so 51 is sent as 52, both as
    // LO_missionID and as requiredAmount.
    TaskUIManager::instance->SetCurrentTaskNumber(51);
    AnalyticsParameters mission;
    // Only the balances and the cinema name return in the live event, the name with a prefix.
    // missionID and missionName disappear, and the 12 is not what LO_missionID reports.
    mission.Set("sc_balance", 30);
    mission.Set("hc_balance", 9);
    mission.Set("cinemaName", "Festival Hall");
    mission.Set("missionID", 12);
    mission.Set("missionName", "Build the bar");
    AnalyticController::MissionComplete(mission);

    const engine::KitCall& sent = LastEvent();
    EXPECT_EQ(sent.name, "LiveOpsMissionCompleted");
    const Keys liveKeys = {"LO_missionID",       "eventID",        "eventName",    "eventType",
                           "eventPointsBalance", "currentLevel",   "sc_balance",   "hc_balance",
                           "cinemaName",         "requiredAmount", "eventTimeLeft"};
    EXPECT_EQ(KeysOf(sent.params), liveKeys);
    EXPECT_EQ(Int(sent, "LO_missionID"), 52);
    EXPECT_EQ(Int(sent, "eventID"), 1);
    EXPECT_EQ(Text(sent, "eventType"), "film_festival");
    // Built from the plain cinema name with "_FilmFestival" after it, while cinemaName in the same
    // event gets "FF_" in front.
    EXPECT_EQ(Text(sent, "eventName"), "Festival Hall_FilmFestival");
    EXPECT_EQ(Text(sent, "cinemaName"), "FF_Festival Hall");
    EXPECT_EQ(Int(sent, "eventPointsBalance"), 4) << "the festival's points are the film tickets";
    EXPECT_EQ(Int(sent, "sc_balance"), 30);
    EXPECT_EQ(Int(sent, "requiredAmount"), 52);
    EXPECT_EQ(mission.Keys(), liveKeys) << "the caller's map holds the rewritten event";
    EXPECT_EQ(mission.TextOf("cinemaName"), "FF_Festival Hall");

    // A map built by the game itself goes the same way, so a started mission becomes a live event
    // too.
    AnalyticsParameters start = AnalyticController::GetMissionParams(0);
    AnalyticController::MissionStarted(start);
    EXPECT_EQ(LastEvent().name, "LiveOpsMissionStarted");
}

// Events that aren't about missions keep their name and keys in the festival; only some of their
// values change.
TEST_F(Analytics, FestivalLevelPrefixesCinemaAndLocationAndUsesTheFestivalMissionNumber) {
    world.EnterLevel("Festival");
    // As with missions, the number sent is one higher, 8 for task 7, with no 20000 added as in the
    // ordinary cinema.
    TaskUIManager::instance->SetCurrentTaskNumber(7);
    AnalyticController::location_Rv = "RV_BuildingZone";
    AnalyticController::RvClicked();
    const engine::KitCall& sent = LastEvent();
    EXPECT_EQ(sent.name, "rvClicked");
    EXPECT_EQ(KeysOf(sent.params), (Keys{"missionID", "area", "location", "locationDetailed", "sc_balance",
                                         "hc_balance", "cinemaName", "replayNumber"}));
    EXPECT_EQ(Text(sent, "cinemaName"), "FF_Festival Hall");
    // The prefix goes on a copy. If the stored location were changed, a second advert event would
    // read "FF_FF_RV_BuildingZone".
    EXPECT_EQ(Text(sent, "location"), "FF_RV_BuildingZone");
    EXPECT_EQ(Int(sent, "missionID"), 8);
    EXPECT_EQ(AnalyticController::location_Rv, "RV_BuildingZone")
        << "the advert context itself is not rewritten";
    // The location is static, so it is put back for the tests that run after this one.
    AnalyticController::location_Rv = "None";
}

// The start time is kept in the stored preferences, since the level that began the change is gone
// when the next one reports its end.
TEST_F(Analytics, LoadingTimeIsMeasuredAcrossTheLevelChangeInWholeSeconds) {
    // With a fixed clock only Advance() moves the time, so the seconds measured don't depend on
    // how fast the test runs.
    engine::Clock::SetFixed(*engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    // Overwrites the Level_2 written by SetUp() with one that also holds an AnalyticController
    // object.
    world.WriteLevel(
        "Level_2",
        GameWorld::CinemaLevel(std::string(kWallet) +
                               R"(, {"id": "analytics", "components": [{"type": "AnalyticController"}]})"));
    world.EnterLevel("Level_1");
    // Clears what entering Level_1 has sent, so the next event read is the one from
    // LoadingStarted().
    world.kit->ClearCalls();
    AnalyticController::LoadingStarted();
    EXPECT_EQ(LastEvent().name, "loading_started");
    EXPECT_EQ(KeysOf(LastEvent().params),
              (Keys{"missionID", "replayNumber", "sc_balance", "hc_balance", "cinemaName"}));
    // The name is stored because the end is reported from another level, yet must name the cinema
    // that was left.
    EXPECT_EQ(PlayerPrefs::GetString("LastCinemaName"), "Cinema 1");
    EXPECT_TRUE(PlayerPrefs::HasKey("LevelLoadingStartedTime"));

    // 3.9 seconds are reported as 3: the part below a second is dropped, not rounded.
    engine::Clock::Advance(3.9);
    engine::SceneManager::LoadScene("Level_2");
    world.engine.RunFrames(3);
    // Looked up by name, as the new level may send other events while it starts. The test never
    // calls LoadingEnded() before this, so the event has to come from the level change itself.
    const engine::KitCall ended = EventNamed("loading_ended");
    EXPECT_EQ(KeysOf(ended.params),
              (Keys{"missionID", "replayNumber", "sc_balance", "hc_balance", "cinemaName", "loading_time"}));
    EXPECT_EQ(Int(ended, "loading_time"), 3);
    EXPECT_EQ(Text(ended, "cinemaName"), "Cinema 1") << "the cinema the change started from";
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelLoadingStartedTime"));
    EXPECT_TRUE(AnalyticController::instance) << "the level's facade object published itself";

    world.kit->ClearCalls();
    // The stored start time was removed with the first report, so a second call finds nothing to
    // measure.
    AnalyticController::LoadingEnded();
    EXPECT_TRUE(world.kit->CallsOf(KitCallKind::LogEvent).empty()) << "one change, one loading_ended";
}

// Enters no level, so at first nothing is running that could supply a balance or a cinema.
TEST_F(Analytics, LoadingStartedNeedsASaveSystemAndABadStartTimeSendsNothing) {
    // No level with a save system runs yet (as in the boot level).
    AnalyticController::LoadingStarted();
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(PlayerPrefs::HasKey("LevelLoadingStartedTime"));

    // Four ways for the stored text to be no usable time: no number, empty, too large for 64 bits,
    // and a number that is negative.
    for (const char* bad : {"yesterday", "", "99999999999999999999", "-5"}) {
        SCOPED_TRACE(bad);
        PlayerPrefs::SetString("LevelLoadingStartedTime", bad);
        // Created anew for each value, so the message looked for below must come from this one and
        // not from an earlier round.
        engine::LogCapture log;
        AnalyticController::LoadingEnded();
        EXPECT_TRUE(Events().empty());
        EXPECT_TRUE(PlayerPrefs::HasKey("LevelLoadingStartedTime"))
            << "the key stays until the next change overwrites it";
        EXPECT_TRUE(log.ContainsFragment("LevelLoadingStartedTime"));
    }
}

// The key is the given name followed directly by the cinema's: "firstShop" and "Cinema 1" make
// "firstShopCinema 1". The first question stores 1 under it and answers yes, later ones answer no,
// so asking already uses up the one permission.
TEST_F(Analytics, OncePerCinemaGateStoresItsKey) {
    world.EnterLevel("Level_1");
    EXPECT_TRUE(AnalyticController::AllowedToSend("firstShop"));
    EXPECT_EQ(PlayerPrefs::GetInt("firstShopCinema 1"), 1);
    EXPECT_FALSE(AnalyticController::AllowedToSend("firstShop"));
}

} // namespace
