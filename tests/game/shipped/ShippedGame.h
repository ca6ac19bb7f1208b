#pragma once
// Boots the shipped data the way `cinema` does (real levels, assets, templates and the local kit),
// with the save and logs in a fresh temporary folder.

#include "game/GameTypes.h"
#include "game/player/StartSkinSelector.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/kit/LocalKit.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace shippedtest {

class ShippedGame {
public:
    // An unnamed game plays on a save of its own; games of one name share theirs.
    explicit ShippedGame(const std::string& saveName = "") {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("cinema-shipped-" + std::to_string(::getpid()));
        // Process ids come round again: an earlier run's saves must not open in this one. Games of
        // this run that share a save name still meet their saves.
        static const bool cleared = [&folder] {
            std::error_code error;
            std::filesystem::remove_all(folder, error);
            return true;
        }();
        (void)cleared;
        // A shared default save would carry one test's progress into the next test of the process.
        static int unnamed = 0;
        save = folder / (saveName.empty() ? "run-" + std::to_string(++unnamed) : saveName);
        std::filesystem::create_directories(save);
        // The shipped calendar's events follow the date: a test that sets no date of its own plays
        // on a fixed one outside every season, so its screens do not change with the day it runs.
        if (!engine::Clock::IsFixed()) {
            engine::Clock::SetFixed(
                *engine::DateTime::FromParts(2026, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
            pinnedClock_ = true;
        }
        // Visitors' looks, spawns and offers draw from the engine's generator: seeded as a headless
        // run is, so a failing case fails the same way on every run.
        engine::Random::Seed(1);
        engine::Debug::SetEcho(false);
        engine::Files::SetDataPath(engine::Files::FindDataPath(std::nullopt));
        engine::Files::SetPersistentDataPath(save.string());
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::PlayerPrefs::Open((save / "prefs.db").string());
        engine::PublisherKit::SetInstance(engine::LocalKit::FromDataFolder());
        const std::string data = engine::Files::DataPath();
        // Templates first: assets (a cinema's preview) hold template objects, which a later
        // clear would take from them.
        engine::TemplateLibrary::Clear();
        engine::TemplateLibrary::SetFolder(data + "/templates");
        engine::AssetDatabase::LoadFolder(data + "/assets");
        engine::SceneManager::LoadBuildList(data + "/levels");
        engine::SceneManager::LoadScene(0);
    }
    ~ShippedGame() {
        engine.Quit();
        engine::PlayerPrefs::Close();
        engine::PublisherKit::SetInstance(nullptr);
        engine::Debug::SetEcho(true);
        if (pinnedClock_) engine::Clock::UseSystem();
    }
    // Runs until the first cinema has loaded its saved state. A new game's body choice is put
    // away unanswered (the body offered stays, the camera stays on the player) unless
    // `skipFirstRunChoice` is off.
    void EnterFirstCinema() {
        engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Level_1"; }, 60 * 8);
        engine.RunRealSeconds(1.0f);
        if (!skipFirstRunChoice) return;
        if (StartSkinSelector* choice = engine::FindObjectOfType<StartSkinSelector>())
            if (choice->selectSkinPanel) choice->selectSkinPanel->SetActive(false);
    }

    bool skipFirstRunChoice = true;

    // The first object of that name, inactive ones included; null when there is none.
    static engine::GameObject* Find(const std::string& name) {
        for (const auto& object : engine::Engine::Current().world().objects())
            if (object->name() == name && !object->destroyRequested()) return object.get();
        return nullptr;
    }
    // A pointer click at the middle of the named screen element, then `seconds` of real time.
    void Click(const std::string& name, float seconds = 0.5f) {
        engine::GameObject* object = Find(name);
        ASSERT_NE(object, nullptr) << name;
        auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform());
        ASSERT_NE(rect, nullptr) << name;
        engine::EventSystem::Of().Click(rect->ScreenRect().center());
        engine.RunRealSeconds(seconds);
    }
    // A new game opens with a cut-scene over every screen: waits for it (a save that has seen it
    // shows none) and presses its skip button.
    void SkipIntro() {
        const bool shown = engine.RunUntil(
            [] {
                const engine::GameObject* intro = Find("IntroTimeline");
                return intro && intro->activeSelf();
            },
            60 * 6);
        if (shown) Click("IntroSkipButton");
    }
    // Past the cut-scene, unlocks the shop as a first broke step on a zone does, then opens it
    // with its button.
    void OpenShop() {
        SkipIntro();
        engine::PlayerPrefs::SetInt(ShopUIManager::EnabledShopButtonKey, 1);
        ASSERT_TRUE(ShopUIManager::instance);
        ShopUIManager::instance->CheckToOpenShop();
        Click("ShopButton");
        ASSERT_TRUE(ShopUIManager::instance->shopUIHolder->activeSelf());
    }
    // The player scrolls the open shop to its last block (the packs).
    void ScrollShopToEnd() {
        ShopUIManager::instance->shopScrollRect->SetVerticalNormalizedPosition(0.0f);
        engine.RunRealSeconds(0.2f);
    }

    engine::Engine engine;
    std::filesystem::path save;

private:
    bool pinnedClock_ = false;
};

// The first active object of that name; null when none is active.
inline engine::GameObject* FindActive(const std::string& name) {
    for (const auto& go : engine::Engine::Current().world().objects())
        if (go->name() == name && go->activeInHierarchy()) return go.get();
    return nullptr;
}

// A pointer click at the middle of the named active screen element; false when there is none.
inline bool ClickActive(const std::string& name) {
    engine::GameObject* button = FindActive(name);
    if (!button) return false;
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    if (!rect) return false;
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
    return true;
}

} // namespace shippedtest
