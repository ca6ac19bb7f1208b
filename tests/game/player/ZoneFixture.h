#pragma once
// A cinema level for the building zones: the save cycle, the shipped currency records, a player
// standing still, the GUI hub with a main holder, a shop, the daily tracker, the collectibles
// pass manager, a task chain of two tasks (the second builds the zone "Hall"), a free zone "Bar",
// the upgrade menu with three screen cards, and extra objects a test adds.

#include "game/events/DailyEventTracker.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/BuildingZone.h"
#include "game/player/PlayerController.h"
#include "game/state/EconomicManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "tests/game/state/EconomyFixture.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace zonetest {

// The object of that name in the level, inactive ones included; null when there is none.
inline engine::GameObject* FindNamed(const std::string& name) {
    for (engine::Transform* t : engine::FindObjectsOfType<engine::Transform>(true))
        if (t->gameObject().name() == name) return &t->gameObject();
    return nullptr;
}

// One zone object. `fields` is JSON text of extra fields (start it with a comma).
inline std::string Zone(const std::string& id, int price, const std::string& fields = "",
                        const std::string& extra = "") {
    return R"(, {"id": ")" + id + R"(", "name": ")" + id +
           R"(", "components": [{"type": "BuildingZone", "fields": {
        "totalPrice": )" +
           std::to_string(price) + R"(, "transactionSource": "Screen1")" + fields + "}}]}" + extra;
}

// Three screen variations of one stage, each with its own shown object, disabling the others.
inline std::string ScreenStage() {
    return R"(, "UpgradeObjects": [{"variations": [
        {"variationData": {"$asset": "Var0"}, "objectsToEnable": [{"$ref": "look0"}], "objectsToDisable": [{"$ref": "look1"}, {"$ref": "look2"}]},
        {"variationData": {"$asset": "Var1"}, "objectsToEnable": [{"$ref": "look1"}], "objectsToDisable": [{"$ref": "look0"}, {"$ref": "look2"}]},
        {"variationData": {"$asset": "Var2"}, "objectsToEnable": [{"$ref": "look2"}], "objectsToDisable": [{"$ref": "look0"}, {"$ref": "look1"}]}]}])";
}

inline std::string Looks() {
    return R"(, {"id": "look0", "name": "Look0", "active": false}, {"id": "look1", "name": "Look1", "active": false},
              {"id": "look2", "name": "Look2", "active": false})";
}

inline std::string Card(int i) {
    const std::string n = std::to_string(i);
    return R"({"icon": {"$ref": "card)" + n + R"("}, "cashBonus": {"$ref": "card)" + n +
           R"("}, "selector": {"$ref": "sel)" + n + R"("}, "tutorialHand": {"$ref": "hand)" + n +
           R"("}, "gemsButton": {"$ref": "gems)" + n + R"("}})";
}

// The menu with three cards; card 2's gems button charges and then picks the premium screen.
inline std::string Menu() {
    std::string objects =
        R"(, {"id": "panel", "name": "Panel", "active": false, "components": [{"type": "CanvasGroup"}]})";
    for (int i = 0; i < 3; ++i) {
        const std::string n = std::to_string(i);
        objects += R"(, {"id": "card)" + n + R"(", "name": "Card)" + n +
                   R"(", "parent": "panel", "components": [{"type": "Image"}, {"type": "Text"}]},
          {"id": "sel)" +
                   n + R"(", "name": "Sel)" + n + R"(", "parent": "card)" + n + R"(", "active": false},
          {"id": "hand)" +
                   n + R"(", "name": "Hand)" + n + R"(", "parent": "card)" + n + R"(", "active": false},
          {"id": "gems)" +
                   n + R"(", "name": "Gems)" + n + R"(", "parent": "card)" + n +
                   R"(", "components": [{"type": "HardCurrencyButton"}]})";
    }
    objects += R"(, {"id": "menu", "name": "Menu", "components": [{"type": "BuildingVariationUI", "fields": {
        "buildingPanel": {"$ref": "panel"}, "screenPanelCanvasGroup": {"$ref": "panel"},
        "previews": [)" +
               Card(0) + ", " + Card(1) + ", " + Card(2) + "]}}]}";
    return objects;
}

class ZoneWorld {
public:
    // `zones` are the zone objects (and anything else) added to the level.
    explicit ZoneWorld(const std::string& zones) {
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        gametest::GameWorld::LoadAsset(
            R"({"type": "VariationData", "name": "Var0", "fields": {"icon": "v0", "cashBonus": 5, "starBonus": 1}})");
        gametest::GameWorld::LoadAsset(
            R"({"type": "VariationData", "name": "Var1", "fields": {"icon": "v1", "cashBonus": 7, "starBonus": 2}})");
        gametest::GameWorld::LoadAsset(
            R"({"type": "VariationData", "name": "Var2", "fields": {"icon": "v2", "cashBonus": 9, "starBonus": 3, "crystalsPrice": 12}})");
        ProgressManager::starsAmount = 0;
        ProgressManager::playerLevel = 1;
        ForgetZoneListeners();
        level = Level(zones);
        world.WriteLevel("Level_1", level);
    }
    ~ZoneWorld() {
        ForgetZoneListeners();
        economytest::ResetWalletStatics();
    }

    // The zone notices are static: a test's listener capturing its locals must not outlive it,
    // or the next test in the process that raises the notice calls into a dead stack frame.
    static void ForgetZoneListeners() {
        BuildingZone::OnShowFinishOffer.RemoveAllListeners();
        BuildingZone::OnShowGemsOpening.RemoveAllListeners();
        BuildingZone::OnHideGemsOpening.RemoveAllListeners();
    }

    // Task t1 builds the zone "Hall" when the level has one; its start unlocks the zone.
    static std::string HallWiring(const std::string& zones) {
        if (zones.find(R"("id": "Hall")") == std::string::npos) return "";
        return R"(, "buildingZone": {"$ref": "Hall"},
             "OnStartTask": [{"target": "Hall", "component": "BuildingZone", "method": "_UnlockBZ"}])";
    }

    static std::string Level(const std::string& zones) {
        return R"({"objects": [
          {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
             "remoteControlParameters": {"$asset": "RemoteControlParameters"},
             "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}]}}]},
          {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},
          {"id": "player", "name": "Player", "tag": "Player", "components": [{"type": "PlayerController"}]},
          {"id": "main", "name": "MainHolder", "transform": {"type": "RectTransform"}},
          {"id": "shopWindow", "name": "ShopWindow", "active": false},
          {"id": "gui", "name": "GUI", "components": [{"type": "GUIManager", "fields": {"shopUIHolder": {"$ref": "shopWindow"}}}]},
          {"id": "shop", "name": "Shop", "components": [{"type": "ShopUIManager", "fields": {"shopUIHolder": {"$ref": "shopWindow"}}}]},
          {"id": "daily", "name": "Daily", "components": [{"type": "DailyEventTracker"}]},
          {"id": "pass", "name": "Pass", "components": [{"type": "GC_Pass_Manager"}]},
          {"id": "bar", "name": "TaskBar"},
          {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager", "fields": {
             "tasksHolder": {"$ref": "holder"}, "taskHolder": {"$ref": "bar"}}}]},
          {"id": "holder", "name": "Holder"},
          {"id": "t0", "name": "t0", "parent": "holder", "active": false, "components": [{"type": "TaskScript", "fields": {
             "taskReward": 1, "amountToCompleteTask": 1, "taskString": "t0"}}]},
          {"id": "t1", "name": "t1", "parent": "holder", "active": false, "components": [{"type": "TaskScript", "fields": {
             "taskReward": 2, "amountToCompleteTask": 1, "taskString": "t1")" +
               HallWiring(zones) + R"(}}]})" + economytest::CurrencyManagerObject() + zones + "]}";
    }

    void Enter() {
        engine::LogCapture log;
        world.EnterLevel("Level_1");
        for (const engine::LogEntry& entry : log.Entries())
            if (entry.type == engine::LogType::Error) ADD_FAILURE() << "level start: " << entry.text;
        // The main widgets of the GUI hub.
        if (GUIManager* gui = GUIManager::instance.get()) {
            engine::GameObject* main = engine::GameObject::Find("MainHolder");
            if (main) gui->guiHolder = main->GetComponent<engine::RectTransform>();
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world.engine.Step(1 / 60.f);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    BuildingZone& Zone(const std::string& name) const {
        engine::GameObject* object = engine::GameObject::Find(name);
        if (!object) {
            for (BuildingZone* z : engine::FindObjectsOfType<BuildingZone>(true))
                if (z->gameObject().name() == name) return *z;
        }
        return *object->GetComponent<BuildingZone>();
    }

    // Gives the level cash balance `amount` exactly.
    static void SetCash(int32_t amount) {
        EconomicManager::TryTakeSceneCash(EconomicManager::GetCashAmount());
        EconomicManager::AddCash(amount);
    }

    std::vector<engine::KitCall> Events(const std::string& name) const {
        std::vector<engine::KitCall> out;
        for (const engine::KitCall& call : world.kit->CallsOf(engine::KitCallKind::LogEvent))
            if (call.name == name) out.push_back(call);
        return out;
    }
    static std::string Text(const engine::KitCall& call, const std::string& key) {
        for (const auto& [k, v] : call.params) {
            if (k != key) continue;
            if (const auto* s = std::get_if<std::string>(&v)) return *s;
            if (const auto* i = std::get_if<int64_t>(&v)) return std::to_string(*i);
            if (const auto* b = std::get_if<bool>(&v)) return *b ? "True" : "False";
        }
        return "<absent>";
    }

    gametest::GameWorld world;
    std::string level;
};

} // namespace zonetest
