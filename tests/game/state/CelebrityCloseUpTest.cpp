/*
 * Checks that an arriving celebrity switches a close-up camera on for a set time, once per stored
 * preference key. Each case builds a CloseUpWorld, lets a celebrity object arrive and then steps
 * the engine, reading the result from whether the camera's object is active. The preference store
 * is reached through static calls, so the world empties it first and a case stores its key only
 * after the world is built.
 */
#include "game/GameTypes.h"
#include "game/state/ShowCelebrity.h"
#include "game/state/ShowCelebrityFace.h"
#include "game/venue/CelebrityAI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/VirtualCamera.h"

#include <gtest/gtest.h>

#include <memory>

using engine::GameObject;
using engine::PlayerPrefs;

namespace {

constexpr float kShowSeconds = 3.0f;
const char* kKey = "celebrity_closeup_1";

// A level with (or without) the close-up and its switched-off camera.
class CloseUpWorld {
public:
    explicit CloseUpWorld(bool withCloseUp) {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::Debug::SetEcho(false);
        PlayerPrefs::OpenInMemory();
        PlayerPrefs::DeleteAll();
        GameObject& cameraObject = GameObject::Create("CloseUpCamera");
        camera = &cameraObject.AddComponent<engine::VirtualCamera>();
        cameraObject.SetActive(false);
        if (withCloseUp) {
            face = &GameObject::Create("CloseUp").AddComponent<ShowCelebrityFace>();
            face->myVirtualCamera = camera;
            face->timeToShowCelebrity = kShowSeconds;
        }
        // Runs a first frame with the camera off and the close-up in place, before a celebrity
        // exists.
        engine.Step();
    }
    ~CloseUpWorld() { engine::Debug::SetEcho(true); }

    // A celebrity arriving: its object runs ShowCelebrity (and so the focus) on the next frame.
    GameObject& Arrive(bool active = true) {
        GameObject& go = GameObject::Create("Celebrity");
        go.AddComponent<CelebrityAI>();
        go.AddComponent<ShowCelebrity>().key = kKey;
        // Set before the step, so an inactive celebrity goes through that frame without starting
        // its focus.
        go.SetActive(active);
        engine.Step();
        return go;
    }
    bool CameraOn() const { return camera->gameObject().activeSelf(); }
    // Counts 60 frames to the second. Adding 0.5 before the cast rounds to the nearest frame: 2.9
    // s gives 174 and 0.2 s gives 12, even when the float product falls just under the whole
    // number.
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds * 60.0f + 0.5f)); }

    // Declared first, so it exists before the constructor body creates objects. The two pointers
    // below do not own their components, and face stays null in a world without a close-up.
    engine::Engine engine;
    engine::VirtualCamera* camera = nullptr;
    ShowCelebrityFace* face = nullptr;
};

struct CloseUpCase {
    const char* name;
    bool withCloseUp;
    bool keyStored;
    bool summoned; // the venue deletes the key and starts the focus again
    bool shown;
};

TEST(CelebrityCloseUp, ShowsOncePerKeyForItsTimeAndStoresTheKeyEvenWithoutACloseUp) {
    const CloseUpCase cases[] = {
        {"fresh key", true, false, false, true},
        {"stored key", true, true, false, false},
        {"key deleted by a summon", true, true, true, true},
        {"no close-up in the level", false, false, false, false},
    };
    for (const CloseUpCase& c : cases) {
        SCOPED_TRACE(c.name);
        CloseUpWorld world(c.withCloseUp);
        if (c.keyStored) PlayerPrefs::SetInt(kKey, 1);
        GameObject& celebrity = world.Arrive();
        // The arrival above found the stored key and showed nothing, so only this second focus can
        // turn the camera on.
        if (c.summoned) {
            PlayerPrefs::DeleteKey(kKey);
            celebrity.GetComponent<ShowCelebrity>()->StartFocus();
        }
        EXPECT_EQ(world.CameraOn(), c.shown);
        if (c.shown) {
            EXPECT_EQ(world.camera->lookAt.get(), &celebrity.transform());
            EXPECT_EQ(world.camera->follow.get(), &celebrity.transform());
        }
        EXPECT_EQ(PlayerPrefs::GetInt(kKey, 0), 1);
        EXPECT_TRUE(PlayerPrefs::HasUnsavedChanges()) << "the key is not flushed";

        // Brackets the 3 s limit: still on at 2.9 s, off at 3.1 s.
        world.RunSeconds(kShowSeconds - 0.1f);
        EXPECT_EQ(world.CameraOn(), c.shown);
        world.RunSeconds(0.2f);
        EXPECT_FALSE(world.CameraOn());

        // A later arrival with the same key shows nothing.
        world.Arrive();
        EXPECT_FALSE(world.CameraOn());
    }
}

TEST(CelebrityCloseUp, WithoutAnActiveCelebrityTheCameraStaysOff) {
    CloseUpWorld world(true);
    world.Arrive(false);
    world.face->StartShowingCelebrity();
    EXPECT_FALSE(world.CameraOn());
    EXPECT_FALSE(world.face->myCelebrity);
    world.RunSeconds(kShowSeconds + 0.2f);
    EXPECT_FALSE(world.CameraOn());
}

TEST(CelebrityCloseUp, ASecondStartLastsItsOwnTime) {
    CloseUpWorld world(true);
    world.Arrive();
    world.RunSeconds(1.0f);
    world.face->StartShowingCelebrity();
    // The first close-up would end at 3.0 s and the second, started at 1.0 s, at 4.0 s. This stops
    // at 3.8 s, between the two, and the later 0.4 s reaches 4.2 s.
    world.RunSeconds(kShowSeconds - 0.2f); // the first close-up's time is over
    EXPECT_TRUE(world.CameraOn()) << "the first sequence must not cut the second close-up short";
    world.RunSeconds(0.4f);
    EXPECT_FALSE(world.CameraOn());
}

} // namespace
