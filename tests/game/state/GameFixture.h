/*
 * Sets up the world that save, scene and cut-scene tests run in. The GameWorld constructor
 * registers the types, opens the preferences, installs the kit and writes assets and level files;
 * EnterLevel then loads one of those files through the scene manager. TestSavable is the probe
 * inside the levels: it registers itself with the save system and counts how often it is saved and
 * loaded. The registry, preferences, kit and asset database are static, so the constructor sets
 * them up again for each world.
 */
#pragma once
// A small game world for tests: the engine, the game's types, an in-memory (or file) preference
// store, a scripted publisher kit, three cinema records and level files written to a temp folder.

#include "game/GameTypes.h"
#include "game/state/ISavable.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/kit/PublisherKit.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TypeRegistry.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

namespace gametest {

// A savable part with one number under "TestPart_<name><suffix>".
class TestSavable : public engine::Behaviour, public ISavable {
public:
    int32_t value = 0;
    int loads = 0;
    int saves = 0;
    // Registers when the object starts. An object that is switched off does not get here, which is
    // why the level text lists the sleeper under inactiveSavables.
    void Start() override { AddToSavables(); }
    void AddToSavables() override {
        if (SaveLoadSystem::instance) SaveLoadSystem::instance->AddToSavables(*this);
    }
    // The scene's ID is part of the key, so parts with the same name in two levels keep separate
    // values.
    std::string Key() const { return "TestPart_" + gameObject().name() + SaveLoadSystem::GetSceneID(); }
    void Save() override {
        ++saves;
        engine::PlayerPrefs::SetInt(Key(), value);
    }
    void Load() override {
        ++loads;
        value = engine::PlayerPrefs::GetInt(Key(), 0);
    }
    // Clears both the number in memory and the stored one, so a later Load gives 0. The two
    // counters are left as they are.
    void ResetSave() override {
        value = 0;
        engine::PlayerPrefs::DeleteKey(Key());
    }
};

// Has to run before a level is loaded, since level texts name components, TestSavable included, by
// their registered type names.
inline void RegisterAll() {
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::TypeRegistry::Component<TestSavable>("TestSavable").Field("value", &TestSavable::value);
}

class GameWorld {
public:
    explicit GameWorld(const std::string& prefsFile = "") {
        RegisterAll();
        engine::Debug::SetEcho(false);
        // An empty name gives a clean store in memory. A named file is opened without being
        // cleared, so a second world can read what an earlier one saved.
        if (prefsFile.empty()) {
            engine::PlayerPrefs::OpenInMemory();
            engine::PlayerPrefs::DeleteAll();
        } else {
            engine::PlayerPrefs::Open(prefsFile);
        }
        auto scripted = std::make_unique<engine::ScriptedKit>();
        // Ownership moves to PublisherKit on the next line. This plain pointer lets tests script
        // the kit and read its calls, as long as that instance stays installed.
        kit = scripted.get();
        engine::PublisherKit::SetInstance(std::move(scripted));
        // Named after the process, so worlds in the same process use the same folder, and the
        // destructor of one removes it.
        dir = std::filesystem::temp_directory_path() / ("cinema-game-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        engine::AssetDatabase::Clear();
        LoadAsset(
            R"({"type": "RemoteControlParameters", "name": "RemoteControlParameters", "fields": {"LevelsPriority": [0, 50, 80]}})");
        const char* cash[] = {"greenCash", "blueCash", "pinkCash"};
        const int range[][2] = {{1, 24}, {24, 45}, {45, 77}};
        // Builds one record per cinema. With i = 1 the result is Scene_2 for Level_2, paid in
        // blueCash, with tasks 24 to 45. Neighbouring ranges share their border number.
        for (int i = 0; i < 3; ++i) {
            std::string n = std::to_string(i + 1);
            LoadAsset(R"({"type": "SceneData", "name": "Scene_)" + n +
                      R"(", "fields": {"sceneName": "Level_)" + n + R"(", "description": "Cinema )" + n +
                      R"(", "sceneCash": ")" + cash[i] + R"(", "minTaskNumber": )" +
                      std::to_string(range[i][0]) + R"(, "maxTaskNumber": )" + std::to_string(range[i][1]) +
                      "}}");
        }
        LoadAsset(
            R"({"type": "SceneData", "name": "Scene_Festival", "fields": {"sceneName": "Festival", "IsEventScene": true, "sceneCash": "FilmFestivalCash"}})");
        // Refers to RemoteControlParameters by name, which was loaded above.
        LoadAsset(R"({"type": "RemoteScriptableObjectsConfig", "name": "RemoteConfig", "fields": {
            "remotelyControlledScriptableObjects": [{"$asset": "RemoteControlParameters"}]}})");
        WriteLevel("Boot", R"({"objects": [{"id": "boot", "components": [{"type": "ScenesInit"}]},
            {"id": "remote", "components": [{"type": "RemoteScriptableObjectsController", "fields": {"_config": {"$asset": "RemoteConfig"}}}]}]})");
        for (const char* level : {"Level_1", "Level_2", "Level_3", "Festival"})
            WriteLevel(level, CinemaLevel());
        // The list order sets the build positions: Boot is first, then the three cinemas, then the
        // event level.
        engine::SceneManager::SetBuildList({"Boot", "Level_1", "Level_2", "Level_3", "Festival"},
                                           dir.string());
    }
    ~GameWorld() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
        engine::Debug::SetEcho(true);
    }

    static void LoadAsset(const std::string& text) {
        engine::AssetDatabase::LoadFromText(text, "test asset");
    }

    // A cinema level with the save cycle, the scene records and two savable parts.
    static std::string CinemaLevel(const std::string& extraObjects = "") {
        // The extra text goes straight after the last object, so it must be empty or begin with a
        // comma.
        return R"({"objects": [
          {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
             "remoteControlParameters": {"$asset": "RemoteControlParameters"},
             "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
             "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
          {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem", "fields": {"inactiveSavables": [{"$ref": "sleeper"}]}}]},
          {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager"}]},
          {"id": "partA", "name": "PartA", "components": [{"type": "TestSavable"}]},
          {"id": "partB", "name": "PartB", "components": [{"type": "TestSavable"}]},
          {"id": "sleeper", "name": "Sleeper", "active": false, "components": [{"type": "TestSavable"}]})" +
               extraObjects + "]}";
    }

    void WriteLevel(const std::string& name, const std::string& text) const {
        // Overwrites a file of the same name. A test can replace a level this way before entering
        // it.
        std::ofstream(dir / (name + ".json")) << text;
    }

    // Loads a level by name and steps past the 0.5 s load wait.
    void EnterLevel(const std::string& name) {
        engine::SceneManager::LoadScene(name);
        // One frame lets the requested load begin. The 0.7 s of real time that follows leaves a
        // margin over the wait.
        engine.Step(1 / 60.f);
        engine.RunRealSeconds(0.7f);
    }

    engine::Engine engine;
    engine::ScriptedKit* kit = nullptr;
    std::filesystem::path dir;
};

} // namespace gametest
