// The store's staff bonuses: who they reach under their component, the effect's timing, the camera
// focus, and the speed bonus across level starts with the saved walk speed.

#include "tests/game/state/GameFixture.h"
#include "tests/game/venue/StaffFixture.h"

#include "game/state/SaveLoadSystem.h"
#include "game/venue/CleanerAI.h"
#include "game/venue/CollectorAI.h"
#include "game/venue/IAPStaffUpgrades.h"
#include "game/venue/PostermanAI.h"
#include "game/venue/StaffAI.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"

#include <gtest/gtest.h>

using stafftest::Staff;
using stafftest::StaffWorld;

namespace {

// Builds small levels as JSON text, applies the staff bonuses in them, and checks carry capacity,
// walk speed, effect objects and camera markers. The fragments made by Vfx and TeamLevel start
// with a comma because they are appended to objects already in a level. Team starts such a level
// with log capture running, and the first two tests call the bonus methods on it directly. The
// last test goes through stored purchase flags instead, entering and saving a level three times so
// that a saved speed meets a newly applied bonus.
std::string Vfx(const std::string& owner) {
    return ",\n{\"id\": \"" + owner + "_vfx\", \"name\": \"UpgradeVFX\", \"parent\": \"" + owner +
           "\", \"active\": false}";
}

// Under the component: the reel carrier, a switched-off cleaner, the poster carrier (without an
// effect child) and the cash collector; the capacity marker under the reel carrier, the speed
// marker under the cleaner.
std::string TeamLevel() {
    // The two focus references point forward to objects declared at the end of this string. Ids
    // tie the pieces together: Vfx("op") makes "op_vfx" under "op", so renaming a member means
    // changing its Vfx call and the marker's parent too.
    return R"(, {"id": "upgrades", "name": "IAPStaffUpgrades", "components": [{"type": "IAPStaffUpgrades", "fields": {
                 "focusCapacityVFX": {"$ref": "capFocus"}, "focusSpeedVFX": {"$ref": "speedFocus"}}}]})" +
           Staff("op", "Projectionist", -2, -8, R"({"type": "StaffAI"})", true, 5, "upgrades") + Vfx("op") +
           Staff("cleaner", "Cleaner", 2, -8, R"({"type": "CleanerAI"})", false, 5, "upgrades") +
           Vfx("cleaner") +
           Staff("posters", "PosterMan", -2, 8, R"({"type": "PostermanAI"})", true, 5, "upgrades") +
           R"(, {"id": "collector", "name": "CashCollector", "parent": "upgrades", "transform": {"position": [2, 0, 8]},
                 "components": [{"type": "NavMeshAgent", "fields": {"speed": 3.5, "radius": 0.3}}, {"type": "CollectorAI"}]})" +
           Vfx("collector") +
           R"(, {"id": "capFocus", "name": "CapacityFocus", "parent": "op", "active": false,
                 "components": [{"type": "CameraFocus", "fields": {"key": "focus_staff_capacity"}}]},
              {"id": "speedFocus", "name": "SpeedFocus", "parent": "cleaner", "active": false,
                 "components": [{"type": "CameraFocus", "fields": {"key": "focus_staff_speed"}}]})";
}

// Members are constructed in declaration order, so log must stay above world: the constructor of
// world starts the level, and the warning counted in the first test is written by then.
struct Team {
    Team() : world(TeamLevel()) {}
    engine::LogCapture log; // before the level starts
    StaffWorld world;
    IAPStaffUpgrades& upgrades() { return world.Get<IAPStaffUpgrades>("upgrades"); }
    // Looks the effect up by the "_vfx" id suffix that Vfx gives. It reads the object's own flag,
    // so an effect under a switched-off member can still count as on.
    bool VfxOn(const char* owner) { return world.Object(std::string(owner) + "_vfx").activeSelf(); }
};

TEST(StaffBonuses, ReachEveryStaffMemberUnderTheComponentInactiveOnesIncluded) {
    Team team;
    // The three carriers are op, cleaner and posters; the collector is declared without one.
    EXPECT_EQ(team.upgrades().carryNpc.size(), 3u);
    // Here the three are op, cleaner and collector.
    EXPECT_EQ(team.upgrades().speedNpc.size(), 3u) << "the poster carrier takes no speed";
    // Only the effects of op and cleaner are listed. The collector has an effect child as well,
    // but it stays off when a bonus is applied.
    EXPECT_EQ(team.upgrades().upgradesVfxList.size(), 2u);
    EXPECT_EQ(team.log.Count(
                  "IAPStaffUpgrades: PosterMan has no child named UpgradeVFX; it shows no upgrade effect"),
              1);

    team.upgrades().ApplyBonusCapacity(3);
    for (const char* id : {"op", "cleaner", "posters"})
        EXPECT_EQ(team.world.CarrierOf(id).maxCarryCapacity, 8) << id;
    // The bonus is added to the current value, 5 + 3 = 8 and then 8 + 3 = 11, so a caller must
    // apply it once per level start.
    team.upgrades().ApplyBonusCapacity(3);
    EXPECT_EQ(team.world.CarrierOf("op").maxCarryCapacity, 11) << "applied twice, added twice";

    // The speed bonus is an amount, not a factor: 3.5 + 1.3 = 4.8, where multiplying would give
    // 4.55. Both the walkSpeed field and the agent's speed have to change.
    team.upgrades().ApplyBonusSpeed(1.3f);
    EXPECT_FLOAT_EQ(team.world.Get<StaffAI>("op").walkSpeed, 4.8f);
    EXPECT_FLOAT_EQ(team.world.AgentOf("op").speed, 4.8f);
    EXPECT_FLOAT_EQ(team.world.Object("cleaner").GetComponent<CleanerAI>()->walkSpeed, 4.8f);
    EXPECT_FLOAT_EQ(team.world.AgentOf("collector").speed, 4.8f);
    EXPECT_FLOAT_EQ(team.world.Get<PostermanAI>("posters").walkSpeed, 3.5f);
    EXPECT_FLOAT_EQ(team.world.AgentOf("posters").speed, 3.5f);
}

TEST(StaffBonuses, EffectGoesOffThenOnForThreeSecondsAndTheFocusNeedsAnActiveParent) {
    Team team;
    // Switched on by hand so that the step turning effects off has something visible to do.
    team.world.Object("op_vfx").SetActive(true);
    team.upgrades().ApplyBonusCapacity(1);
    EXPECT_FALSE(team.VfxOn("op")) << "every effect off first";
    EXPECT_TRUE(team.world.Object("capFocus").activeSelf()) << "its parent is on: the marker focuses";
    team.world.engine.RunFrames(2);
    EXPECT_TRUE(team.VfxOn("op"));
    EXPECT_TRUE(team.VfxOn("cleaner")) << "the switched-off member's effect object too";
    // Two frames plus 2.8 seconds is still inside the three seconds; the further 0.4 goes past the
    // end.
    team.world.RunSeconds(2.8f);
    EXPECT_TRUE(team.VfxOn("op"));
    team.world.RunSeconds(0.4f);
    EXPECT_FALSE(team.VfxOn("op"));
    EXPECT_FALSE(team.VfxOn("collector"));

    team.upgrades().ApplyBonusSpeed(1.0f);
    EXPECT_FALSE(team.world.Object("speedFocus").activeSelf()) << "its member is not hired";
}

// Three level starts with the speed pack bought: each start applies the bonus once, the saved
// speed then replaces the bonused default, so the speed stays at base plus bonus.
TEST(StaffBonuses, SpeedPackAcrossRestartsStaysAtBasePlusBonus) {
    gametest::GameWorld world;
    // Both flags are stored before the first level start, which already expects the bonuses.
    engine::PlayerPrefs::SetInt("speedAI_purchased", 1);
    engine::PlayerPrefs::SetInt("capacityAI_purchased", 1);
    // The staff member has no speed in the level text, so its base is the default 3.5. Its object
    // name becomes part of the key under which the speed is saved.
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(R"(,
      {"id": "iap", "name": "IAP_Activator", "components": [{"type": "IAP_Activator", "fields": {"staffUpgrades": {"$ref": "upgrades"}}}]},
      {"id": "upgrades", "name": "IAPStaffUpgrades", "components": [{"type": "IAPStaffUpgrades"}]},
      {"id": "op", "name": "Projectionist", "parent": "upgrades", "components": [
         {"type": "NavMeshAgent"}, {"type": "StaffAI"}, {"type": "Interactions", "fields": {"maxCarryCapacity": 5}}]},
      {"id": "vfx", "name": "UpgradeVFX", "parent": "op", "active": false})"));
    for (int start = 1; start <= 3; ++start) {
        world.EnterLevel("Level_1");
        // Looked up again in each round, because entering the level builds new objects.
        StaffAI* op = engine::FindObjectOfType<StaffAI>();
        ASSERT_NE(op, nullptr);
        // If the bonus were added on top of the saved speed, the three starts would give 4.8, 6.1
        // and 7.4.
        EXPECT_FLOAT_EQ(op->walkSpeed, 4.8f) << "start " << start;
        EXPECT_FLOAT_EQ(op->agent->speed, 4.8f) << "start " << start;
        // Capacity begins at the level's 5 on each start, so 5 + 3 = 8 does not grow either.
        EXPECT_EQ(op->interactions->maxCarryCapacity, 8) << "start " << start;
        // Saving here is what gives the next start a stored speed to load.
        SaveLoadSystem::instance->TrySave();
        EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("Staff_Projectionist_WalkSpeed", 0), 4.8f)
            << "start " << start;
    }
}

} // namespace
