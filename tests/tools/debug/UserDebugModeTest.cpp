/*
 * Switches the testers' debug mode by calling the menu's tap handler directly and checks the
 * traces it leaves: a live console, stored preferences, a notice on screen and a parameter on
 * analytics events. A GameRun is one start of the game over a preference file. Its destructor
 * saves the preferences and resets the statics, so two runs one after the other over the same file
 * act as a restart. Runs must not overlap, because they share the preferences, the template
 * library and the statics. The fixture supplies the file and removes it before and after each
 * test.
 */
#include "tests/tools/debug/DebugMenuFixture.h"

#include "game/state/AnalyticController.h"
#include "platform/services/Random.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <unistd.h>

using debugtest::LiveConsoles;
using debugtest::Menu;
using engine::KitCallKind;
using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

constexpr const char* kIdKey = "PREFS_ReleaseDebugEnabled";
constexpr const char* kStatusKey = "UserDebugStatus";

// The "UserDebug" parameter of the last event, or -1 when it has none.
int64_t LastUserDebug(const engine::ScriptedKit& kit) {
    const auto events = kit.CallsOf(KitCallKind::LogEvent);
    // The negative results tell the failures apart: -2 when no event was logged at all, -1 when
    // the last event lacks the parameter, -3 when it is there but is not a 64-bit integer. Debug
    // ids start at 100, so none of these can be mistaken for one.
    if (events.empty()) return -2;
    for (const auto& [key, value] : events.back().params) {
        if (key == "UserDebug") return std::holds_alternative<int64_t>(value) ? std::get<int64_t>(value) : -3;
    }
    return -1;
}

// Goes past the pointer and the panel, and lets no frame run between taps or after them.
void Taps(int n) {
    for (int i = 0; i < n; ++i)
        Menu()._EnableDebugMode();
}

// A run of the game over one preference file: a fresh world, the menu's level entered.
class GameRun {
public:
    // The world is built on the preference file before the level is entered, because a stored mode
    // is restored when the menu starts.
    GameRun(const std::string& prefsFile, const std::string& settings = "") : world(prefsFile) {
        debugtest::PrepareWorld(world, settings);
        world.EnterLevel("Level_1");
    }
    // The body runs before the world member is destroyed. Saving comes first so that the next run
    // over the same file finds what this one stored.
    ~GameRun() {
        engine::PlayerPrefs::Save();
        engine::TemplateLibrary::Clear();
        debugtest::ResetStatics();
    }
    // Each call logs a new event and reads the tag from that one, so the answer reflects the mode
    // at the time of the call.
    int64_t EventTag() {
        AnalyticController::UIInteraction("Settings");
        return LastUserDebug(*world.kit);
    }
    GameWorld world;
};

class UserDebugMode : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side from sharing a file.
        file = (std::filesystem::temp_directory_path() /
                ("cinema-userdebug-" + std::to_string(::getpid()) + ".db"))
                   .string();
        Remove();
    }
    void TearDown() override {
        // Preferences move to memory first, so that the file is no longer the open store when it
        // is deleted.
        engine::PlayerPrefs::OpenInMemory();
        Remove();
    }
    void Remove() const {
        std::error_code ec;
        // SQLite may keep "-wal" and "-shm" files beside the database, and a leftover one must not
        // reach the next test. The error code is ignored because these files often don't exist.
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(file + suffix, ec);
    }
    std::string file;
};

} // namespace

TEST_F(UserDebugMode, HiddenTapsSwitchItOnItSurvivesARestartAndTagsEveryEvent) {
    // Declared outside the blocks because the id drawn in the first run is compared in the later
    // ones.
    int32_t id = 0;
    {
        GameRun run(file);
        EXPECT_EQ(run.EventTag(), -1) << "no debug user yet";
        Taps(DebugManager::kDebugModeTaps - 1);
        EXPECT_EQ(LiveConsoles(), 0) << "one tap short";
        Taps(1);
        EXPECT_EQ(LiveConsoles(), 1) << "the testers' console";
        id = Menu().UserDebugName();
        EXPECT_GE(id, 100);
        EXPECT_LE(id, 99999);
        EXPECT_EQ(PlayerPrefs::GetInt(kIdKey, 0), id);
        EXPECT_EQ(PlayerPrefs::GetInt(kStatusKey, 0), id);
        EXPECT_EQ(run.EventTag(), id);

        ASSERT_TRUE(Menu().CurrentNotice());
        EXPECT_EQ(Menu().CurrentNotice()->text, "Debug mode enabled");
        // 640 - 450 = 190, so the 900 wide notice runs from 190 to 1090 and is centred on a 1280
        // wide screen.
        EXPECT_EQ(Menu().CurrentNotice()->rect.x, 1280 / 2 - 450);
        EXPECT_EQ(Menu().CurrentNotice()->rect.width, 900);
        // With the time scale at 0, five real seconds add no game time. Once it is back at 1, 3.5
        // seconds are enough to end the notice.
        engine::Time::timeScale = 0.0f;
        run.world.engine.RunRealSeconds(5.0f);
        EXPECT_TRUE(Menu().CurrentNotice()) << "its 3 seconds are game time";
        engine::Time::timeScale = 1.0f;
        run.world.engine.RunRealSeconds(3.5f);
        EXPECT_FALSE(Menu().CurrentNotice());
    }
    {
        GameRun run(file);
        EXPECT_EQ(Menu().UserDebugName(), id) << "restored at start";
        EXPECT_EQ(LiveConsoles(), 1);
        ASSERT_TRUE(Menu().CurrentNotice());
        EXPECT_EQ(Menu().CurrentNotice()->text, "Debug mode enabled");
        EXPECT_EQ(run.EventTag(), id);

        Taps(DebugManager::kDebugModeTaps); // off again
        // The removed console is counted only after a frame has passed, while a newly spawned one
        // is counted right after the taps.
        run.world.engine.Step(1 / 60.f);
        EXPECT_EQ(LiveConsoles(), 0);
        EXPECT_TRUE(Menu().showMessageOff);
        EXPECT_EQ(Menu().CurrentNotice()->text, "Debug mode enabled")
            << "the start's notice still runs and is drawn first";
        run.world.engine.RunRealSeconds(3.5f);
        EXPECT_FALSE(Menu().CurrentNotice()) << "both notices ran out";
        EXPECT_FALSE(PlayerPrefs::HasKey(kStatusKey));
        EXPECT_EQ(PlayerPrefs::GetInt(kIdKey, 0), id) << "the id is kept";
        EXPECT_EQ(run.EventTag(), id) << "events stay tagged for the rest of the run";
        Taps(DebugManager::kDebugModeTaps);
        EXPECT_EQ(Menu().UserDebugName(), id) << "on again in the same run: the same id";
        // Leaves the mode off, which is what the third run has to find.
        Taps(DebugManager::kDebugModeTaps);
    }
    {
        GameRun run(file);
        EXPECT_EQ(Menu().UserDebugName(), 0) << "restarted with the mode off";
        EXPECT_EQ(LiveConsoles(), 0);
        EXPECT_EQ(run.EventTag(), -1);
        engine::Random::Seed(id == 4242 ? 7 : 8);
        Taps(DebugManager::kDebugModeTaps);
        EXPECT_NE(Menu().UserDebugName(), 0) << "a new id is drawn";
        EXPECT_EQ(PlayerPrefs::GetInt(kIdKey, 0), Menu().UserDebugName()) << "and overwrites the stored one";
    }
}

TEST_F(UserDebugMode, AStoredModeMeetsTheDeveloperConsoleAndSwitchesOff) {
    {
        // The run ends with this block, so the mode is saved before the second run opens the file.
        GameRun run(file);
        Taps(DebugManager::kDebugModeTaps);
        ASSERT_TRUE(PlayerPrefs::HasKey(kStatusKey));
    }
    GameRun run(file, R"("_showLogConsole": true)");
    // The developer console spawned at start is live when the stored mode is restored, so the
    // toggle finds it and switches the mode off.
    run.world.engine.Step(1 / 60.f);
    EXPECT_EQ(LiveConsoles(), 0);
    ASSERT_TRUE(Menu().CurrentNotice());
    EXPECT_EQ(Menu().CurrentNotice()->text, "Debug mode disabled");
    EXPECT_FALSE(PlayerPrefs::HasKey(kStatusKey));
}

TEST_F(UserDebugMode, WithoutATesterTemplateTheTapsChangeNothing) {
    GameRun run(file);
    // Possible only after the level is entered, since the menu belongs to it. Two full sets of
    // taps follow, so neither the first nor the second may have an effect.
    Menu().logConsoleUsersTemplate.Reset();
    Taps(DebugManager::kDebugModeTaps * 2);
    EXPECT_EQ(LiveConsoles(), 0);
    EXPECT_EQ(Menu().UserDebugName(), 0);
    EXPECT_FALSE(PlayerPrefs::HasKey(kStatusKey));
    EXPECT_FALSE(Menu().CurrentNotice());
}

TEST_F(UserDebugMode, TheConsoleKeepsTheLatestLogLines) {
    GameRun run(file, R"("_showLogConsole": true)");
    auto* console = engine::FindObjectOfType<Other::VelmoraDebug::DebugLogConsole>();
    ASSERT_NE(console, nullptr) << "ShowLogConsole spawns the developer console";
    console->maxLines = 3;
    for (int i = 0; i < 5; ++i)
        engine::Debug::Log("line " + std::to_string(i));
    run.world.engine.Step(1 / 60.f);
    ASSERT_EQ(console->Lines().size(), 3u);
    EXPECT_EQ(console->Lines().front().text, "line 2");
    EXPECT_EQ(console->Lines().back().text, "line 4");
}
