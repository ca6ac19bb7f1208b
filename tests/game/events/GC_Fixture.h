/*
 * Builds small JSON assets as text, loads them into a test world and runs a level made from them.
 * A test first loads its events, then calls Enter, which writes a level naming those events,
 * enters it and steps the engine until the start sequence is over. CalendarTest pins the clock and
 * clears the wallet, and PassTest adds the level and the stepping. Clock, wallet and prestige
 * level are static state that outlives a test, so they are set before each test and put back after
 * it.
 */
#pragma once
// The collectibles event on a fixed local clock (UTC offset 0): a fixture pass of three levels
// (5, 8 and 12 tokens) on the AlienAttack currencies, events built from date texts, and a cinema
// level with the pass manager, its scene hook, the leaderboard, the event button and the wallet.

#include "../state/EconomyFixture.h"
#include "../state/GameFixture.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Data_Holder.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/Leaderboard.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

#include <string>
#include <vector>

namespace gctest {

// The parts must form a real date, because the result of FromParts is dereferenced without a
// check. The time is UTC, which equals local time here since SetUp sets the offset to 0.
inline engine::DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return *engine::DateTime::FromParts(y, mo, d, h, mi, s, 0, engine::DateTimeKind::Utc);
}

inline void SetNow(const engine::DateTime& utc) {
    engine::Clock::SetFixed(utc);
}

// {"_day":..} of a date.
inline std::string DateJson(int y, int mo, int d, int h = 0, int mi = 0) {
    return R"({"_day": )" + std::to_string(d) + R"(, "_month": )" + std::to_string(mo) + R"(, "_year": )" +
           std::to_string(y) + R"(, "_hour": )" + std::to_string(h) + R"(, "_minute": )" +
           std::to_string(mi) + "}";
}

// Gives a single schedule object; the caller adds the square brackets, so several windows can be
// joined with commas into one list.
inline std::string Window(const std::string& start, const std::string& end) {
    return R"({"_startDate": )" + start + R"(, "_endDate": )" + end + "}";
}

inline void Load(const std::string& text) {
    gametest::GameWorld::LoadAsset(text);
}

// The fixture pass "Pass_<suffix>": levels 0..2 at 5, 8 and 12 tokens, free gems 5/6/7, paid
// coupons 1.5 / cash 2.5 / coupons 3.9.
inline void LoadPass(const std::string& suffix, const std::string& currencies = "alienattack") {
    // The suffix names the asset, while currencies completes three currency names, so a value such
    // as alienattack needs its part, item and token currencies loaded. The fractional counts make
    // rounding visible: coupons of 1.5 and 3.9 pay 1 and 3, and cash of 2.5 at a reference price
    // of 2000 pays 5000.
    Load(R"({"type": "GC_Data_Pass", "name": "Pass_)" + suffix + R"(", "fields": {
        "neededPartsPerItem": 30,
        "part": {"$asset": "Currency_part_)" +
         currencies + R"("},
        "item": {"$asset": "Currency_item_)" +
         currencies + R"("},
        "token": {"$asset": "Currency_token_)" +
         currencies + R"("},
        "coreList": [
          {"level": 0, "neededTokens": 5, "rewardFree": {"currencyData": {"$asset": "Currency_gems"}, "count": 5},
           "rewardPaid": {"currencyData": {"$asset": "Currency_coupons"}, "count": 1.5}},
          {"level": 1, "neededTokens": 8, "rewardFree": {"currencyData": {"$asset": "Currency_gems"}, "count": 6},
           "rewardPaid": {"currencyData": {"$asset": "Currency_universalCash"}, "count": 2.5}},
          {"level": 2, "neededTokens": 12, "rewardFree": {"currencyData": {"$asset": "Currency_gems"}, "count": 7},
           "rewardPaid": {"currencyData": {"$asset": "Currency_coupons"}, "count": 3.9}}]}})");
}

inline void LoadRemote(const std::string& name, bool forced) {
    Load(R"({"type": "RemoteControlGenericCollectables", "name": ")" + name +
         R"(", "fields": {"IsForceEnableEvent": )" + (forced ? "true" : "false") + "}}");
}

// An event "<name>" with the given schedules (JSON list), the pass "Pass_<name>" and a remote asset
// "Remote_<name>" (off).
inline GC_Data* LoadEvent(const std::string& name, const std::string& eventName, const std::string& schedules,
                          const std::string& extra = "", const std::string& currencies = "alienattack") {
    // The pass and the remote asset are loaded first, so both exist by the time the event's text
    // names them.
    LoadPass(name, currencies);
    LoadRemote("Remote_" + name, false);
    // The extra text lands behind the last field and before the closing braces, so it must be
    // empty or begin with a comma.
    Load(R"({"type": "GC_Data", "name": ")" + name + R"(", "fields": {"eventName": ")" + eventName +
         R"(", "schedules": )" + schedules + R"(, "_gcDataPass": {"$asset": "Pass_)" + name +
         R"("}, "_remoteControl": {"$asset": "Remote_)" + name + R"("})" + extra + "}}");
    return engine::AssetDatabase::Find<GC_Data>(name);
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        PrestigeLevelManager::prestigeLevel = 0;
        // With offset 0 a date in a schedule and the same date given to At mean the same instant.
        engine::Clock::SetUtcOffsetMinutes(0);
        SetNow(At(2027, 1, 10, 12));
    }
    // Gives the clock and the offset back to the machine, so that later tests in the same process
    // do not inherit the fixed date. The world member is still alive at this point, as members are
    // destroyed after TearDown.
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
        PrestigeLevelManager::prestigeLevel = 0;
        economytest::ResetWalletStatics();
    }
    gametest::GameWorld world;
};

// A cinema level holding the event machinery; the events are listed by asset name.
inline std::string PassLevel(const std::vector<std::string>& events, int minTaskCount) {
    // Keeps the order of the names and puts a comma before each but the first; no names give an
    // empty list, a level without an event.
    std::string list;
    for (const std::string& e : events)
        list += std::string(list.empty() ? "" : ", ") + R"({"$asset": ")" + e + R"("})";
    // The $ref values match the ids of objects in this same text, so an id and its references
    // change together. The event button and the red sign start inactive, so a test that finds them
    // active knows the pass switched them on. The text of CurrencyManagerObject follows the last
    // object directly and has to bring its own comma.
    return R"({"objects": [
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
         "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},
      {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager"}]},
      {"id": "price", "name": "PriceMonitor", "components": [{"type": "PriceMonitor"}]},
      {"id": "playerPos", "name": "PlayerPos"},
      {"id": "eventButton", "name": "EventButton", "active": false, "components": [{"type": "Button"}]},
      {"id": "redSign", "name": "RedSign", "active": false},
      {"id": "board", "name": "Leaderboard", "components": [{"type": "Leaderboard"}]},
      {"id": "pass", "name": "Pass", "components": [{"type": "GC_Pass_Manager", "fields": {
         "_minTaskCount": )" +
           std::to_string(minTaskCount) + R"(, "_gcData": [)" + list + R"(],
         "_leaderboard": {"$ref": "board"}, "_startEventButton": {"$ref": "eventButton"},
         "eventButton": {"$ref": "eventButton"}, "eventButtonRedSign": {"$ref": "redSign"}}}]},
      {"id": "hook", "name": "GC_Manager", "components": [{"type": "GC_Manager"}]})" +
           economytest::CurrencyManagerObject() + "]}";
}

class PassTest : public CalendarTest {
protected:
    void SetUp() override {
        CalendarTest::SetUp();
        engine::Random::Seed(7);
    }
    // Usable only after Enter has built a level. Ask for it anew after each level load rather than
    // keeping the reference, since the load brings a new manager.
    GC_Pass_Manager& Pass() const { return *GC_Pass_Manager::instance; }
    engine::GameObject& Object(const std::string& name) const { return *engine::GameObject::Find(name); }
    // Enters Level_1 holding `events`; the player position is set before the start sequence
    // looks for it. `task`: the cinema's current task number.
    void Enter(const std::vector<std::string>& events, int minTaskCount = 0, int task = 0,
               bool withPlayer = true) {
        world.WriteLevel("Level_1", PassLevel(events, minTaskCount));
        world.EnterLevel("Level_1");
        if (task > 0) TaskUIManager::instance->SetCurrentTaskNumber(task);
        if (withPlayer)
            Pass()._playerPosition = engine::Ref<engine::Transform>(&Object("PlayerPos").transform());
        Run(2.0f); // the start sequence's 1.5 s
    }
    void Run(float seconds) {
        // Steps whole frames of a thirtieth of a second until the time is used up, so 2.0 s takes
        // about 60 steps.
        for (float t = 0; t < seconds; t += 1 / 30.f)
            world.engine.Step(1 / 30.f);
    }
    static int Balance(CurrencyType type) { return EconomicManager::GetBalanceByType(type); }
};

} // namespace gctest
