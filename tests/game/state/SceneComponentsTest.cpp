/*
 * Exercises small scene components: two singletons that outlive level changes, timed destruction,
 * enable and disable relays, and a scrolling line material. The singleton tests use a full
 * GameWorld, while the others create their objects in code on a bare engine. There a test adds its
 * components, steps the engine once for their first run and then advances frames to watch the
 * effect. The time scale and the debug echo are static, so the fixture restores them when a test
 * ends.
 */
#include "tests/game/state/GameFixture.h"

#include "game/state/DestroyScript.h"
#include "game/state/FirebaseManager.h"
#include "game/state/GameAnalyticsManager.h"
#include "game/state/PathAnimation.h"
#include "game/state/ToggleActions.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/Material.h"
#include "platform/time/Time.h"

#include <string>

using engine::GameObject;
using engine::PlayerPrefs;
using gametest::GameWorld;

namespace {

// Begins with a comma because it is spliced in behind the objects that the level text already has.
const char* kHooks = R"(,
  {"id": "firebase", "name": "FirebaseManager", "components": [{"type": "FirebaseManager"}]},
  {"id": "consent", "name": "GameAnalyticsManager", "components": [{"type": "GameAnalyticsManager"}]})";

TEST(HookObjects, TheFirstCopiesSurviveLevelChangesAndLaterCopiesAreDestroyed) {
    GameWorld world;
    for (const char* level : {"Level_1", "Level_2"})
        world.WriteLevel(level, GameWorld::CinemaLevel(kHooks));
    world.EnterLevel("Level_1");
    // A Ref turns false once its object is destroyed, so holding one from the first level shows
    // whether that very copy survives.
    const engine::Ref<FirebaseManager> firebase = FirebaseManager::instance;
    const engine::Ref<GameAnalyticsManager> consent = GameAnalyticsManager::instance;
    ASSERT_TRUE(firebase);
    ASSERT_TRUE(consent);

    world.EnterLevel("Level_2");
    // Gives the copies that came with Level_2 a further frame to be gone before they are counted.
    world.engine.Step();
    EXPECT_TRUE(firebase) << "the first copy survives the level change";
    EXPECT_EQ(FirebaseManager::instance.get(), firebase.get());
    EXPECT_EQ(GameAnalyticsManager::instance.get(), consent.get());
    EXPECT_EQ(engine::FindObjectsOfType<FirebaseManager>(true).size(), 1u);
    EXPECT_EQ(engine::FindObjectsOfType<GameAnalyticsManager>(true).size(), 1u);

    // The hooks send nothing.
    world.kit->ClearCalls();
    FirebaseManager& f = *firebase;
    f.Step(3);
    f.WatchInterstitial();
    f.WatchRewarded();
    f.EarnedRewards();
    f.InAppReviewPopedUp();
    f.FiveStar();
    consent->GameAnalyticsATTListenerAuthorized();
    EXPECT_TRUE(world.kit->CallsOf(engine::KitCallKind::LogEvent).empty());
}

TEST(HookObjects, CheaterStoresItsKeyOnceAndFlushesOnce) {
    GameWorld world;
    FirebaseManager& f = GameObject::Create("FirebaseManager").AddComponent<FirebaseManager>();
    f.Cheater();
    EXPECT_EQ(PlayerPrefs::GetInt("cheater", 0), 1);
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    // Leaves an unsaved change behind as a probe: a flush in the second call would write it out
    // and clear the flag.
    PlayerPrefs::SetInt("unrelated", 1);
    f.Cheater();
    EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "the second call does not flush";
    EXPECT_EQ(PlayerPrefs::GetInt("cheater", 0), 1);
}

class SmallComponents : public ::testing::Test {
protected:
    SmallComponents() {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::Debug::SetEcho(false);
    }
    ~SmallComponents() override {
        // Static state would carry over into the next test, for example a time scale of 0 after a
        // test that stopped early.
        engine::Time::timeScale = 1.0f;
        engine::Debug::SetEcho(true);
    }
    // Adding 0.5 rounds to the nearest frame, so a product just below a whole number does not lose
    // one: 1.9 s gives 114 frames.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::Engine engine;
};

TEST_F(SmallComponents, DestroyScriptRemovesItsObjectAfterItsTime) {
    struct Case {
        const char* name;
        float time;
    } cases[] = {{"0 s", 0.0f}, {"2 s", 2.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& go = GameObject::Create("Temporary");
        go.AddComponent<DestroyScript>().time = c.time;
        // Only observes the object. The plain reference must not be used once the object may have
        // been destroyed.
        const engine::Ref<GameObject> ref(go);
        engine.Step(); // first run
        if (c.time > 0.0f) {
            // For 2 s this checks at about 1.9 s and again at about 2.1 s. The 0 s case skips
            // both, as its object must be gone after the first step.
            RunSeconds(c.time - 0.1f);
            EXPECT_TRUE(ref) << "still there just before its time";
            RunSeconds(0.2f);
        }
        EXPECT_FALSE(ref);
    }
}

TEST_F(SmallComponents, ToggleActionsRelaysEveryEnableAndDisable) {
    GameObject& go = GameObject::Create("Toggled");
    ToggleActions& toggle = go.AddComponent<ToggleActions>();
    int enabled = 0, disabled = 0;
    toggle.OnObjectEnabled.AddListener([&] { ++enabled; });
    toggle.OnObjectDisabled.AddListener([&] { ++disabled; });
    // Both counters are still 0 after the first run; the loop relies on this when it expects 1 in
    // its first cycle.
    engine.Step();
    for (int cycle = 1; cycle <= 3; ++cycle) {
        go.SetActive(false);
        EXPECT_EQ(disabled, cycle);
        go.SetActive(true);
        EXPECT_EQ(enabled, cycle);
    }
    // Switching only the component counts like switching its object, so three cycles plus this one
    // make 4.
    toggle.SetEnabled(false);
    toggle.SetEnabled(true);
    EXPECT_EQ(disabled, 4);
    EXPECT_EQ(enabled, 4);
    // The counters live on this stack; the engine's tear-down disables the object later.
    toggle.OnObjectEnabled.RemoveAllListeners();
    toggle.OnObjectDisabled.RemoveAllListeners();
}

TEST_F(SmallComponents, PathAnimationScrollsItsOwnMaterialOnGameTime) {
    engine::Material shared("material/path_mat");
    GameObject& lineObject = GameObject::Create("Path");
    engine::LineRenderer& line = lineObject.AddComponent<engine::LineRenderer>();
    line.SetSharedMaterial(&shared);
    PathAnimation& scroll = lineObject.AddComponent<PathAnimation>();
    scroll.scrollSpeed = 0.5f;
    // A component without a line renderer has to run through all the following frames and keep
    // both references empty.
    GameObject::Create("NoLine").AddComponent<PathAnimation>();
    engine.Step();
    ASSERT_TRUE(scroll.lineMaterial);
    EXPECT_NE(scroll.lineMaterial.get(), &shared) << "the line takes its own copy";

    RunSeconds(2.0f);
    const float t = engine::Time::time;
    // The offset is game time multiplied by speed, not a running sum: at time 2 with speed 0.5 it
    // is 1.
    EXPECT_NEAR(scroll.lineMaterial->mainTextureOffset.x, t * 0.5f, 1e-4f);
    EXPECT_EQ(scroll.lineMaterial->mainTextureOffset.y, 0.0f);
    EXPECT_EQ(shared.mainTextureOffset.x, 0.0f) << "other lines keep theirs";

    // Game time stops while frames go on, so an offset driven by frames or real time would still
    // move.
    engine::Time::timeScale = 0.0f;
    const float paused = scroll.lineMaterial->mainTextureOffset.x;
    RunSeconds(1.0f);
    EXPECT_EQ(scroll.lineMaterial->mainTextureOffset.x, paused) << "stands still while game time stops";

    engine::Time::timeScale = 1.0f;
    // Because the offset is derived from total time, a new speed takes effect on the whole of it
    // at once: one step jumps to minus the current time.
    scroll.scrollSpeed = -1.0f;
    engine.Step();
    EXPECT_NEAR(scroll.lineMaterial->mainTextureOffset.x, -engine::Time::time, 1e-4f);

    PathAnimation& lonely = *GameObject::Find("NoLine")->GetComponent<PathAnimation>();
    EXPECT_FALSE(lonely.lineRenderer);
    EXPECT_FALSE(lonely.lineMaterial);
}

} // namespace
