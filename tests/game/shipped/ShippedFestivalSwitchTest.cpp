// The switch into and out of the festival's event level on the shipped data: fresh starts wipe
// the event level once, later entries of the same window keep its progress, and leaving goes back
// to the stored cinema with the balances written.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/FilmFestivalManager.h"
#include "game/events/ScenesPrestigeEvent.h"
#include "game/state/CurrencyType.h"
#include "game/state/EconomicManager.h"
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
    void TearDown() override { ScenesPrestigeEvent::isFreshStart = false; }

    static SceneData* Festival() { return engine::AssetDatabase::Find<SceneData>("SceneData_Festival_1"); }
    static std::string Suffix() { return FilmFestivalManager::PREFIX() + kFestival; }
    static std::string OpenKey() { return ScenesPrestigeEvent::OPEN_SCENE_PREF() + kFestival; }

    // The cinemas' festival manager is level data of its own; until a level holds one the test
    // gives it one, as the switch needs it for its keys.
    static void EnsureManager() {
        if (!FilmFestivalManager::instance)
            engine::GameObject::Create("FilmFestivalManager").AddComponent<FilmFestivalManager>();
    }
    // The festival starts in the cinema (as its manager does) with the schedule index, then the
    // player switches; runs until the event level has run its first seconds after the last load.
    void Enter(int index) {
        EnsureManager();
        ASSERT_TRUE(ScenesPrestigeEvent::instance);
        ScenesPrestigeEvent::instance->Init(Festival(), index);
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
    void Leave() {
        ASSERT_TRUE(ScenesPrestigeEvent::instance);
        loads.clear();
        ScenesPrestigeEvent::instance->_PrestigeEventButton();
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

    Enter(0);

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

// After a visit with progress and the way back, the festival starts again in the cinema with a
// schedule index; the next entry keeps the visit's progress or starts afresh.
TEST_F(FestivalSwitch, ALaterEntryKeepsProgressWithinTheWindowAndStartsAfreshInANewOne) {
    struct Case {
        const char* name;
        int firstIndex;
        int nextIndex;
        bool fresh;
    };
    const std::vector<Case> cases = {
        {"second entry in the same window", 0, 0, false},
        // A forced festival always has index 0: a second forced period is the same window.
        {"two forced periods in a row", 0, 0, false},
        {"a new window index", 0, 1, true},
        {"back to the first window's index", 1, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Enter(c.firstIndex);
        MakeProgress();
        Leave();
        ASSERT_EQ(SceneManager::GetActiveScene().name, "Level_1");

        Enter(c.nextIndex);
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
        // The next case starts in a new window of its own.
        PlayerPrefs::DeleteKey(ScenesPrestigeEvent::INDEX_SCENE_PREF() + "SceneData_Festival_1");
        PlayerPrefs::SetInt(OpenKey(), 0);
    }
}

TEST_F(FestivalSwitch, LeavingWritesTheBalancesAndReturnsToTheStoredCinema) {
    Enter(0);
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
