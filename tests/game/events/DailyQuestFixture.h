/*
 * Builds a complete small game around the daily quests, so that tests can play days of them
 * without shipped levels. One table of quest definitions is turned into asset texts, and the level
 * text refers to those assets by name. SetUp loads the assets and writes the same level for three
 * cinemas; a test then enters one, and the lookups find the live objects in it. Time has two sides
 * here: the clock moves only when told to, and frames must be stepped before the game reacts to
 * it.
 */
#pragma once
// A cinema level with the daily quests: a catalogue of six groups (coffee cannot be delivered: no
// giver gives it), the predefined day lists, a side task over two zones, a row template, the
// wallet and a fixed local clock (UTC offset 0).

#include "../state/EconomyFixture.h"
#include "../state/GameFixture.h"
#include "game/events/DailyEventTracker.h"
#include "game/events/DailyEventUI.h"
#include "game/events/DailyEvents.h"
#include "game/player/BuildingZone.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Find.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

#include <string>
#include <vector>

namespace dailytest {

struct InfoDef {
    int id;
    const char* name;
    const char* type;
    const char* logic;
    const char* item;
    int required;
    int tokens;
};

// id 1.. in catalogue order; 100 is the side task.
inline const InfoDef kInfos[] = {
    {1, "Reels", "DeliveredReels", "Delivery", "FilmReel", 10, 3},
    {2, "Posters", "DeliveredPosters", "Delivery", "Poster", 8, 3},
    {3, "Coffee", "DeliveredCoffee", "Delivery", "CoffeePack", 10, 3},
    {4, "AnyZone", "OpenAnyBuildingZone", "Build", "none", 1, 5},
    {5, "Pickup", "PickupMoneyAmount", "Money", "none", 100, 2},
    {6, "Spend", "SpentMoneyAmount", "Money", "none", 200, 2},
    {7, "Celebrity", "CelebrityEventStarted", "Celebrity", "none", 1, 4},
    {8, "Boosters", "UsedBoostersAmount", "Booster", "none", 2, 2},
    {9, "Pushed", "PushedClients", "Other", "none", 5, 1},
    {100, "Side", "OpenSpecificBuildingZone", "Build", "none", 7, 6},
};

// Writes one definition as asset JSON, with the names put in unescaped, so they must not hold
// quotes or backslashes. The asset's name is what the level's lists refer to.
inline std::string InfoAsset(const InfoDef& d) {
    return std::string(R"({"type": "DailyTaskInfo", "name": ")") + d.name + R"(", "fields": {"id": )" +
           std::to_string(d.id) + R"(, "type": ")" + d.type + R"(", "logic": ")" + d.logic +
           R"(", "deliveryItemType": ")" + d.item + R"(", "requiredAmount": )" + std::to_string(d.required) +
           R"(, "rewardTokens": )" + std::to_string(d.tokens) + "}}";
}

// The opening bracket already counts as one character, so a length above 1 means that an entry has
// been written and a comma is due. Two names A and B give [{"$asset": "A"}, {"$asset": "B"}], and
// no names give [].
inline std::string AssetList(const std::vector<std::string>& names) {
    std::string out = "[";
    for (const std::string& n : names)
        out += (out.size() > 1 ? ", " : "") + std::string(R"({"$asset": ")") + n + R"("})";
    return out + "]";
}

// The names in the lists must match the definitions above. Each of the two day lists has five
// quests, all of which are also in the catalogue; the side task is kept out of the catalogue and
// set on its own.
inline std::string DailyLevel() {
    return R"({"objects": [
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
         "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem", "fields": {"inactiveSavables": [{"$ref": "daily"}]}}]},
      {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager"}]},
      {"id": "tracker", "name": "DailyEventTracker", "components": [{"type": "DailyEventTracker"}]},
      {"id": "reelGiver", "name": "ReelGiver", "components": [{"type": "ItemGiver", "fields": {"itemType": "FilmReel"}}]},
      {"id": "posterGiver", "name": "PosterGiver", "components": [{"type": "ItemGiver", "fields": {"itemType": "Poster"}}]},
      {"id": "zoneA", "name": "BarZone", "components": [{"type": "BuildingZone", "fields": {"isSideTask": true}}]},
      {"id": "zoneB", "name": "HallZone", "components": [{"type": "BuildingZone", "fields": {"isSideTask": true}}]},
      {"id": "row", "name": "Row", "active": false, "components": [{"type": "DailyEventUI"}]},
      {"id": "daily", "name": "DailyEvents", "components": [{"type": "DailyEvents", "fields": {
         "logs": true, "totalRewardType": "gems", "totalRewardAmount": 20,
         "tasks": )" +
           AssetList({"Reels", "Posters", "Coffee", "AnyZone", "Pickup", "Spend", "Celebrity", "Boosters",
                      "Pushed"}) +
           R"(, "FirstDayTasks": )" + AssetList({"Reels", "Pickup", "AnyZone", "Boosters", "Pushed"}) +
           R"(, "SecondDayTasks": )" + AssetList({"Posters", "Spend", "Celebrity", "Boosters", "Pickup"}) +
           R"(, "sideTask": {"$asset": "Side"},
         "buildingZones": [{"$ref": "zoneA"}, {"$ref": "zoneB"}],
         "dailyEventUI": {"$ref": "row"}}}]})" +
           economytest::CurrencyManagerObject() + "]}";
}

class DailyQuests : public ::testing::Test {
protected:
    void SetUp() override {
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        // The assets are loaded before a test can enter a level, because the level text only names
        // them.
        for (const InfoDef& d : kInfos)
            gametest::GameWorld::LoadAsset(InfoAsset(d));
        engine::Clock::SetUtcOffsetMinutes(0);
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2026, 3, 2, 9, 0, 0, 0, engine::DateTimeKind::Utc));
        // The three cinemas hold the same quests, so a test can change cinema and compare like
        // with like.
        for (const char* level : {"Level_1", "Level_2", "Level_3"})
            world.WriteLevel(level, DailyLevel());
    }
    // Gives the process-wide clock and wallet statics back, so the fixed morning does not reach
    // other tests.
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
        economytest::ResetWalletStatics();
    }

    // Searches on each call, so the result belongs to the level now entered; without one there is
    // nothing to dereference.
    DailyEvents& Daily() const { return *engine::FindObjectOfType<DailyEvents>(); }
    DailyEventTracker& Tracker() const { return *DailyEventTracker::instance; }
    // Takes the object's name, such as BarZone, and not its level id zoneA. A wrong name throws,
    // which fails the test at once instead of passing on a null.
    BuildingZone& Zone(const std::string& name) const {
        for (BuildingZone* z : engine::FindObjectsOfType<BuildingZone>(true))
            if (z->gameObject().name() == name) return *z;
        throw std::runtime_error("no zone " + name);
    }
    // Game seconds, frame by frame.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 30.f)
            world.engine.Step(1 / 30.f);
    }
    void Hours(double hours) {
        // The clock takes seconds, so 1.5 hours are 5400. Moving it runs no game code; the frames
        // after it let the quests notice the new time.
        engine::Clock::Advance(hours * 3600.0);
        Run(0.6f); // one expiry tick
    }
    // Names in the order of the selection, so a test can compare both the choice and its order.
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& t : Daily().selectedTasks)
            out.push_back(t->dailyTaskInfo->name());
        return out;
    }
    // Finishes the current task through the tracker's entry.
    void FinishCurrent() {
        // Reports the whole required amount in one call, such as 10 for Reels, which is enough
        // whatever progress was made before. The current index must point at a selected task, as
        // the subscript is not checked.
        DailyEvents& daily = Daily();
        const DailyTask& t = *daily.selectedTasks[static_cast<size_t>(daily.currentTask)];
        Tracker().IncrementTask(t.taskType, t.requiredAmount, nullptr);
    }

    gametest::GameWorld world;
};

} // namespace dailytest
