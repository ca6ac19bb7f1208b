// The scripted player on the shipped data: it plays the first cinema with the stick alone, and what
// it achieved survives quitting and starting again.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/BuildingZone.h"
#include "game/state/EconomicManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/TaskUIManager.h"
#include "game/venue/QueueController.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "tools/bot/BotRun.h"
#include "tools/bot/BotSteering.h"

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using shippedtest::ShippedGame;

namespace {

// A save folder left by an earlier process with the same id would not be a first start.
void ClearSave(const std::string& name) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / name);
}

// Plays `seconds` of game time from now; the reports go to `reports` when given.
bot::BotRunResult Play(ShippedGame& game, float seconds, std::vector<bot::BotSummary>* reports = nullptr) {
    bot::BotRunDef def;
    def.seconds = engine::Time::time + seconds;
    if (reports) def.onReport = [reports](const bot::BotSummary& s) { reports->push_back(s); };
    return bot::RunBot(game.engine, def);
}

// Whether some counter of the level hands a served visitor on (wired in the level or by code).
bool LevelServesAtCounters() {
    for (QueueController* queue : engine::FindObjectsOfType<QueueController>()) {
        if (queue->queueTransfer || !queue->OnWork.persistentCalls().empty() ||
            queue->OnWork.listenerCount() > 0)
            return true;
    }
    return false;
}

int ZoneCount() {
    return static_cast<int>(engine::FindObjectsOfType<BuildingZone>(true).size());
}

// What a player expects to find again after a restart.
struct Saved {
    int32_t cash = 0, gems = 0, stars = 0, playerLevel = 0, task = 0;
    // zone name -> (built, remaining price, switched on)
    std::map<std::string, std::tuple<bool, int32_t, bool>> zones;
};

Saved TakeSaved() {
    Saved s;
    s.cash = EconomicManager::GetCashAmount();
    s.gems = EconomicManager::gemsAmount();
    s.stars = ProgressManager::starsAmount;
    s.playerLevel = ProgressManager::playerLevel;
    if (TaskUIManager::instance) s.task = TaskUIManager::instance->currentTaskNumber();
    for (BuildingZone* zone : engine::FindObjectsOfType<BuildingZone>(true)) {
        s.zones[zone->gameObject().name()] = {bot::BotWorld::ZoneBuilt(*zone), zone->curPrice,
                                              zone->gameObject().activeInHierarchy()};
    }
    return s;
}

TEST(BotRun, FinishesTasksWithTheStickAloneAndReportsEachMinute) {
    engine::LogCapture log;
    ClearSave("bot-tasks");
    ShippedGame game("bot-tasks");
    game.EnterFirstCinema();
    ASSERT_TRUE(TaskUIManager::instance);
    const int tasksBefore = TaskUIManager::instance->currentTaskNumber();
    const float start = engine::Time::time;
    std::vector<bot::BotSummary> reports;
    const bot::BotRunResult run = Play(game, 150.0f, &reports);

    EXPECT_GT(run.last.tasks, tasksBefore);
    EXPECT_EQ(run.last.tasks, TaskUIManager::instance->currentTaskNumber());
    // One line per whole game minute passed, then one for the part minute at the end.
    const int minutes =
        engine::Mathf::FloorToInt(engine::Time::time / 60.0f) - engine::Mathf::FloorToInt(start / 60.0f);
    ASSERT_EQ(static_cast<int>(reports.size()), minutes + (run.last.t % 60 != 0 ? 1 : 0));
    for (size_t i = 0; i + 1 < reports.size(); ++i)
        EXPECT_EQ(reports[i].t % 60, 0) << reports[i].Line();
    EXPECT_EQ(reports.back().Line(), run.last.Line());
    for (const auto& e : log.Entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
}

TEST(BotRun, ServesVisitorsAndEarnsCash) {
    ClearSave("bot-serve");
    ShippedGame game("bot-serve");
    game.EnterFirstCinema();
    ASSERT_TRUE(LevelServesAtCounters())
        << "Level_1's counters hand no served visitor on: no queueTransfer and "
           "no OnWork wiring";
    int32_t earned = 0;
    const engine::ListenerId id =
        EconomicManager::OnCurrencyAdded.AddListener([&earned](int amount, CurrencyType type, bool) {
            if (EconomicManager::IsCashCurrency(type)) earned += amount;
        });
    const bot::BotRunResult run = Play(game, 180.0f);
    EconomicManager::OnCurrencyAdded.RemoveListener(id);
    // A line keeps moving only while nobody pushes its visitors off their slots: the bot walks
    // around waiting lines, so more than one line's worth gets served.
    EXPECT_GE(run.last.served, 6);
    EXPECT_GT(earned, 0);
}

TEST(BotRun, BuildsABuildingZone) {
    ClearSave("bot-build");
    ShippedGame game("bot-build");
    game.EnterFirstCinema();
    ASSERT_GT(ZoneCount(), 0) << "Level_1 places no BuildingZone";
    bot::BotWorld world;
    world.Scan();
    const int before = world.balances().zonesBuilt;
    const bot::BotRunResult run = Play(game, 300.0f);
    EXPECT_GT(run.last.zones, before);
}

// A pad placed beside the lobby, as a level places one: the bot pays it off by standing on it
// with exactly the price in its wallet (never running dry on it), and leaves a dearer one alone.
TEST(BotRun, PaysOffAZoneItCanAffordAndLeavesADearerOneAlone) {
    ClearSave("bot-zone");
    ShippedGame game("bot-zone");
    game.EnterFirstCinema();
    const auto pad = [](const std::string& id, float x, int price) {
        return R"({"id": ")" + id + R"(", "name": ")" + id + R"(", "transform": {"position": [)" +
               std::to_string(x) +
               R"(, 0, 9]}, "components": [
            {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 0.5, 0], "size": [2, 1, 2]}},
            {"type": "BuildingZone", "fields": {"totalPrice": )" +
               std::to_string(price) + R"(, "isShowGemsOffer": false}},
            {"type": "TriggerPlayer", "fields": {
              "OnTriggerEnterEvent": [{"target": ")" +
               id + R"(", "component": "BuildingZone", "method": "_SetPlayerInside", "arg": true}],
              "OnTriggerExitEvent": [{"target": ")" +
               id + R"(", "component": "BuildingZone", "method": "_SetPlayerInside", "arg": false}]}}]})";
    };
    // Only the two fixture pads are for sale here: the level's own zones wait.
    for (BuildingZone* own : engine::FindObjectsOfType<BuildingZone>(true))
        own->allowedToPurchase = false;
    std::string error;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [)" + pad("BotZoneCheap", 2.0f, 40) + ", " +
                                                      pad("BotZoneDear", 6.0f, 5000) + "]}",
                                                  "fixture", error))
        << error;
    game.engine.Step();
    const auto zone = [](const std::string& name) -> BuildingZone* {
        for (BuildingZone* z : engine::FindObjectsOfType<BuildingZone>(true)) {
            if (z->gameObject().name() == name) return z;
        }
        return nullptr;
    };
    ASSERT_NE(zone("BotZoneCheap"), nullptr);
    EconomicManager::AddCash(40 - EconomicManager::GetCashAmount());
    int32_t credited = 0;
    const engine::ListenerId id =
        EconomicManager::OnCurrencyAdded.AddListener([&credited](int amount, CurrencyType type, bool) {
            if (EconomicManager::IsCashCurrency(type)) credited += amount;
        });
    const int32_t before = EconomicManager::GetCashAmount();
    const bot::BotRunResult run = Play(game, 60.0f);
    EconomicManager::OnCurrencyAdded.RemoveListener(id);

    EXPECT_TRUE(bot::BotWorld::ZoneBuilt(*zone("BotZoneCheap")));
    EXPECT_FALSE(bot::BotWorld::ZoneBuilt(*zone("BotZoneDear")));
    EXPECT_EQ(zone("BotZoneDear")->curPrice, zone("BotZoneDear")->finalPrice)
        << "paid into a zone it could not finish";
    EXPECT_EQ(run.last.zones, 1);
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + credited - 40);
}

// After building a zone with upgrade stages the menu asks how the area should look; the bot taps
// the first card on the screen, and the zone takes that look.
TEST(BotRun, TapsTheFirstCardOfTheUpgradeMenuAfterBuilding) {
    ClearSave("bot-menu");
    ShippedGame game("bot-menu");
    game.EnterFirstCinema();
    engine::AssetDatabase::LoadFromText(
        R"({"type": "VariationData", "name": "BotVar0", "fields": {"icon": "v0", "cashBonus": 5, "starBonus": 1}})",
        "test asset");
    engine::AssetDatabase::LoadFromText(
        R"({"type": "VariationData", "name": "BotVar1", "fields": {"icon": "v1", "cashBonus": 7, "starBonus": 2}})",
        "test asset");
    std::string error;
    ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
      {"id": "look0", "name": "BotLook0", "active": false}, {"id": "look1", "name": "BotLook1", "active": false},
      {"id": "zone", "name": "BotMenuZone", "transform": {"position": [2, 0, 9]}, "components": [
        {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 0.5, 0], "size": [2, 1, 2]}},
        {"type": "BuildingZone", "fields": {"totalPrice": 20, "isShowGemsOffer": false, "UpgradeObjects": [{"variations": [
          {"variationData": {"$asset": "BotVar0"}, "objectsToEnable": [{"$ref": "look0"}], "objectsToDisable": [{"$ref": "look1"}]},
          {"variationData": {"$asset": "BotVar1"}, "objectsToEnable": [{"$ref": "look1"}], "objectsToDisable": [{"$ref": "look0"}]}]}]}},
        {"type": "TriggerPlayer", "fields": {
          "OnTriggerEnterEvent": [{"target": "zone", "component": "BuildingZone", "method": "_SetPlayerInside", "arg": true}],
          "OnTriggerExitEvent": [{"target": "zone", "component": "BuildingZone", "method": "_SetPlayerInside", "arg": false}]}}]},
      {"id": "canvas", "name": "BotMenuCanvas", "transform": {"type": "RectTransform"},
       "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}]},
      {"id": "panel", "name": "BotMenuPanel", "parent": "canvas", "active": false, "components": [{"type": "CanvasGroup"}],
       "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}},
      {"id": "card0", "name": "BotCard0", "parent": "panel", "components": [{"type": "Image"}, {"type": "Button", "fields": {
         "onClick": [{"target": "menu", "component": "BuildingVariationUI", "method": "_SelectVariation", "arg": 0}]}}],
       "transform": {"type": "RectTransform", "fields": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [200, 100]}}},
      {"id": "menu", "name": "BotMenu", "components": [{"type": "BuildingVariationUI", "fields": {
         "buildingPanel": {"$ref": "panel"}, "screenPanelCanvasGroup": {"$ref": "panel"},
         "previews": [{"icon": {"$ref": "card0"}, "button": {"$ref": "card0"}}]}}]}]})",
                                                  "fixture", error))
        << error;
    game.engine.Step();
    EconomicManager::AddCash(20 - EconomicManager::GetCashAmount());
    Play(game, 40.0f);
    const BuildingZone* zone = nullptr;
    for (BuildingZone* z : engine::FindObjectsOfType<BuildingZone>(true)) {
        if (z->gameObject().name() == "BotMenuZone") zone = z;
    }
    ASSERT_NE(zone, nullptr);
    EXPECT_TRUE(bot::BotWorld::ZoneBuilt(*zone));
    EXPECT_EQ(zone->curLevel, 1) << "no variation was chosen";
    EXPECT_EQ(zone->curVariation, 0);
    engine::GameObject* look0 = engine::GameObject::Find("BotLook0");
    ASSERT_NE(look0, nullptr);
    EXPECT_TRUE(look0->activeSelf());
}

TEST(BotRun, QuittingAndStartingAgainRestoresBalancesZonesAndTheTask) {
    const std::string name = "bot-restart";
    ClearSave(name);
    Saved before;
    {
        ShippedGame game(name);
        game.EnterFirstCinema();
        Play(game, 150.0f);
        before = TakeSaved();
    }
    ShippedGame game(name);
    game.EnterFirstCinema();
    const Saved after = TakeSaved();
    EXPECT_EQ(after.cash, before.cash);
    EXPECT_EQ(after.gems, before.gems);
    EXPECT_EQ(after.stars, before.stars);
    EXPECT_EQ(after.playerLevel, before.playerLevel);
    EXPECT_EQ(after.task, before.task);
    EXPECT_EQ(after.zones, before.zones);
    EXPECT_GT(before.task, 0) << "the bot should have moved the chain on before quitting";
}

// Sessions on one save: each plays on from where the last one quit, so the chain, the stars and
// the opening of the next cinema only ever move forward.
TEST(BotRun, PlayingOnAfterEachRestartNeverSetsTheChainBack) {
    const std::string name = "bot-sessions";
    ClearSave(name);
    Saved last;
    bool nextOpen = false;
    for (int session = 0; session < 3; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        ShippedGame game(name);
        game.EnterFirstCinema();
        const Saved loaded = TakeSaved();
        if (session > 0) {
            EXPECT_EQ(loaded.task, last.task);
            EXPECT_EQ(loaded.stars, last.stars);
            EXPECT_EQ(loaded.playerLevel, last.playerLevel);
        }
        Play(game, 120.0f);
        const Saved played = TakeSaved();
        EXPECT_GE(played.task, loaded.task);
        // A level-up spends stars: the player's progress is the level, then the stars within it.
        EXPECT_GE(std::make_pair(played.playerLevel, played.stars),
                  std::make_pair(loaded.playerLevel, loaded.stars));
        EXPECT_GE(engine::PlayerPrefs::GetInt("EnabledCinema_2", 0), nextOpen ? 1 : 0);
        nextOpen = engine::PlayerPrefs::GetInt("EnabledCinema_2", 0) == 1;
        last = played;
    }
    EXPECT_GT(last.task, 1) << "the chain should have moved on over three sessions";
}

// The stick must walk the player where the bot wants, whatever way the camera looks.
TEST(BotSteering, StickWalksAlongTheWantedDirectionUnderAnyCamera) {
    const float yaws[] = {0.0f, 45.0f, 90.0f, 180.0f, -30.0f, 271.0f};
    const engine::Vector3 wanted[] = {{1, 0, 0}, {0, 0, -3}, {-2, 0, 2}, {0.1f, 0, 5}};
    for (float yaw : yaws) {
        const float r = yaw * engine::Mathf::Deg2Rad;
        const engine::Vector3 forward(engine::Mathf::Sin(r), 0, engine::Mathf::Cos(r));
        const engine::Vector3 right(engine::Mathf::Cos(r), 0, -engine::Mathf::Sin(r));
        for (const engine::Vector3& d : wanted) {
            const engine::Vector2 stick = bot::BotSteering::StickFor(d, forward, right);
            const engine::Vector3 walk = forward * stick.y + right * stick.x;
            EXPECT_NEAR(stick.magnitude(), 1.0f, 1e-4f) << "yaw " << yaw;
            EXPECT_NEAR(engine::Vector3::Dot(walk.normalized(), d.normalized()), 1.0f, 1e-4f)
                << "yaw " << yaw;
        }
    }
    // No camera axes yet (before the first physics step): the world axes.
    const engine::Vector2 stick =
        bot::BotSteering::StickFor({0, 0, 2}, engine::Vector3::zero, engine::Vector3::zero);
    EXPECT_NEAR(stick.x, 0.0f, 1e-6f);
    EXPECT_NEAR(stick.y, 1.0f, 1e-6f);
}

// Walking through a waiting line pushes visitors off their slots; routes go around it.
TEST(BotSteering, RoutesGoAroundWaitingLinesNotThroughThem) {
    const auto anywhere = [](engine::Vector3&) { return true; };
    const bot::BotLine line{{0, 0, 4}, {0, 0, 0}}; // a desk's line along Z, head at z = 4
    const float margin = 0.7f;
    const auto legClear = [&](const std::vector<engine::Vector3>& route) {
        for (size_t i = 1; i < route.size(); ++i) {
            // Sample the leg: no point of it comes closer than the margin to the line's segment.
            for (int s = 0; s <= 20; ++s) {
                const engine::Vector3 p =
                    engine::Vector3::Lerp(route[i - 1], route[i], static_cast<float>(s) / 20.0f);
                const float z = engine::Mathf::Clamp(p.z, 0.0f, 4.0f);
                const float d = engine::Mathf::Sqrt(p.x * p.x + (p.z - z) * (p.z - z));
                if (d < margin - 1e-3f) return false;
            }
        }
        return true;
    };
    struct Case {
        const char* what;
        engine::Vector3 from, to;
        size_t points; // in the route, ends included
    };
    const Case cases[] = {
        {"across the middle", {-3, 0, 2}, {3, 0, 2}, 3},
        {"across near the tail", {-3, 0, 0.5f}, {3, 0, 0.5f}, 3},
        {"alongside, clear of it", {-3, 0, -2}, {-3, 0, 6}, 2},
        {"joining the head", {-3, 0, 6}, {0, 0, 4.3f}, 2},
    };
    for (const Case& c : cases) {
        const std::vector<engine::Vector3> route =
            bot::BotSteering::RouteAround({c.from, c.to}, {line}, margin, anywhere);
        EXPECT_EQ(route.size(), c.points) << c.what;
        EXPECT_EQ(route.front(), c.from) << c.what;
        EXPECT_EQ(route.back(), c.to) << c.what;
        if (c.points > 2) {
            EXPECT_TRUE(legClear(route)) << c.what;
        }
    }
    // Crossing near the tail goes round the tail, the shorter way.
    const auto tail = bot::BotSteering::RouteAround({{-3, 0, 0.5f}, {3, 0, 0.5f}}, {line}, margin, anywhere);
    EXPECT_LT(tail[1].z, 0.0f);
    // One visitor: a step to the side.
    const auto one =
        bot::BotSteering::RouteAround({{-3, 0, 2}, {3, 0, 2}}, {{{0, 0, 2}, {0, 0, 2}}}, margin, anywhere);
    ASSERT_EQ(one.size(), 3u);
    EXPECT_GE(engine::Mathf::Abs(one[1].z - 2.0f), margin);
    // No walkable way round: the plain leg stays (the line is pushed rather than the bot stuck).
    const auto walled = bot::BotSteering::RouteAround({{-3, 0, 2}, {3, 0, 2}}, {line}, margin,
                                                      [](engine::Vector3&) { return false; });
    EXPECT_EQ(walled.size(), 2u);
}

} // namespace
