/*
 * Checks that the player's speed, capacity and profit values are stored, boosted, saved and handed
 * on to the components that use them. Each stat has a stored value inside PlayerStats and an
 * effective one pushed to the controller, the carrier or the cash generators; boosts alter only
 * the effective one. Timed scripts play boosts against game time, and level loads then show which
 * values survive in the preferences. The upgrade stations come last, as callers that raise the
 * stored values.
 */
#include "tests/game/player/PlayerFixture.h"

#include "game/player/CashGenerator.h"
#include "game/player/Interactions.h"
#include "game/player/PlayerUpgrade.h"
#include "platform/core/Find.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/game/state/GameFixture.h"

#include <functional>
#include <optional>
#include <vector>

using engine::PlayerPrefs;
using engine::Time;
using playertest::PlayerWorld;

namespace {

// Begins with a comma because it is appended to an object list that already has entries.
constexpr const char* kGenerator =
    R"(, {"id": "gen", "name": "Counter", "components": [{"type": "CashGenerator"}]})";

// Reads the effective values where they are used, not the stored ones that the getters of
// PlayerStats return. It keeps a reference, so it must not outlive the world.
struct Stats {
    PlayerStats& stats;
    int carry() const { return stats.interactions->maxCarryCapacity; }
    float move() const { return stats.controller->moveSpeed; }
};

// One moment of a boost script: an action, or the effective values expected then.
struct Moment {
    float at; // seconds of game time since the script began
    std::function<void(PlayerStats&)> act;
    // An empty optional means that the value is not checked at this moment.
    std::optional<int> carry;
    std::optional<float> move;
    std::optional<float> generator;
};

// Moments must be listed in ascending time, because the clock only runs forward; one listed too
// late would be handled at the current time instead of its own.
struct BoostCase {
    const char* name;
    std::vector<Moment> script;
};

Moment Do(float at, std::function<void(PlayerStats&)> act) {
    return {at, std::move(act), {}, {}, {}};
}
Moment Carry(float at, int value) {
    return {at, nullptr, value, {}, {}};
}
Moment Move(float at, float value) {
    return {at, nullptr, {}, value, {}};
}
Moment Generator(float at, float value) {
    return {at, nullptr, {}, {}, value};
}

} // namespace

TEST(PlayerStats, BoostsChangeTheEffectiveValueAndRevertToTheStoredOne) {
    const BoostCase cases[] = {
        {"capacity 3 x1.5 is 4 (half to even)",
         {Do(0,
             [](PlayerStats& s) {
                 // 3 x 1.5 = 4.5 lies halfway and goes to the even 4; in the next case 5 x 1.5 =
                 // 7.5 goes to the even 8. Rounding halves up would give 5 here.
                 s.SetCapacity(3);
                 s.BoostCapacity(1.5f, 60);
             }),
          Carry(1, 4), Carry(59, 4), Carry(61, 3)}},
        {"capacity 5 x1.5 is 8 (half to even)",
         {Do(0,
             [](PlayerStats& s) {
                 s.SetCapacity(5);
                 s.BoostCapacity(1.5f, 60);
             }),
          Carry(1, 8)}},
        {"SetCapacity during a doubling boost is doubled, then plain",
         {Do(0,
             [](PlayerStats& s) {
                 // The factor stays in force for values set while it runs: the 4 set at 10 s
                 // becomes 8, and the end of the boost at 30 s leaves the plain 4.
                 s.SetCapacity(3);
                 s.BoostCapacity(2, 30);
             }),
          Do(10, [](PlayerStats& s) { s.SetCapacity(4); }), Carry(11, 8), Carry(31, 4)}},
        {"an amount boost is replaced by SetCapacity and reverted to the stored value",
         {Do(0,
             [](PlayerStats& s) {
                 // An added amount is not reapplied: 3 + 6 = 9 until SetCapacity(4) pushes a plain
                 // 4, and the expiry at 30 s pushes the same 4 again.
                 s.SetCapacity(3);
                 s.BoostCapacityAmount(6, 30);
             }),
          Carry(1, 9), Do(10, [](PlayerStats& s) { s.SetCapacity(4); }), Carry(11, 4), Carry(31, 4)}},
        {"two speed boosts 30 s apart end 60 s after the first",
         {Do(0,
             [](PlayerStats& s) {
                 // The second boost neither stacks, which would give 16, nor extends the first.
                 // The check at 91 s lies past the 90 s at which a separately timed second boost
                 // would have ended.
                 s.SetSpeed(4);
                 s.BoostSpeed(2, 60);
             }),
          Move(29, 8), Do(30, [](PlayerStats& s) { s.BoostSpeed(2, 60); }), Move(59, 8), Move(61, 4),
          Move(91, 4)}},
        {"SetSpeed during a speed boost takes the factor",
         {Do(0,
             [](PlayerStats& s) {
                 s.SetSpeed(4);
                 s.BoostSpeed(1.5f, 20);
             }),
          Do(5, [](PlayerStats& s) { s.SetSpeed(5); }), Move(6, 7.5f), Move(21, 5)}},
        {"a profit boost leaves the stored multiplier",
         {Do(0,
             [](PlayerStats& s) {
                 // The boost replaces the multiplier instead of scaling it: the generator gets 3,
                 // not 1.5 x 3 = 4.5.
                 s.SetProfitMultiplier(1.5f);
                 s.BoostProfit(3, 20);
             }),
          Generator(1, 3), Generator(21, 1.5f)}},
        {"AddToProfit ends a profit boost early",
         {Do(0,
             [](PlayerStats& s) {
                 // The stored 1 + 0.5 = 1.5 is pushed at once and displaces the boosted 3. The
                 // check at 21 s shows that nothing changes when the boost would have run out.
                 s.SetProfitMultiplier(1);
                 s.BoostProfit(3, 20);
             }),
          Do(5, [](PlayerStats& s) { s.AddToProfit(0.5f); }), Generator(6, 1.5f), Generator(21, 1.5f)}},
    };
    for (const BoostCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerWorld world(kGenerator);
        PlayerStats& stats = *world.player().playerStats;
        CashGenerator& generator = world.Get<CashGenerator>("gen");
        // This venue's player template is not linked to the counter, so the list is filled by
        // hand; without it no profit value would reach the generator.
        stats.cashGenerators = {engine::Ref<CashGenerator>(&generator)};
        const Stats view{stats};
        const float begin = Time::time;
        for (const Moment& m : c.script) {
            // Coarse 0.1 s frames get through scripts of up to 91 s quickly. The 1e-3 margin keeps
            // rounding in the summed time from adding one more frame before the moment is handled.
            while (Time::time - begin < m.at - 1e-3f)
                world.engine.Step(0.1f);
            SCOPED_TRACE("at " + std::to_string(m.at) + " s");
            if (m.act) m.act(stats);
            if (m.carry) {
                EXPECT_EQ(view.carry(), *m.carry);
            }
            if (m.move) {
                EXPECT_FLOAT_EQ(view.move(), *m.move);
            }
            if (m.generator) {
                EXPECT_FLOAT_EQ(generator.multiplier, *m.generator);
            }
        }
    }
}

// Only the multiplying boost raises the flag that makes a later SetCapacity apply the factor; the
// amount boost leaves it down.
TEST(PlayerStats, BoostFlagsOnlyRouteLaterSets) {
    PlayerWorld world;
    PlayerStats& stats = *world.player().playerStats;
    stats.SetCapacity(3);
    stats.BoostCapacityAmount(6, 30);
    EXPECT_FALSE(stats.capacityBoosterActive);
    stats.BoostCapacity(2, 5);
    EXPECT_TRUE(stats.capacityBoosterActive);
    EXPECT_FLOAT_EQ(stats.currentMultiplierCapacity, 2.0f);
    // Together with the next call this runs 5.3 s, safely past the 5 s boost, while the 30 s
    // amount boost has not yet reached its end.
    world.engine.Step(0.3f);
    world.RunSeconds(5.0f);
    EXPECT_FALSE(stats.capacityBoosterActive);
    EXPECT_EQ(stats.GetCurrentCapacity(), 3) << "boosts never touch the stored value";
}

namespace {

// The save cycle's cinema level with the player's venue, a counter and a level-data speed of 3.3.
std::string CinemaWithPlayer() {
    // The floor text has no leading comma, unlike the generator text, so one is inserted. The
    // speed of 3.3 differs from the 4.1 default so that a test can tell whether a load pushed
    // anything.
    return gametest::GameWorld::CinemaLevel(std::string(PlayerWorld::kFloor).insert(0, ", ") + kGenerator +
                                            R"(,
      {"id": "rig", "template": "PlayerCamera"},
      {"id": "player", "template": "Player", "overrides": [
         {"type": "PlayerController", "fields": {"moveSpeed": 3.3}},
         {"type": "PlayerStats", "fields": {"cashGenerators": [{"$ref": "gen"}]}}]})");
}

struct Pushed {
    float moveSpeed;
    int carry;
    float generator;
};

// Looks the objects up afresh on each call, so it describes the level entered last. A level
// without a generator reports -1, which fails the comparison instead of dereferencing null.
Pushed PushedNow() {
    PlayerController& player = *PlayerController::instance;
    CashGenerator* generator = engine::FindObjectOfType<CashGenerator>();
    return {player.moveSpeed, player.GetComponent<Interactions>()->maxCarryCapacity,
            generator ? generator->multiplier : -1.0f};
}

} // namespace

// Keys are the stat's name followed by the scene ID, and that ID changes with the prestige count.
// Each rebuild therefore has its own set: count 2 reads and writes under Rebuild_Level1_2, and
// count 3 finds nothing stored.
TEST(PlayerStats, StoredPerCinemaUnderTheRebuildSuffixAndPushedOnLoad) {
    gametest::GameWorld world;
    // Registered here because this test uses GameWorld and not PlayerWorld, whose constructor
    // would otherwise do it.
    RegisterPlayerTypes();
    world.WriteLevel("Level_1", CinemaWithPlayer());
    PlayerPrefs::SetInt("PrestigeLevel1", 2);

    world.EnterLevel("Level_1");
    ASSERT_TRUE(SaveLoadSystem::instance->loadFinished);
    ASSERT_EQ(SaveLoadSystem::GetSceneID(), "Rebuild_Level1_2");
    PlayerStats* stats = PlayerController::instance->playerStats.get();
    ASSERT_NE(stats, nullptr);
    EXPECT_FLOAT_EQ(stats->GetSpeed(), 4.1f) << "a first visit takes the defaults";
    EXPECT_EQ(stats->GetCurrentCapacity(), 3);
    EXPECT_FLOAT_EQ(stats->GetCurrentProfit(), 1.0f);
    EXPECT_FLOAT_EQ(PushedNow().moveSpeed, 3.3f) << "...and pushes nothing";

    stats->SetSpeed(5.5f);
    stats->SetCapacity(6);
    stats->SetProfitMultiplier(1.5f);
    // With both boosts running, the effective values are 5.5 x 2 = 11 and 6 x 2 = 12, so saving
    // those instead of the stored ones would show in the checks below.
    stats->BoostSpeed(2, 100);
    stats->BoostCapacity(2, 100);
    SaveLoadSystem::instance->TrySave();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerStats__SpeedRebuild_Level1_2", 0), 5.5f)
        << "boosts are not saved";
    EXPECT_EQ(PlayerPrefs::GetInt("PlayerStats__CapacityRebuild_Level1_2", 0), 6);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("PlayerStats__ProfitRebuild_Level1_2", 0), 1.5f);
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerStats__Speed"))
        << "the cinema before its rebuild keeps its own keys";

    world.EnterLevel("Level_1");
    // Fetched again, since the pointer from before belongs to the player of the previous load.
    stats = PlayerController::instance->playerStats.get();
    EXPECT_FLOAT_EQ(stats->GetSpeed(), 5.5f);
    EXPECT_EQ(stats->GetCurrentCapacity(), 6);
    EXPECT_FLOAT_EQ(stats->GetCurrentProfit(), 1.5f);
    const Pushed pushed = PushedNow();
    EXPECT_FLOAT_EQ(pushed.moveSpeed, 5.5f);
    EXPECT_EQ(pushed.carry, 6);
    EXPECT_FLOAT_EQ(pushed.generator, 1.5f);

    // The next rebuild starts from the defaults again.
    PlayerPrefs::SetInt("PrestigeLevel1", 3);
    world.EnterLevel("Level_1");
    EXPECT_FLOAT_EQ(PlayerController::instance->playerStats->GetSpeed(), 4.1f);
    EXPECT_FLOAT_EQ(PushedNow().moveSpeed, 3.3f);

    // A level reset deletes the keys of the running rebuild only.
    PlayerPrefs::SetInt("PrestigeLevel1", 2);
    world.EnterLevel("Level_1");
    PlayerController::instance->playerStats->ResetSave();
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerStats__SpeedRebuild_Level1_2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerStats__CapacityRebuild_Level1_2"));
    EXPECT_FALSE(PlayerPrefs::HasKey("PlayerStats__ProfitRebuild_Level1_2"));
}

// Each value falls back on its own: the stored profit is kept, the negative speed is refused with
// one log entry, and the missing capacity takes its default.
TEST(PlayerStats, PartlyStoredOrUnusableValuesFallBackToTheDefaults) {
    gametest::GameWorld world;
    RegisterPlayerTypes();
    world.WriteLevel("Level_2", CinemaWithPlayer());
    PlayerPrefs::SetFloat("PlayerStats__ProfitLevel_2", 1.5f);
    PlayerPrefs::SetFloat("PlayerStats__SpeedLevel_2", -2.0f);
    // Has to exist before the level is entered, because the refusal is logged during loading.
    engine::LogCapture log;
    world.EnterLevel("Level_2");
    PlayerStats& stats = *PlayerController::instance->playerStats;
    EXPECT_FLOAT_EQ(stats.GetCurrentProfit(), 1.5f);
    EXPECT_FLOAT_EQ(stats.GetSpeed(), 4.1f);
    EXPECT_EQ(stats.GetCurrentCapacity(), 3);
    EXPECT_EQ(
        log.Count(
            "PlayerStats: stored PlayerStats__SpeedLevel_2 = -2.000000 is not usable; the default is used"),
        1);
    const Pushed pushed = PushedNow();
    // The level data says 3.3, so reading 4.1 proves that the default was pushed, unlike on a
    // first visit with no keys at all.
    EXPECT_FLOAT_EQ(pushed.moveSpeed, 4.1f) << "one stored key pushes all three";
    EXPECT_EQ(pushed.carry, 3);
    EXPECT_FLOAT_EQ(pushed.generator, 1.5f);
}

// Every case sets all three steps to nonzero amounts, so a station that raised the wrong stat, or
// more than one, would fail on the columns that should keep their defaults.
TEST(PlayerUpgrade, StationsAddTheirStepToTheirStat) {
    struct Case {
        const char* type;
        float speed;
        int capacity;
        float profit;
    };
    const Case cases[] = {
        {"speed", 4.1f + 0.5f, 3, 1.0f},
        {"capacity", 4.1f, 3 + 2, 1.0f},
        {"profits", 4.1f, 3, 1.0f + 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        PlayerWorld world(
            std::string(
                R"(, {"id": "station", "name": "Upgrade", "components": [{"type": "PlayerUpgrade", "fields": {
            "upgradeType": ")") +
            c.type + R"(", "speedToAdd": 0.5, "capacityToAdd": 2, "profitstoAdd": 1, "levelNumber": 4,
            "levelTextActive": {"$ref": "label"}}}]},
          {"id": "label", "name": "Label", "components": [{"type": "Text"}]})");
        world.Get<PlayerUpgrade>("station").UpgradeValue();
        const PlayerStats& stats = *world.player().playerStats;
        EXPECT_FLOAT_EQ(stats.GetSpeed(), c.speed);
        EXPECT_EQ(stats.GetCurrentCapacity(), c.capacity);
        EXPECT_FLOAT_EQ(stats.GetCurrentProfit(), c.profit);
        EXPECT_EQ(world.Get<engine::Text>("label").text, "no key 4")
            << "translated text 81 (no table loaded), a blank, the level";
    }
}
