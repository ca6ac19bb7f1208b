// The game pause: time, master volume and walking agents, for pauses that are not counted and a
// resume that always acts.

#include "game/ui/GamePauseManager.h"
#include "game/ui/ScreensTypes.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavigationTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/AudioListener.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using engine::NavMeshAgent;
using engine::Vector3;

// The five agents cover the states a pause has to tell apart: walking, already stopped, without a
// destination, off the mesh and disabled. The sound setting starts out absent, and tests that need
// it write it themselves.
class GamePause : public ::testing::Test {
protected:
    void SetUp() override {
        // Types are registered and the shared navigation areas reset before any object is created.
        // The in-memory preferences keep the tests away from stored settings.
        engine::RegisterPlatformTypes();
        engine::RegisterNavigationTypes();
        RegisterScreensTypes();
        engine::NavMesh::ResetAreas();
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();

        engine::GameObject& floor = engine::GameObject::Create("Floor");
        // The floor spans 20 units on x and z around the origin, so coordinates up to 6 are on it
        // and the agent at 60 is far outside.
        floor.AddComponent<engine::NavMeshFloor>().size = Vector3(20, 0, 20);
        walker = &Agent({-6, 0, 0});
        stoppedElsewhere = &Agent({-6, 0, 4});
        idle = &Agent({6, 0, 6});
        offMesh = &Agent({60, 0, 60});
        disabled = &Agent({0, 0, -6});
        disabled->SetEnabled(false);
        pause = &engine::GameObject::Create("Pause").AddComponent<GamePauseManager>();
        // The agents need these frames to be placed on the mesh; the checks and SetDestination
        // calls below depend on it.
        Frames(2);
        ASSERT_TRUE(walker->isOnNavMesh());
        ASSERT_FALSE(offMesh->isOnNavMesh());
        ASSERT_TRUE(walker->SetDestination({6, 0, 0}));
        ASSERT_TRUE(stoppedElsewhere->SetDestination({6, 0, 4}));
        stoppedElsewhere->SetIsStopped(true); // stopped by other code before any pause
        // Ten more frames get the walker under way, so a pause interrupts real movement.
        Frames(10);
    }
    // The areas are static state that outlives the fixture, so they are reset again for whichever
    // test runs next.
    void TearDown() override { engine::NavMesh::ResetAreas(); }

    static NavMeshAgent& Agent(const Vector3& position) {
        engine::GameObject& go = engine::GameObject::Create("Agent");
        go.transform().SetPosition(position);
        return go.AddComponent<NavMeshAgent>();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine.Step(1 / 60.f);
    }

    // The engine is constructed before SetUp creates any object. The pointers below do not own
    // what they point to.
    engine::Engine engine;
    GamePauseManager* pause = nullptr;
    NavMeshAgent* walker = nullptr;
    NavMeshAgent* stoppedElsewhere = nullptr;
    NavMeshAgent* idle = nullptr;
    NavMeshAgent* offMesh = nullptr;
    NavMeshAgent* disabled = nullptr;
};

// The agent stopped by other code must still be stopped here: creating the manager must not act
// like a resume.
TEST_F(GamePause, StartsRunningAndTouchesNothingWhenCreated) {
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(walker->isStopped());
    EXPECT_TRUE(stoppedElsewhere->isStopped());
}

TEST_F(GamePause, PauseTwiceThenResumeOnceRunsTheGameAgain) {
    engine::PlayerPrefs::SetInt(GamePauseManager::SOUND_PREF, 1);
    // The volume of 0.4 differs from both 0 and 1, so restoring the old volume could not be
    // mistaken for applying the setting.
    engine::AudioListener::SetVolume(0.4f);
    pause->PauseGame();
    EXPECT_TRUE(pause->IsPaused());
    EXPECT_EQ(engine::Time::timeScale, 0.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 0.0f);
    EXPECT_TRUE(walker->isStopped());
    EXPECT_TRUE(idle->isStopped());
    EXPECT_FALSE(offMesh->isStopped()) << "an agent off the mesh is skipped";
    EXPECT_FALSE(disabled->isStopped()) << "a disabled agent is skipped";

    const Vector3 frozen = walker->transform().position();
    const float gameTime = engine::Time::time;
    // The second pause is deliberately left without its own resume: a counting implementation
    // would still be paused after the single ResumeGame below.
    pause->PauseGame();
    Frames(30);
    EXPECT_EQ(walker->transform().position(), frozen);
    EXPECT_EQ(engine::Time::time, gameTime);
    EXPECT_TRUE(walker->hasPath()) << "a stopped agent keeps its path";

    pause->ResumeGame();
    EXPECT_FALSE(pause->IsPaused());
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_EQ(engine::AudioListener::volume(), 1.0f)
        << "the setting decides, not the volume before the pause";
    EXPECT_FALSE(walker->isStopped());
    EXPECT_FALSE(stoppedElsewhere->isStopped()) << "every agent on the mesh is released";
    // The walker still has its path, so releasing it is enough to make x grow again on its way
    // from -6 to 6, with no new destination.
    Frames(30);
    EXPECT_GT(engine::Time::time, gameTime);
    EXPECT_GT(walker->transform().position().x, frozen.x);
}

TEST_F(GamePause, ResumeTakesTheVolumeFromTheSoundSetting) {
    struct Case {
        std::optional<int> sound;
        float volumeAfterResume;
    };
    // Of these values, 1 alone brings the sound back. With no setting, resume leaves the volume as
    // it is, which here is the 0 set by the pause; 7 shows that other non-zero numbers do not
    // count as on.
    const Case cases[] = {{std::nullopt, 0.0f}, {0, 0.0f}, {1, 1.0f}, {7, 0.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sound ? std::to_string(*c.sound) : "absent");
        engine::PlayerPrefs::DeleteAll();
        if (c.sound) engine::PlayerPrefs::SetInt(GamePauseManager::SOUND_PREF, *c.sound);
        // Full volume before each pause means that a final 0 comes from the pause or resume, not
        // from the previous case.
        engine::AudioListener::SetVolume(1.0f);
        pause->PauseGame();
        pause->ResumeGame();
        EXPECT_EQ(engine::AudioListener::volume(), c.volumeAfterResume);
    }
}

TEST_F(GamePause, ResumeWithoutPauseStillResetsTimeAndReleasesAgents) {
    // Resume sets the scale to 1 outright, so a speed-up of 3 is lost even though no pause came
    // before it.
    engine::Time::timeScale = 3.0f; // a developer speed-up
    engine::AudioListener::SetVolume(0.5f);
    pause->ResumeGame();
    EXPECT_EQ(engine::Time::timeScale, 1.0f);
    EXPECT_FALSE(stoppedElsewhere->isStopped());
    EXPECT_EQ(engine::AudioListener::volume(), 0.5f) << "no sound setting: the volume is left alone";
}

// A second manager can be created, but it must not take over the static instance that other code
// pauses through.
TEST_F(GamePause, TheFirstManagerOfTheLevelIsTheInstance) {
    GamePauseManager& second = engine::GameObject::Create("Pause2").AddComponent<GamePauseManager>();
    EXPECT_EQ(GamePauseManager::instance.get(), pause);
    EXPECT_NE(&second, pause);
}

} // namespace
