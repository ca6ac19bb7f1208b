// The reference price over the level's building zones: the task tiers with their rounding up to a
// hundred and the clamp, which zones count, the clear price, and the static soft-bag figures.

#include "game/state/PriceMonitor.h"
#include "game/player/BuildingZone.h"
#include "game/state/EconomicManager.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/GameObject.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One row of the tier table: highest is the price of the dearest counted zone, task the current
// task number, and expected the result after tier, bonus, rounding and clamp.
struct PriceCase {
    int32_t highest;
    int task;
    int32_t expected;
};

class ReferencePrice : public ::testing::TestWithParam<PriceCase> {};

// Each row goes through both routes: the monitor reading its zones and the current task, and the
// static function given the same figures directly. The two must agree, so a change to tiers or
// rounding in only one of them fails here.
TEST_P(ReferencePrice, TierBonusHundredsAndClamp) {
    const PriceCase& c = GetParam();
    gametest::GameWorld world;
    world.EnterLevel("Level_1");
    EconomicManager::sqauresPriceMultiplier = 1.0f;
    PriceMonitor& monitor = engine::GameObject::Create("Prices").AddComponent<PriceMonitor>();
    BuildingZone& zone = engine::GameObject::Create("Zone").AddComponent<BuildingZone>();
    zone.totalPrice = c.highest;
    // The half-priced zone stands first in the list, so the expected value comes out only if the
    // monitor takes the maximum rather than the first entry or the sum.
    BuildingZone& cheap = engine::GameObject::Create("Cheap").AddComponent<BuildingZone>();
    cheap.totalPrice = c.highest / 2;
    monitor.buildingZones = {cheap, zone};
    TaskUIManager::instance->SetCurrentTaskNumber(c.task);
    EXPECT_EQ(monitor.GetActualPrice(), c.expected);
    EXPECT_EQ(monitor.currentActualPrice, c.expected);
    // The last argument is a side task's number and must be ignored for a task of zero or more. If
    // 99 were used, the row 5000 at task 10 would give 1900 instead of 5000.
    EXPECT_EQ(PriceMonitor::GetSoftbagValueForTaskId(c.highest, c.task, 99), c.expected)
        << "the static form agrees";
}

// The pairs 23/24, 44/45 and 76/77 pin both sides of each tier border. A sum that is already a
// full hundred, such as 3300 or 9900, is not raised further. The clamp comes last and keeps the
// result within 1000 and 25000.
INSTANTIATE_TEST_SUITE_P(
    Tiers, ReferencePrice,
    ::testing::Values(PriceCase{0, 10, 1000},                                 // nothing counts: the minimum
                      PriceCase{5000, 10, 5000},                              // 4500 + 450 = 4950, up to 5000
                      PriceCase{5000, 30, 3300},                              // 3000 + 300
                      PriceCase{5000, 50, 2500},                              // 2250 + 225 = 2475
                      PriceCase{5000, 80, 1900},                              // 1650 + 165 = 1815
                      PriceCase{40000, 10, 25000},                            // 39600 clamped
                      PriceCase{10000, 23, 9900},                             // 0.9: 9000 + 900
                      PriceCase{10000, 24, 6600},                             // 0.6
                      PriceCase{10000, 44, 6600}, PriceCase{10000, 45, 5000}, // 0.45: 4500 + 450 = 4950
                      PriceCase{10000, 76, 5000}, PriceCase{10000, 77, 3700}, // 0.33: 3300 + 330 = 3630
                      PriceCase{2000, 10, 2000},                              // 1800 + 180 = 1980
                      PriceCase{3333, 30, 2200},                              // 2000 (1999.8 rounded) + 200
                      PriceCase{1500, 80, 1000})); // 495 + 50 = 545, raised to the minimum

TEST(ReferencePriceZones, LockedAndGemsZonesAreIgnoredBuiltInactiveCounts) {
    gametest::GameWorld world;
    world.EnterLevel("Level_1");
    EconomicManager::sqauresPriceMultiplier = 1.0f;
    PriceMonitor& monitor = engine::GameObject::Create("Prices").AddComponent<PriceMonitor>();
    // The return type is written out because a lambda would otherwise return a copy, and later
    // changes to the zone would miss the one in the monitor's list.
    auto make = [](const char* name, int32_t price) -> BuildingZone& {
        BuildingZone& zone = engine::GameObject::Create(name).AddComponent<BuildingZone>();
        zone.totalPrice = price;
        return zone;
    };
    BuildingZone& open = make("Open", 3000);
    // The zones that must be ignored all cost more than the expected 6000, so counting any of them
    // by mistake changes the result.
    BuildingZone& locked = make("Locked", 90000);
    BuildingZone& gems = make("Gems", 80000);
    gems.allowedToPurchaseWithGems = true;
    BuildingZone& builtAway = make("BuiltAway", 6000);
    BuildingZone& hidden = make("Hidden", 70000);
    // The last entry is an empty reference, which the monitor has to skip.
    monitor.buildingZones = {open, locked, gems, builtAway, hidden, engine::Ref<BuildingZone>()};
    world.engine.Step(1 / 60.f); // the zones first run (a zone without task drops its lock there)
    // Set only after the first frame. Set earlier, the lock would be dropped again and the 90000
    // would win.
    locked.isLocked = true;
    builtAway.isBuildingBuilt = true;
    // An inactive zone still counts once it is built, while the hidden one is inactive and unbuilt
    // and drops out.
    builtAway.gameObject().SetActive(false);
    hidden.gameObject().SetActive(false);
    TaskUIManager::instance->SetCurrentTaskNumber(10);
    // The clear price is the dearest counted zone without the task tier or the bonus: the larger
    // of 3000 and 6000.
    EXPECT_EQ(monitor.GetClearPrice(), 6000);
    EXPECT_EQ(monitor.GetActualPrice(), 6000); // 5400 + 540 = 5940

    // The level's multiplier scales the counted prices: 1.5 x 6000.
    EconomicManager::sqauresPriceMultiplier = 1.5f;
    EXPECT_EQ(monitor.GetClearPrice(), 9000);
    EconomicManager::sqauresPriceMultiplier = 1.0f;

    // The minimum also applies to the clear price, lifting 6000 to 7000.
    monitor.minAllowedValue = 7000;
    EXPECT_EQ(monitor.GetClearPrice(), 7000);
    monitor.minAllowedValue = 30000; // inverted bounds: the minimum wins
    EXPECT_EQ(monitor.GetActualPrice(), 30000);
}

// A task id of -1 selects the third argument as the task number, so 5000 is priced at task 30:
// 3000 + 300.
TEST(ReferencePriceStatic, SideTaskNumberAndAmountRoundUp) {
    EXPECT_EQ(PriceMonitor::GetSoftbagValueForTaskId(5000, -1, 30), 3300)
        << "a side task uses its own number";
    EXPECT_EQ(PriceMonitor::GetSoftbagAmountForTaskId(5000, -1, 30), 2) << "5000 / 3300 rounded up";
    EXPECT_EQ(PriceMonitor::GetSoftbagAmountForTaskId(5000, 10, 0), 1);
    // The value is clamped to 25000 first, so four bags are needed to cover 100000.
    EXPECT_EQ(PriceMonitor::GetSoftbagAmountForTaskId(100000, 10, 0), 4);
    // This price lies 647 below the 32-bit maximum, so scaling, bonus and rounding must all finish
    // without overflow before the clamp.
    EXPECT_EQ(PriceMonitor::GetSoftbagValueForTaskId(2147483000, 0, 0), 25000)
        << "a huge price clamps, it does not wrap";
}

} // namespace
