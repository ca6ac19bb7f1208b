/*
 * Builds the world that the debug menu tests run in: currency assets, a settings asset, two
 * console templates and three level files that share one set of menu objects. PrepareWorld must
 * run before a level is entered, since the level data refers to those assets and templates by
 * name. The fixture class does this in SetUp, and a test then calls Enter and works through Menu
 * and Label. The state shared between tests is static, so it is put back both before and after
 * each test.
 */
#pragma once
// Cinema levels with a wallet (green cash in Level_1, blue cash in Level_2, gems, coupons), the GUI
// hub and a debug menu wired to labels, buttons, three pages and two console templates.

#include "tests/game/state/EconomyFixture.h"
#include "tests/game/state/GameFixture.h"

#include "game/state/EconomicManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Find.h"
#include "platform/device/Application.h"
#include "platform/device/Haptics.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/present/Screen.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tools/debug/DebugLogConsole.h"
#include "tools/debug/DebugManager.h"
#include "tools/debug/DebugTypes.h"

#include <string>

namespace debugtest {

// Starts with a comma because it is spliced in behind other entries of an object list. Each "$ref"
// names an id from this same text, so renaming an object means changing both places. The label
// objects have an id and no name, and Label looks them up by that id. The menu panel starts
// inactive, which lets a test tell an opened menu from a closed one with Find.
inline const char* kMenuObjects = R"(,
  {"id": "wallet", "name": "Wallet", "components": [{"type": "CurrencyDataManager", "fields": {"currencyDatas": [
     {"$asset": "Currency_greenCash"}, {"$asset": "Currency_blueCash"}, {"$asset": "Currency_gems"}, {"$asset": "Currency_coupons"}]}}]},
  {"id": "hub", "name": "GUI", "components": [{"type": "GUIManager"}]},
  {"id": "cash", "components": [{"type": "Text"}]},
  {"id": "crystals", "components": [{"type": "Text"}]},
  {"id": "economy", "components": [{"type": "Text"}]},
  {"id": "coupons", "components": [{"type": "Text"}]},
  {"id": "timeScale", "components": [{"type": "Text"}]},
  {"id": "lastTask", "components": [{"type": "Text"}]},
  {"id": "taskField", "components": [{"type": "Text"}]},
  {"id": "menu", "name": "DebugMenu", "active": false},
  {"id": "menuBtn", "components": [{"type": "Button", "fields": {"onClick": [
     {"target": "debug", "component": "DebugManager", "method": "OpenDebugUI"}]}}]},
  {"id": "endBtn", "components": [{"type": "Button"}]},
  {"id": "hiddenBtn", "components": [{"type": "Button"}]},
  {"id": "page0"}, {"id": "page1"}, {"id": "page2"},
  {"id": "debug", "name": "Debug", "components": [{"type": "DebugManager", "fields": {
     "_consoleSettings": {"$asset": "DebugSettings"},
     "cashText": {"$ref": "cash"}, "crystalsText": {"$ref": "crystals"}, "economyText": {"$ref": "economy"},
     "couponsText": {"$ref": "coupons"}, "timeScaleText": {"$ref": "timeScale"}, "LastTaskNumberText": {"$ref": "lastTask"},
     "taskNumberInputField": {"$ref": "taskField"}, "debugMenuUI": {"$ref": "menu"}, "debugMenuBtn": {"$ref": "menuBtn"},
     "endLevelBtn": {"$ref": "endBtn"}, "runHiddenObjects": {"$ref": "hiddenBtn"},
     "pages": [{"$ref": "page0"}, {"$ref": "page1"}, {"$ref": "page2"}],
     "logConsole": {"$template": "DevConsole"}, "logConsoleUsersTemplate": {"$template": "TesterConsole"},
     "userDebugStatus": "UserDebugStatus"}}]})";

// These values outlive a world, so a test that leaves, say, a time scale of 10 or the editor flag
// set would change the next one.
inline void ResetStatics() {
    economytest::ResetWalletStatics();
    PrestigeLevelManager::prestigeLevel = 0;
    engine::Time::timeScale = 1.0f;
    engine::Application::isEditor = false;
    engine::Haptics::Reset();
    engine::Screen::Reset();
}

// Assets, templates and level files for a world; the settings asset's switches as given.
inline void PrepareWorld(gametest::GameWorld& world, const std::string& settingsFields = "") {
    // Comes first because the assets, templates and levels below name their component and asset
    // types as text.
    RegisterDebugTypes();
    ResetStatics();
    using gametest::GameWorld;
    // The tests calculate with these start amounts: 100 blue cash plus a credit of 10000 is the
    // 10100 they expect. Each currency has its own save key, so a test can store a balance under
    // it before entering a level.
    GameWorld::LoadAsset(
        R"({"type": "CurrencyData", "name": "Currency_greenCash", "fields": {"type": "greenCash",
        "IsCashCurrency": true, "_currencyCategory": "soft", "savePref": "d_green", "startAmount": 50}})");
    GameWorld::LoadAsset(
        R"({"type": "CurrencyData", "name": "Currency_blueCash", "fields": {"type": "blueCash",
        "IsCashCurrency": true, "_currencyCategory": "soft", "savePref": "d_blue", "startAmount": 100}})");
    GameWorld::LoadAsset(R"({"type": "CurrencyData", "name": "Currency_gems", "fields": {"type": "gems",
        "_currencyCategory": "hard", "savePref": "d_gems", "startAmount": 1}})");
    GameWorld::LoadAsset(R"({"type": "CurrencyData", "name": "Currency_coupons", "fields": {"type": "coupons",
        "_currencyCategory": "hard", "savePref": "d_coupons", "startAmount": 3}})");
    // The argument is pasted between the braces, so it must be bare JSON members without outer
    // braces. Empty text leaves every switch at its default.
    GameWorld::LoadAsset(R"({"type": "DebugConsoleSO", "name": "DebugSettings", "fields": {)" +
                         settingsFields + "}}");
    std::string error;
    for (const char* name : {"DevConsole", "TesterConsole"}) {
        EXPECT_TRUE(
            engine::TemplateLibrary::AddFromText(name,
                                                 std::string(R"({"objects": [{"id": "c", "name": ")") + name +
                                                     R"(", "components": [{"type": "DebugLogConsole"}]}]})",
                                                 error))
            << error;
    }
    for (const char* level : {"Level_1", "Level_2", "Level_3"})
        world.WriteLevel(level, gametest::GameWorld::CinemaLevel(kMenuObjects));
}

// Reads the instance anew on each call, so it follows a level change. It needs an entered level,
// because the pointer is dereferenced unchecked.
inline DebugManager& Menu() {
    return *DebugManager::instance;
}

// A missing object or component gives a marker text instead of a crash, so the comparison in the
// test fails and names the label.
inline std::string Label(const char* id) {
    engine::GameObject* object = engine::GameObject::Find(id);
    engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<no label " + std::string(id) + ">";
}

inline int LiveConsoles() {
    return static_cast<int>(engine::FindObjectsOfType<Other::VelmoraDebug::DebugLogConsole>().size());
}

class DebugMenuTest : public ::testing::Test {
protected:
    void SetUp() override { PrepareWorld(world); }
    void TearDown() override {
        ResetStatics();
        // Templates are held statically too and would otherwise still be there for the next test.
        engine::TemplateLibrary::Clear();
    }

    // Enters a cinema, past its load, with haptics on.
    void Enter(const std::string& level) {
        world.EnterLevel(level);
        ASSERT_TRUE(DebugManager::instance) << "the level's menu published itself";
        // The balance tests count pulses, so this must be on before they press a button.
        GUIManager::instance->hapticOn = true;
    }

    gametest::GameWorld world;
};

} // namespace debugtest
