/*
 * Gives each window test a fresh engine, registered component types and, on request, a populated
 * world to draw and click. SetUp prepares everything up to an empty engine; a test then calls
 * LoadLevel, which builds the objects from the JSON text and keeps pointers to the moving ones.
 * Mover and AppEvents are probes: they turn frames, game time and application events into plain
 * values a test can compare. TearDown drops the world before it closes the preferences.
 */
#pragma once
// A small level for the window tests: a floor, a walking character, a crate flying across, a
// solid box, a trigger, a guide line, and a screen with a button, a slider, a pictured panel and a
// panel whose picture is missing. Skips the test when no display can be opened.

#include "platform/core/Component.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputTypes.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/PresentationTypes.h"
#include "platform/present/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiTypes.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace windowtest {

// Counts frames and walks its object along +x at 1 m/s of game time.
class Mover : public engine::Behaviour {
public:
    int updates = 0;
    int fixedUpdates = 0;
    void Update() override {
        ++updates;
        // Adding up every deltaTime makes the position depend on the timing of each frame, so two
        // runs match exactly only if their frames did. World space keeps the path on +x even if
        // the object is turned.
        transform().Translate(engine::Vector3(engine::Time::deltaTime, 0.0f, 0.0f), engine::Space::World);
    }
    void FixedUpdate() override { ++fixedUpdates; }
};

// Records the application events it receives, in order.
class AppEvents : public engine::Behaviour {
public:
    // Grows for the object's whole life; a test clears it after the new window's own focus events
    // have settled.
    std::vector<std::string> seen;
    void OnApplicationFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { seen.push_back("quit"); }
};

// Tests sample fixed pixels, so positions and sizes here are tied to them. In a 640 x 360 window
// the button covers x 20 to 180 and y 20 to 80 from the top left, which holds the sampled pixel
// (25, 50). The label and both pictures turn raycastTarget off, so presses pass through them: to
// the button under the label, to the joystick elsewhere.
inline const char* kLevel = R"({"objects": [
  {"id": "floor", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}}]},
  {"id": "walker", "name": "Walker", "tag": "Player", "transform": {"position": [-6, 0, -3]},
   "components": [{"type": "NavMeshAgent", "fields": {"speed": 2.5}}]},
  {"id": "carried", "name": "CarriedCup", "parent": "walker", "transform": {"position": [0, 1, 0]}},
  {"id": "crate", "name": "Crate", "transform": {"position": [-8, 3, 6]},
   "components": [{"type": "Rigidbody", "fields": {"useGravity": false, "velocity": [2, 0, 0]}}]},
  {"id": "box", "name": "Shelf", "transform": {"position": [4, 0.5, -6]},
   "components": [{"type": "BoxCollider", "fields": {"size": [3, 1, 1]}}, {"type": "MeshRenderer"}]},
  {"id": "zone", "name": "PayZone", "transform": {"position": [6, 0, 5]},
   "components": [{"type": "BoxCollider", "fields": {"size": [2, 1, 2], "isTrigger": true}}]},
  {"id": "path", "name": "Guide", "components": [{"type": "LineRenderer",
    "fields": {"positions": [[-8, 0, -8], [0, 0, -2], [8, 0, -8]], "startWidth": 0.2, "endWidth": 0.2}}]},
  {"id": "canvas", "name": "Hud", "transform": {"type": "RectTransform"},
   "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
  {"id": "button", "name": "PlayButton", "parent": "canvas",
   "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "anchorMax": [0, 1],
     "pivot": [0, 1], "anchoredPosition": [20, -20], "sizeDelta": [160, 60]}},
   "components": [{"type": "Image", "fields": {"color": [1, 0, 0, 1]}}, {"type": "Button"}]},
  {"id": "label", "name": "Label", "parent": "button",
   "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1],
     "sizeDelta": [0, 0]}},
   "components": [{"type": "Text", "fields": {"text": "<b>Play</b> <color=#ffff00>now</color>",
     "fontSize": 20, "alignment": "MiddleCenter", "raycastTarget": false}}]},
  {"id": "picture", "name": "Picture", "parent": "canvas",
   "transform": {"type": "RectTransform", "fields": {"anchorMin": [1, 1], "anchorMax": [1, 1],
     "pivot": [1, 1], "anchoredPosition": [-20, -20], "sizeDelta": [100, 100]}},
   "components": [{"type": "Image", "fields": {"sprite": "window_test_green", "raycastTarget": false}}]},
  {"id": "slider", "name": "Volume", "parent": "canvas",
   "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0],
     "pivot": [0, 0], "anchoredPosition": [20, 20], "sizeDelta": [200, 30]}},
   "components": [{"type": "Image", "fields": {"color": [0.3, 0.3, 0.3, 1]}},
     {"type": "Slider", "fields": {"maxValue": 10}}]},
  {"id": "missing", "name": "Missing", "parent": "canvas",
   "transform": {"type": "RectTransform", "fields": {"anchorMin": [1, 0], "anchorMax": [1, 0],
     "pivot": [1, 0], "anchoredPosition": [-20, 20], "sizeDelta": [120, 60]}},
   "components": [{"type": "Image", "fields": {"sprite": "no_such_sprite", "color": [0, 0, 1, 1],
     "raycastTarget": false}}]}
]})";

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string reason;
        // GTEST_SKIP returns from SetUp, so the test body does not run and engine_ stays null;
        // TearDown still runs.
        if (!engine::Window::DisplayAvailable(&reason)) GTEST_SKIP() << "no display: " << reason;
        engine_ = std::make_unique<engine::Engine>();
        engine::PlayerPrefs::OpenInMemory();
        // The level names its components by type string, so registration has to come before
        // LoadLevel. It outlasts the engine: tests that replace engine_ load the level again
        // without registering anew.
        engine::RegisterPlatformTypes();
        engine::RegisterNavigationTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterPresentationTypes();
        engine::RegisterUiTypes();
        engine::RegisterInputTypes();
    }

    void TearDown() override {
        // The engine goes first, so objects that end with it still find the preferences open.
        engine_.reset();
        engine::PlayerPrefs::Close();
    }

    // Loads the fixture level into the running engine and starts the walker towards +x.
    void LoadLevel() {
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(kLevel, "fixture", error)) << error;
        walker_ = engine::GameObject::Find("Walker");
        crate_ = engine::GameObject::Find("Crate");
        ASSERT_NE(walker_, nullptr);
        ASSERT_NE(crate_, nullptr);
        mover_ = &engine::GameObject::Create("Mover").AddComponent<Mover>();
        // This frame counts in Time::frameCount, so runs to be compared must both start from
        // LoadLevel.
        engine_->Step();
        // From (-6, 0, -3) this is about 13.4 m, over 5 s at 2.5 m/s, so the walker is still
        // moving throughout a short run.
        ASSERT_TRUE(walker_->GetComponent<engine::NavMeshAgent>()->SetDestination(engine::Vector3(6, 0, 3)));
    }

    // Looks the button up on each call, so it stays right after a reload; needs a loaded level.
    engine::Button& button() const {
        return *engine::GameObject::Find("PlayButton")->GetComponent<engine::Button>();
    }

    std::unique_ptr<engine::Engine> engine_;
    // These three are borrowed from the world, not owned. After a test replaces engine_ they are
    // stale until LoadLevel sets them again.
    engine::GameObject* walker_ = nullptr;
    engine::GameObject* crate_ = nullptr;
    Mover* mover_ = nullptr;
};

} // namespace windowtest
