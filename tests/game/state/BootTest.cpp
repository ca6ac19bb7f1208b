/*
 * Runs the boot level with a scripted remote answer and checks which level ends up active and
 * when. Each test sets up the stored choice or the answer first, then loads scene 0 and lets
 * engine time pass, because the boot code reacts to both over the following frames. The
 * parameterised cases measure the moment of the load; the fallback tests break the choice or the
 * build list instead.
 */
#include "tests/game/state/GameFixture.h"

#include "game/state/RemoteControlParameters.h"
#include "game/state/ScenesInit.h"
#include "platform/time/Time.h"

#include <fstream>

using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

struct BootCase {
    const char* name;
    bool deliver;
    bool success;
    float noticeAt;  // real seconds after boot
    // The earlier of a delivered notice and the 5 s time-out: a notice at 2.0 loads at 2.0, one at
    // 6.5 still loads at 5.0.
    float loadsAt;   // when the cinema should load
    bool received;   // ScenesInit::isReceived afterwards
    bool overridden; // the remote priorities reached the asset
};

// GoogleTest finds this by argument-dependent lookup and prints the case name instead of the
// struct's raw bytes.
void PrintTo(const BootCase& c, std::ostream* os) {
    *os << c.name;
}

class Boot : public ::testing::TestWithParam<BootCase> {};

TEST_P(Boot, LoadsTheStoredCinemaOnceWhenTheNoticeOrTheTimeOutComes) {
    const BootCase& c = GetParam();
    GameWorld world;
    PlayerPrefs::SetInt("ActiveCinema", 2);
    world.kit->SetFetchAnswer(c.deliver, c.success, c.noticeAt);
    world.kit->SetRemoteValue("RemoteControlParameters_LevelsPriority", "0;7;9");
    int loads = 0;
    float loadedAt = -1.0f;
    // The boot level raises this event too, so it is skipped and only cinema loads are counted.
    engine::SceneManager::sceneLoaded().AddListener([&](const engine::Scene& s) {
        if (s.name == "Boot") return;
        ++loads;
        loadedAt = engine::Time::realtimeSinceStartup;
    });
    engine::SceneManager::LoadScene(0);
    // Eight seconds run past the latest notice, at 6.5 s, so a second load caused by it would be
    // counted.
    world.engine.RunRealSeconds(8.0f);
    EXPECT_EQ(loads, 1);
    EXPECT_NEAR(loadedAt, c.loadsAt, 0.1f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_2");
    EXPECT_EQ(ScenesInit::isReceived, c.received);
    auto* remote = engine::AssetDatabase::Find<RemoteControlParameters>("RemoteControlParameters");
    // LateNotice expects true here although isReceived stays false: the values still reach the
    // asset after the time-out.
    EXPECT_EQ(remote->LevelsPriority.size() == 3 && remote->LevelsPriority[2] == 9, c.overridden);
}

INSTANTIATE_TEST_SUITE_P(Table, Boot,
                         ::testing::Values(BootCase{"NoticeAt2Seconds", true, true, 2.0f, 2.0f, true, true},
                                           BootCase{"FailureNotice", true, false, 1.0f, 1.0f, false, false},
                                           BootCase{"NoNotice", false, true, 0.0f, 5.0f, false, false},
                                           BootCase{"LateNotice", true, true, 6.5f, 5.0f, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BootFallback, ACinemaNotInTheBuildListFallsBackToTheFirst) {
    GameWorld world;
    PlayerPrefs::SetInt("ActiveCinema", 9);
    world.kit->SetFetchAnswer(true, true, 0.5f);
    engine::LogCapture log;
    engine::SceneManager::LoadScene(0);
    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_TRUE(log.ContainsFragment("not in the build list"));
}

TEST(BootFallback, AnEmptyBuildListDoesNotCrash) {
    GameWorld world;
    world.kit->SetFetchAnswer(true, true, 0.1f);
    engine::SceneManager::LoadScene(0);
    // One frame enters the boot level from the normal list; the list is swapped before the answer
    // at 0.1 s.
    world.engine.Step(1 / 60.f);
    engine::SceneManager::SetBuildList({"Boot"}, world.dir.string());
    engine::LogCapture log;
    world.engine.RunRealSeconds(1.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Boot");
    EXPECT_TRUE(log.ContainsFragment("no cinema level"));
}

TEST(BootFallback, ACinemaThatFailsToLoadLeavesTheBootLevelWithoutALogFlood) {
    GameWorld world;
    world.kit->SetFetchAnswer(false, false, 0.0f);
    engine::SceneManager::LoadScene(0);
    world.engine.Step(1 / 60.f);
    std::ofstream(world.dir / "Broken.json") << "{\"objects\": [{\"id\": 1}]}";
    engine::SceneManager::SetBuildList({"Boot", "Broken"}, world.dir.string());
    engine::LogCapture log;
    // Past the 5 s time-out, leaving about two seconds in which repeated attempts would log more
    // notices.
    world.engine.RunRealSeconds(7.0f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Boot");
    int notices = 0;
    for (const auto& e : log.Entries())
        notices += e.text.find("REMOTE PARAMETERS RECEIVE") != std::string::npos;
    EXPECT_EQ(notices, 1);
}

} // namespace
