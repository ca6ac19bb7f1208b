// The automatic offers: which offers the rules allow for each mix of mission, offline income and
// live events; the manager's turn ten seconds after a level starts, its chain of opened offers up
// to the limit, the notice after the last one, and one turn per run in the cinemas and one in the
// event level.

#include "game/ui/PopUpsManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/OfferPermissionService.h"
#include "game/ui/PopUp.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "tests/game/events/GC_Fixture.h"
#include "tests/game/state/GameFixture.h"
#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

using Facts = OfferPermissionService::EventFacts;
using T = OfferType;

// The manager's own log lines, in order.
std::vector<std::string> ManagerLines(const engine::LogCapture& log) {
    // Keeps the log's order and whole texts and drops lines without the manager's tag, so output
    // from other systems can't upset the exact comparisons made on the result.
    std::vector<std::string> lines;
    for (const auto& e : log.Entries())
        if (e.text.find("[PopUpsManager]") != std::string::npos) lines.push_back(e.text);
    return lines;
}

// One row of the rules table: the inputs to the rules, then the exact offers and log lines they
// must give. Both vectors are compared whole, so order, repeats and extra entries all matter.
struct PermissionCase {
    const char* name;
    Facts facts;
    // True when offline income is waiting. In the table it then takes the place of a rule's second
    // offer: mission 40 gives premium pack and no-ads without it, premium pack and offline income
    // with it.
    bool offline;
    int mission;
    // True for the event's own level, false for a cinema. With the festival live at mission 60 the
    // level allows the festival offer, while a cinema falls back on the general offers.
    bool eventScene;
    std::vector<OfferType> allowed;
    std::vector<std::string> lines;
};

// These texts are compared in full with what the rules log, so a changed wording, dash or space
// there has to be repeated here.
const std::string kStarter = "[PopUpsManager] Миссия 10–30 и без активного события";
const std::string kNoEvent = "[PopUpsManager] Миссия >=30 и нет ни одного события";
const std::string kGcStart = "[PopUpsManager] Миссия >52 и есть GC-ивент (начался)";
const std::string kGcLive = "[PopUpsManager] Миссия >52 и есть GC-ивент (live)";
const std::string kFfStart = "[PopUpsManager] Миссия >52 и FF-ивент(start ActivePeriod regular scene)";
const std::string kFfLive = "[PopUpsManager] Миссия >52 и FF-ивент(live ActivePeriod regular scene)";
const std::string kFfLevel = "[PopUpsManager] Миссия >52 и FF-ивент(start ActivePeriod special scene)";
const std::string kNothing = "[PopUpsManager] Нет доступных офферов";

// Several rules can match at once; their offers are joined in rule order and a repeated one keeps
// its first place. A live collectibles event at mission 12 adds its offer after starter and
// premium pack, and its own premium pack is not listed again. With both events and offline income,
// the festival rule contributes only the premium pack, since offline income is already there.
TEST(OfferPermissionService, RulesGiveTheAllowedOffersInOrderWithoutDuplicates) {
    // Fields not named in an initializer keep their defaults, so each of these sets only the facts
    // its rows need. The rows put the mission bounds to the test from both sides: 9 against 12 and
    // 29 against 30 for the starter pack, 40 against 52 for the festival.
    const Facts none{};
    const Facts gcLive{.isGCEventReady = true};
    const Facts gcFirst{.isGCEventReady = true, .isFirstLaunchGC = true};
    const Facts ffLive{.isFFActive = true};
    const Facts ffFirst{.isFFActive = true, .isFirstLaunchFF = true};
    const Facts both{.isGCEventReady = true, .isFFActive = true};
    const std::vector<PermissionCase> cases = {
        {"no mission yet", none, true, 0, false, {}, {kNothing}},
        {"mission 9", none, false, 9, false, {}, {kNothing}},
        {"mission 12", none, false, 12, false, {T::starterPackOffer, T::premiumPackOffer}, {kStarter}},
        {"mission 12, offline ready",
         none,
         true,
         12,
         false,
         {T::starterPackOffer, T::offlineIncome},
         {kStarter}},
        {"mission 29", none, false, 29, false, {T::starterPackOffer, T::premiumPackOffer}, {kStarter}},
        {"mission 30", none, false, 30, false, {T::premiumPackOffer, T::noAdsOffer}, {kNoEvent}},
        {"mission 40, offline ready",
         none,
         true,
         40,
         false,
         {T::premiumPackOffer, T::offlineIncome},
         {kNoEvent}},
        {"event live at mission 5",
         gcLive,
         false,
         5,
         false,
         {T::gcEventOffer, T::premiumPackOffer},
         {kGcLive}},
        {"event live at mission 12",
         gcLive,
         false,
         12,
         false,
         {T::starterPackOffer, T::premiumPackOffer, T::gcEventOffer},
         {kStarter, kGcLive}},
        {"event live at mission 40, offline ready",
         gcLive,
         true,
         40,
         false,
         {T::gcEventOffer, T::offlineIncome},
         {kGcLive}},
        {"event first launch, offline ready", gcFirst, true, 60, false, {T::offlineIncome}, {kGcStart}},
        {"event first launch, nothing waiting", gcFirst, false, 60, false, {}, {kGcStart, kNothing}},
        {"festival below its mission",
         ffLive,
         false,
         40,
         false,
         {T::premiumPackOffer, T::noAdsOffer},
         {kNoEvent}},
        {"festival first launch in a cinema", ffFirst, true, 60, false, {T::offlineIncome}, {kFfStart}},
        {"festival first launch, nothing waiting", ffFirst, false, 52, false, {}, {kFfStart, kNothing}},
        {"festival live in a cinema",
         ffLive,
         false,
         52,
         false,
         {T::premiumPackOffer, T::noAdsOffer},
         {kFfLive}},
        {"festival in its level, offline ready",
         ffFirst,
         true,
         60,
         true,
         {T::offlineIncome, T::filmFestivalEventOffer},
         {kFfLevel}},
        {"festival in its level", ffLive, false, 60, true, {T::filmFestivalEventOffer}, {kFfLevel}},
        {"festival inactive in its level",
         none,
         false,
         60,
         true,
         {T::premiumPackOffer, T::noAdsOffer},
         {kNoEvent}},
        {"both events, offline ready",
         both,
         true,
         60,
         false,
         {T::gcEventOffer, T::offlineIncome, T::premiumPackOffer},
         {kGcLive, kFfLive}},
    };
    for (const PermissionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture per row, opened before the call, so the lines compared below come from
        // this row alone.
        engine::LogCapture log;
        EXPECT_EQ(OfferPermissionService::AllowedOffers(c.facts, c.offline, c.mission, c.eventScene),
                  c.allowed);
        EXPECT_EQ(ManagerLines(log), c.lines);
    }
}

// Both event sources are null here. The first-launch flags must then read false and the
// event-scene argument must change nothing: mission 40 gives the same two offers as in a cinema.
TEST(OfferPermissionService, WithoutEventsOnlyTheMissionCounts) {
    gametest::GameWorld world;
    OfferPermissionService service(nullptr, nullptr);
    EXPECT_FALSE(service.isFirstLaunchGC());
    EXPECT_FALSE(service.isFirstLaunchFF());
    EXPECT_EQ(service.GetAllowedOffers(false, 40, true),
              (std::vector<OfferType>{T::premiumPackOffer, T::noAdsOffer}));
    EXPECT_TRUE(service.IsAllowedInEventScene(T::weWorkHard));
}

// A cinema with the manager and four offers of the two types allowed at mission 40, each closing
// into the next; each offer's opening is noted by the test log.
std::string OffersLevel(const std::string& managerFields = "") {
    // The text starts with a comma because it is appended to a list that already has objects.
    // Extra manager fields are pasted in just before "popUps", so a non-empty argument must end
    // with a comma of its own.
    std::string objects = R"(,
      {"id": "log", "name": "Log", "components": [{"type": "TestEventLog"}]},
      {"id": "offers", "name": "Offers", "components": [{"type": "PopUpsManager", "fields": {)" +
                          managerFields + R"(
         "popUps": [{"$ref": "premiumA"}, {"$ref": "noAdsA"}, {"$ref": "premiumB"}, {"$ref": "noAdsB"}]}}]})";
    // The ids must match the references in "popUps" above. The two types alternate, so a test can
    // see a second offer of a type already shown: premiumB follows premiumA and noAdsA.
    for (const auto& [id, type] :
         {std::pair{"premiumA", "premiumPackOffer"}, std::pair{"noAdsA", "noAdsOffer"},
          std::pair{"premiumB", "premiumPackOffer"}, std::pair{"noAdsB", "noAdsOffer"}}) {
        // Each offer refers back to the manager, which is how closing one reaches the next. The
        // first literal is wrapped in a string because two plain character pointers can't be
        // joined with a plus.
        objects +=
            std::string(R"(,
      {"id": ")") +
            id + R"(", "name": ")" + id + R"(", "components": [{"type": "PopUp", "fields": {"offerType": ")" +
            type +
            R"(", "checkMoreOffersOnClose": true, "popUpsManager": {"$ref": "offers"}, "OnOfferOpen": )" +
            screenstest::NoteCall(id) + "}}]}";
    }
    return gametest::GameWorld::CinemaLevel(objects);
}

// Shared setup for tests that run a real level: a fixed clock, stored progress at mission 40 and
// three levels with identical content. Tests change the stored values or the level files before
// entering a level.
class PopUpsManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The level text names the test log component, so its type has to be registered before a
        // level that uses it is loaded.
        screenstest::RegisterScreensTestTypes();
        // The notes are static and would otherwise carry over from the previous test.
        screenstest::TestEventLog::notes.clear();
        // A first launch a day and an hour ago: the timed offers are in their first active period.
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2026, 3, 2, 11, 0, 0, 0, engine::DateTimeKind::Utc));
        // Must follow the clock setting, as the value is counted back from it: 2 March 11:00 less
        // 25 hours is 1 March 10:00.
        engine::PlayerPrefs::SetString("first_launch_time",
                                       OfferDateText::Format(engine::Clock::Now().AddHours(-25)));
        // At 40, without events or offline income, the rules allow the premium pack and no-ads
        // offers, the two types placed in the levels.
        engine::PlayerPrefs::SetInt("current_task_number", 40);
        for (const char* level : {"Level_1", "Level_2", "Festival"})
            world.WriteLevel(level, OffersLevel());
    }
    // The fixed time is global, so it is released here before another test can read it.
    void TearDown() override { engine::Clock::UseSystem(); }

    // Valid only once a level has been entered. Entering or reloading a level brings a new
    // manager, so call this again instead of keeping the reference.
    static PopUpsManager& Manager() { return *PopUpsManager::instance; }
    // Raw pointers in list order, usable while the current level stays loaded. Taking them first
    // lets a test shorten the manager's list and still close the offers.
    static std::vector<PopUp*> Offers() {
        std::vector<PopUp*> out;
        for (const auto& ref : Manager().popUps)
            out.push_back(ref.get());
        return out;
    }
    // The window's close button; with checkMoreOffersOnClose it asks the manager for the next offer.
    static void CloseOpened(PopUp& popUp) { popUp._CloseOffer(); }
    // Runs game time in steps of a tenth of a second.
    void Run(float seconds) { world.engine.RunRealSeconds(seconds); }
    std::vector<std::string> Opened() const { return screenstest::TestEventLog::notes; }

    // Built before SetUp runs and destroyed after TearDown, so both can rely on it.
    gametest::GameWorld world;
};

TEST_F(PopUpsManagerTest, OffersOpenOneAfterAnotherUpToThreeThenTheLastNotice) {
    world.EnterLevel("Level_1");
    int lastNotices = 0;
    Manager().OnLastOffferShow.AddListener([&lastNotices] { ++lastNotices; });
    // Entering the level already used about 0.7 s, so this stops short of the ten-second mark and
    // the next second crosses it.
    Run(8.5f); // the level has run 9.2 s
    EXPECT_TRUE(Opened().empty());
    Run(1.0f);
    ASSERT_EQ(Opened(), std::vector<std::string>{"premiumA"});
    const auto opens = kitevents::Events(*world.kit, "popupAction");
    // Stops the test here if the count is wrong, since the lines below index the first event.
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(kitevents::Param(opens[0], "entryPoint"), "automatic");
    EXPECT_EQ(kitevents::Param(opens[0], "popupOpenType"), "auto");

    const std::vector<PopUp*> offers = Offers();
    // No time is run between the closes: the next offer opens within the close call itself. Only
    // the first offer waits for the timer.
    CloseOpened(*offers[0]);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"premiumA", "noAdsA"}));
    CloseOpened(*offers[1]);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"premiumA", "noAdsA", "premiumB"}));
    EXPECT_EQ(lastNotices, 0);
    CloseOpened(*offers[2]);
    // The third close meets the limit of three, so noAdsB stays shut although its type is allowed,
    // and the notice comes instead.
    EXPECT_EQ(Opened().size(), 3u) << "the fourth waits for a later run";
    EXPECT_EQ(lastNotices, 1);
    EXPECT_EQ(Manager()._currentShowedOffersCount, 3);
}

TEST_F(PopUpsManagerTest, TwoOffersThenTheLastNoticeWhenTheSecondCloses) {
    world.EnterLevel("Level_1");
    int lastNotices = 0;
    Manager().OnLastOffferShow.AddListener([&lastNotices] { ++lastNotices; });
    std::vector<PopUp*> offers = Offers();
    // Done before the turn, so the chain ends for lack of offers, below the limit of three. The
    // notice must come when the second closes, not when it opens.
    Manager().popUps.resize(2); // premiumA and noAdsA only
    Run(10.0f);
    ASSERT_EQ(Opened(), std::vector<std::string>{"premiumA"});
    CloseOpened(*offers[0]);
    ASSERT_EQ(Opened(), (std::vector<std::string>{"premiumA", "noAdsA"}));
    EXPECT_EQ(lastNotices, 0);
    CloseOpened(*offers[1]);
    EXPECT_EQ(lastNotices, 1);
    EXPECT_EQ(Opened().size(), 2u);
}

// Mission 5 is below every mission rule and no event is running. Listeners waiting for the end of
// the offers must still be told, once, though none opened.
TEST_F(PopUpsManagerTest, NothingAllowedOnlyRaisesTheLastNotice) {
    engine::PlayerPrefs::SetInt("current_task_number", 5);
    world.EnterLevel("Level_1");
    int lastNotices = 0;
    Manager().OnLastOffferShow.AddListener([&lastNotices] { ++lastNotices; });
    engine::LogCapture log;
    Run(10.0f);
    EXPECT_TRUE(Opened().empty());
    EXPECT_EQ(lastNotices, 1);
    EXPECT_TRUE(log.Contains(kNothing));
}

// The flags for a turn already taken outlive a level change, while the manager is new in each
// level. The cinemas share one flag and the event level has its own: Level_1 uses up the first,
// Level_2 is refused, Festival still opens, and both later visits are refused.
TEST_F(PopUpsManagerTest, OneTurnPerRunInTheCinemasAndOneInTheEventLevel) {
    struct Step {
        const char* level;
        bool opens;
        std::vector<std::string> lines; // the turn's log lines, up to the rules
    };
    // The scene's name is appended per step, so this line also proves which level the turn ran in.
    const std::string checking = "[PopUpsManager] Checking available offers in ";
    const std::string regular = "[PopUpsManager] Checking available offers in regular scene";
    const std::string event = "[PopUpsManager] Checking available offers in event scene";
    const std::vector<Step> steps = {
        {"Level_1", true, {checking + "Level_1", regular}},
        {"Level_2",
         false,
         {checking + "Level_2", regular, "[PopUpsManager] Already run this session, disabling"}},
        {"Festival", true, {checking + "Festival", event}},
        {"Level_1",
         false,
         {checking + "Level_1", regular, "[PopUpsManager] Already run this session, disabling"}},
        {"Festival",
         false,
         {checking + "Festival", event, "[PopUpsManager] Already shown FF live this session, disabling"}},
    };
    // Each test is a run of its own: none has had its turn yet.
    EXPECT_FALSE(PopUpsManager::hasManagerRun());
    EXPECT_FALSE(PopUpsManager::hasShownFFLiveThisSession());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.level);
        screenstest::TestEventLog::notes.clear();
        world.EnterLevel(step.level);
        // Opened after the level is entered, so the first captured manager line is the one that
        // starts the turn.
        engine::LogCapture log;
        Run(10.0f);
        // One offer at most, because nothing closes it and the chain never moves on.
        EXPECT_EQ(Opened().size(), step.opens ? 1u : 0u);
        std::vector<std::string> lines = ManagerLines(log);
        // Cuts off the rule lines that follow a turn that opens. Taking the smaller size matters:
        // a plain resize would pad a log that is too short with empty strings.
        lines.resize(std::min(lines.size(), step.lines.size()));
        EXPECT_EQ(lines, step.lines);
        // A manager whose turn was already used disables itself; one that opened an offer stays
        // enabled, as it has to serve the closes.
        EXPECT_EQ(Manager().enabled(), step.opens);
    }
    EXPECT_TRUE(PopUpsManager::hasManagerRun());
    EXPECT_TRUE(PopUpsManager::hasShownFFLiveThisSession());
}

// The stored time is checked when the level starts. A value in the expected format is left alone;
// a missing or unreadable one is replaced by the current time.
TEST_F(PopUpsManagerTest, FirstLaunchIsWrittenOnceAndAnUnreadableOneCountsAsAbsent) {
    struct Case {
        const char* name;
        const char* stored; // nullptr: absent
        bool rewritten;
    };
    // Same text as SetUp stores. The "ISO form" row names this very moment in another format and
    // is still replaced, so the format decides, not the date.
    const std::string kept = OfferDateText::Format(engine::Clock::Now().AddHours(-25));
    for (const Case& c :
         {Case{"absent", nullptr, true}, Case{"unreadable", "yesterday", true},
          Case{"ISO form", "2026-03-01T10:00:00", true}, Case{"readable", kept.c_str(), false}}) {
        SCOPED_TRACE(c.name);
        if (c.stored)
            engine::PlayerPrefs::SetString("first_launch_time", c.stored);
        else
            engine::PlayerPrefs::DeleteKey("first_launch_time");
        world.EnterLevel("Level_1");
        // An exact match is possible because the clock is fixed and doesn't move while the level
        // loads.
        EXPECT_EQ(engine::PlayerPrefs::GetString("first_launch_time"),
                  c.rewritten ? OfferDateText::Format(engine::Clock::Now()) : kept);
    }
}

TEST_F(PopUpsManagerTest, ResetCurrentSceneReloadsTheLevelWithoutSaving) {
    world.EnterLevel("Level_2");
    // Kept only to compare addresses after the reload; it must not be dereferenced then.
    PopUpsManager* before = PopUpsManager::instance.get();
    // The key ends in the scene's id, so it can be built only after the level is entered.
    const std::string partKey = "TestPart_PartA" + SaveLoadSystem::GetSceneID();
    // Without this the last check would prove nothing, as the key could have been there from the
    // start.
    ASSERT_FALSE(engine::PlayerPrefs::HasKey(partKey));
    // Drops the events from entering the level, so the single loading event counted below belongs
    // to the reload.
    world.kit->ClearCalls();
    Manager().ResetCurrentScene();
    // The reload completes in the frames after the call, not inside it.
    world.engine.RunFrames(2);
    ASSERT_TRUE(PopUpsManager::instance);
    EXPECT_NE(PopUpsManager::instance.get(), before);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_2");
    EXPECT_EQ(kitevents::Events(*world.kit, "loading_started").size(), 1u);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(partKey)) << "nothing saved on the way";
}

// Whether this is the event's first launch is settled when the level starts and holds until it is
// left. A tutorial key written later doesn't release the offers in the same level.
TEST_F(PopUpsManagerTest, ACollectiblesEventInItsFirstLaunchHoldsTheOffersBackForTheLevel) {
    struct Case {
        const char* name;
        bool tutorialSeenBefore; // the event's tutorial key exists when the level starts
        bool tutorialSeenDuring; // written after the start, before the turn
        bool opens;
    };
    economytest::LoadShippedCurrencies();
    // The window runs from 1 March to 1 April and so contains the fixed 2 March, which makes the
    // event active. The holder loaded next refers to this asset by name.
    gctest::LoadEvent("Alien", "AlienAttack",
                      "[" + gctest::Window(gctest::DateJson(2026, 3, 1), gctest::DateJson(2026, 4, 1)) + "]");
    gctest::Load(
        R"({"type": "GC_Data_Holder", "name": "Holder", "fields": {"_gcDatas": [{"$asset": "Alien"}]}})");
    // Replaces the Level_1 written by SetUp with one whose manager knows the event holder.
    world.WriteLevel("Level_1", OffersLevel(R"("_gcDataHolder": {"$asset": "Holder"},)"));
    engine::PlayerPrefs::SetInt("current_task_number", 60);
    for (const Case& c : {Case{"live", true, false, true}, Case{"first launch", false, false, false},
                          Case{"tutorial seen after the start", false, true, false}}) {
        SCOPED_TRACE(c.name);
        // Stored keys survive from one case to the next, so each case starts by clearing this one.
        engine::PlayerPrefs::DeleteKey("GC_EVENT_AlienAttack_tutorial");
        if (c.tutorialSeenBefore) engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_tutorial", 1);
        screenstest::TestEventLog::notes.clear();
        world.EnterLevel("Level_1");
        // Has to come after the level is entered; moved above it, this case would become the
        // "live" one.
        if (c.tutorialSeenDuring) engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_tutorial", 1);
        engine::LogCapture log;
        // Called directly because the timed turn would serve the first case only and refuse the
        // other two.
        Manager().CheckAvailableOffer(); // the turn itself comes once per run
        // The live event allows its own offer and the premium pack. The level holds no event
        // offer, so premiumA is the first that can open; in a first launch the allowed list is
        // empty.
        EXPECT_EQ(Opened(), c.opens ? std::vector<std::string>{"premiumA"} : std::vector<std::string>{});
        EXPECT_TRUE(log.Contains(c.opens ? kGcLive : kGcStart));
    }
}

} // namespace
