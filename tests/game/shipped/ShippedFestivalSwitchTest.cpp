// The switch into and out of the festival's event level on the shipped data: fresh starts wipe
// the event level once, later entries of the same window keep its progress, and leaving goes back
// to the stored cinema with the balances written.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/FilmFestivalData.h"
#include "game/events/FilmFestivalManager.h"
#include "game/events/ScenesPrestigeEvent.h"
#include "game/state/CurrencyType.h"
#include "game/state/EconomicManager.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/TaskUIManager.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

using engine::PlayerPrefs;
using engine::SceneManager;
using shippedtest::ShippedGame;

constexpr const char* kFestival = "Festival_1";
constexpr const char* kFestivalCashKey = "currency_filmfestivalcash";

class FestivalSwitch : public ::testing::Test {
protected:
    void SetUp() override {
        ScenesPrestigeEvent::isFreshStart = false;
        game.EnterFirstCinema();
        loadsListener = SceneManager::sceneLoaded().AddListener(
            [this](const engine::Scene& s) { loads.push_back(s.name); });
    }
    void TearDown() override {
        ScenesPrestigeEvent::isFreshStart = false;
        Force(false); // the remote asset is shared by the whole run
    }

    static SceneData* Festival() { return engine::AssetDatabase::Find<SceneData>("SceneData_Festival_1"); }
    static std::string Suffix() { return FilmFestivalManager::PREFIX() + kFestival; }
    static std::string OpenKey() { return ScenesPrestigeEvent::OPEN_SCENE_PREF() + kFestival; }

    // The cinemas' festival manager is level data of its own; until a level holds one the test
    // gives it one, as the switch needs it for its keys.
    static void EnsureManager() {
        if (FilmFestivalManager::instance) return;
        auto& manager = engine::GameObject::Create("FilmFestivalManager").AddComponent<FilmFestivalManager>();
        manager.filmFestivalData = Calendar();
    }
    static FilmFestivalData* Calendar() {
        return engine::AssetDatabase::Find<FilmFestivalData>("FilmFestivalData");
    }
    // Noon of a local day: the shipped windows run from 29 Jan to 12 Feb 2027 (index 0) and from
    // 25 Mar to 15 Apr 2027 (index 1), both naming the event level.
    static void SetClock(int year, int month, int day) {
        engine::Clock::SetFixed(
            engine::DateTime::FromParts(year, month, day, 12, 0, 0, 0, engine::DateTimeKind::Local)
                ->ToUniversalTime());
    }
    static void Force(bool on) {
        engine::AssetDatabase::Find<RemoteControlFilmFestival>("RemoteControlFilmFestival")
            ->IsForceEnableEvent = on;
    }
    // The festival starts in the cinema as its manager does, binding the switch to the calendar's
    // current event level and index, then the player switches; runs until the event level has
    // run its first seconds after the last load.
    void Enter() {
        EnsureManager();
        ASSERT_TRUE(ScenesPrestigeEvent::instance);
        ASSERT_EQ(Calendar()->GetCurrentScene(), Festival()) << "no festival window now";
        ScenesPrestigeEvent::instance->Init(Calendar()->GetCurrentScene(),
                                            Calendar()->GetCurrentSceneIndex());
        loads.clear();
        ScenesPrestigeEvent::instance->_PrestigeEventButton();
        ASSERT_TRUE(
            game.engine.RunUntil([] { return SceneManager::GetActiveScene().name == kFestival; }, 60 * 5));
        Settle();
    }
    // Runs until the level has loaded its save, and a little more (a wipe reloads within that).
    void Settle() {
        game.engine.RunRealSeconds(3.0f);
        ASSERT_TRUE(SaveLoadSystem::instance && SaveLoadSystem::instance->loadFinished);
    }
    // The player leaves with the event level's own button.
    void Leave() {
        loads.clear();
        ASSERT_TRUE(shippedtest::ClickActive("LeaveFestivalButton"));
        ASSERT_TRUE(
            game.engine.RunUntil([] { return SceneManager::GetActiveScene().name != kFestival; }, 60 * 5));
        Settle();
    }
    // Progress made in the event level: two tasks on, festival cash earned.
    static void MakeProgress() {
        ASSERT_TRUE(TaskUIManager::instance);
        TaskUIManager::instance->SetCurrentTaskNumber(2);
        EconomicManager::AddCurrency(CurrencyType::FilmFestivalCash, 40);
    }
    static int TaskNumber() {
        return TaskUIManager::instance ? TaskUIManager::instance->currentTaskNumber() : -1;
    }

    size_t AnalyticsMark() const { return Events().size(); }
    std::vector<nlohmann::json> Events(size_t from = 0) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(game.save / "analytics.jsonl");
        std::string line;
        for (size_t i = 0; std::getline(in, line); ++i)
            if (i >= from) out.push_back(nlohmann::json::parse(line, nullptr, false));
        return out;
    }

    // A save of its own per test: the stored cinema and the open flags must not carry over.
    ShippedGame game{std::string("festival-") +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name()};
    std::vector<std::string> loads;
    engine::ListenerId loadsListener = 0;
};

TEST_F(FestivalSwitch, FirstEntryWipesTheEventLevelOnceAndReportsTheStart) {
    // A visit of an earlier festival left its progress under the event level's keys.
    PlayerPrefs::SetInt(TaskUIManager::currentTaskStr + Suffix(), 3);
    PlayerPrefs::SetInt(kFestivalCashKey, 500);
    const size_t mark = AnalyticsMark();
    SetClock(2027, 2, 3);

    Enter();

    EXPECT_EQ(loads, (std::vector<std::string>{kFestival, kFestival}))
        << "one load, one reload after the wipe";
    EXPECT_FALSE(ScenesPrestigeEvent::isFreshStart);
    EXPECT_EQ(TaskNumber(), 0);
    EXPECT_EQ(EconomicManager::GetCashAmount(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt(OpenKey(), 0), 1);
    EXPECT_EQ(PlayerPrefs::GetInt(ScenesPrestigeEvent::INDEX_SCENE_PREF() + "SceneData_Festival_1", -1), 0);
    // In the event level the cinema is not recorded as the active one.
    EXPECT_EQ(PlayerPrefs::GetInt(SaveLoadSystem::SAVE_PREF_ACTIVECINEMA, 0), 1);

    std::vector<nlohmann::json> switchEvents;
    for (const nlohmann::json& e : Events(mark)) {
        const std::string name = e.value("name", "");
        if (name == "loading_started" || name == "event_activated" || name == "LiveOpsStarted")
            switchEvents.push_back(e);
    }
    ASSERT_GE(switchEvents.size(), 3u);
    EXPECT_EQ(switchEvents[0]["name"], "loading_started");
    EXPECT_EQ(switchEvents[1]["name"], "event_activated");
    EXPECT_EQ(switchEvents[2]["name"], "LiveOpsStarted");
    EXPECT_EQ(switchEvents[2]["params"]["eventID"], 1);
    EXPECT_EQ(switchEvents[2]["params"]["eventName"], "FilmFestival");
    EXPECT_EQ(switchEvents[2]["params"]["minMissionStart"], 52);
}

// After a visit with progress and the way back, the festival starts again in the cinema on the
// shipped calendar; the next entry keeps the visit's progress or starts afresh.
TEST_F(FestivalSwitch, ALaterEntryKeepsProgressWithinTheWindowAndStartsAfreshInANewOne) {
    struct Case {
        const char* name;
        void (*first)();
        void (*next)();
        bool fresh;
    };
    const std::vector<Case> cases = {
        {"second entry in the same window", [] { SetClock(2027, 2, 3); }, [] { SetClock(2027, 2, 9); },
         false},
        {"a new window index", [] { SetClock(2027, 2, 3); }, [] { SetClock(2027, 3, 30); }, true},
        // Forced periods always have index 0: the second one, after the festival was read unforced
        // in between, keeps the event level's progress.
        {"two forced periods in a row",
         [] {
             SetClock(2026, 5, 1); // outside every window
             Force(true);
         },
         [] {
             Force(false);
             ASSERT_FALSE(Calendar()->GetCurrentSchedule());
             ASSERT_FALSE(PlayerPrefs::HasKey(FilmFestivalData::ForceStartPrefsKey));
             Force(true);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.first();
        Enter();
        MakeProgress();
        Leave();
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Level_1");

        c.next();
        Enter();
        if (c.fresh) {
            EXPECT_EQ(loads, (std::vector<std::string>{kFestival, kFestival}));
            EXPECT_EQ(TaskNumber(), 0);
            EXPECT_EQ(EconomicManager::GetCashAmount(), 0);
        } else {
            EXPECT_EQ(loads, (std::vector<std::string>{kFestival}));
            EXPECT_EQ(TaskNumber(), 2);
            EXPECT_EQ(EconomicManager::GetCashAmount(), 40);
        }
        Leave();
        // The next case starts in a window of its own.
        Force(false);
        PlayerPrefs::DeleteKey(ScenesPrestigeEvent::INDEX_SCENE_PREF() + "SceneData_Festival_1");
        PlayerPrefs::SetInt(OpenKey(), 0);
    }
}

TEST_F(FestivalSwitch, LeavingWritesTheBalancesAndReturnsToTheStoredCinema) {
    Force(true);
    Enter();
    EconomicManager::AddCurrency(CurrencyType::FilmFestivalCash, 25);
    EconomicManager::AddCurrency(CurrencyType::gems, 3);
    const int gems = EconomicManager::gemsAmount();
    // The player came from the second cinema.
    PlayerPrefs::SetInt(SaveLoadSystem::SAVE_PREF_ACTIVECINEMA, 2);
    // A refused save (here: the level's data counts as wiped) does not stop the switch; the
    // balances are written all the same.
    SaveLoadSystem::instance->dataDeleted = true;
    engine::LogCapture log;

    Leave();

    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level_2");
    EXPECT_TRUE(log.Contains("<color=red>Save blocked! Data deleted! </color>"));
    EXPECT_EQ(PlayerPrefs::GetInt(kFestivalCashKey, -1), 25);
    EXPECT_EQ(PlayerPrefs::GetInt("currency_gems", -1), gems);
}

TEST_F(FestivalSwitch, WithoutAFestivalManagerTheSwitchDoesNothing) {
    // The shipped cinema holds a festival manager: this case takes it away.
    if (FilmFestivalManager* manager = FilmFestivalManager::instance.get())
        engine::Object::Destroy(&manager->gameObject());
    game.engine.Step();
    ASSERT_FALSE(FilmFestivalManager::instance);
    ScenesPrestigeEvent::instance->Init(Festival(), 0);
    engine::LogCapture log;

    ScenesPrestigeEvent::instance->_PrestigeEventButton();
    game.engine.RunRealSeconds(1.0f);

    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_FALSE(PlayerPrefs::HasKey(OpenKey()));
    EXPECT_FALSE(ScenesPrestigeEvent::isFreshStart);
}

} // namespace
