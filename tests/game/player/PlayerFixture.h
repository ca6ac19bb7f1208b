#pragma once
// A small venue for the player's tests: a 20 x 20 floor (walkable to 9.7 from the centre, the
// mesh keeps 0.3 from its edge), a staff-only "NonPlayerWalkable" strip from x = 4 to 6, the
// shipped camera rig and player templates, and one physics step per frame.

#include "game/GameTypes.h"
#include "game/player/CameraControl.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMesh.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>

namespace playertest {

inline engine::EngineDef OneStepPerFrame() {
    engine::EngineDef def;
    def.fixedDeltaTime = 0.02f;
    def.frameDelta = 0.02f;
    return def;
}

class PlayerWorld {
public:
    static constexpr const char* kFloor = R"(
      {"id": "floor", "name": "Floor", "components": [
         {"type": "NavMeshFloor", "fields": {"size": [20, 0, 20]}},
         {"type": "BoxCollider", "fields": {"center": [0, -0.05, 0], "size": [20, 0.1, 20]}}]},
      {"id": "strip", "name": "StaffStrip", "transform": {"position": [5, 0, 0]}, "components": [
         {"type": "NavMeshFloor", "fields": {"size": [2, 0, 20], "area": "NonPlayerWalkable"}}]})";

    // `extraObjects` are appended to the object list (start them with a comma).
    explicit PlayerWorld(const std::string& extraObjects = "", bool withPlayer = true) {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        RegisterPlayerTypes();
        engine::Debug::SetEcho(false);
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        engine::NavMesh::ResetAreas();
        std::string objects = kFloor;
        objects += R"(, {"id": "rig", "template": "PlayerCamera"})";
        if (withPlayer) objects += R"(, {"id": "player", "template": "Player"})";
        objects += extraObjects;
        Load("{\"objects\": [" + objects + "]}");
        engine.Step(); // wake and first run
    }
    ~PlayerWorld() { engine::Debug::SetEcho(true); }

    void Load(const std::string& level) {
        std::string error;
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(level, "player fixture", error, &ids)) << error;
    }
    engine::GameObject& Object(const std::string& id) { return *ids.at(id); }
    template <class T> T& Get(const std::string& id) { return *Object(id).GetComponent<T>(); }

    PlayerController& player() { return *PlayerController::instance; }
    CameraControl& rig() { return *CameraControl::instance; }
    engine::Vector3 playerPos() { return player().transform().position(); }
    void RunSeconds(float seconds) { engine.RunFrames(static_cast<int>(seconds / 0.02f + 0.5f)); }

    engine::Engine engine{OneStepPerFrame()};
    std::unordered_map<std::string, engine::GameObject*> ids;
};

} // namespace playertest
