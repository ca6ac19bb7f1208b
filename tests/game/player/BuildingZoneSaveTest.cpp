// The zones' saved state through the level's save cycle: every zone under its own "Zone_" keys,
// flushed; a built and upgraded zone that comes back after a reload with its level, variation
// and active flag; a zone stored above level 1 that keeps that level; and the menu that a built
// but not yet upgraded zone opens again after a load.

#include "game/state/SaveLoadSystem.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/game/player/ZoneFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::PlayerPrefs;
using zonetest::ZoneWorld;

// Hall costs 400 and has an upgrade stage, so it serves the tests about levels and variations. Bar
// costs 300 and has no stage, which suits the part payment and the reset.
std::string Zones() {
    return zonetest::Zone("Hall", 400, zonetest::ScreenStage()) + zonetest::Zone("Bar", 300) +
           zonetest::Looks() + zonetest::Menu();
}

// The index matches a zone's curVariation, so variation 1 shows "Look1". The result can be null
// when no such object exists.
engine::GameObject* Look(int i) {
    return zonetest::FindNamed("Look" + std::to_string(i));
}

// Compares an untouched zone with a partly paid one, so a mix-up between their keys would show in
// the price.
TEST(ZoneSave, EveryZoneWritesItsKeysAndFlushes) {
    ZoneWorld zones(Zones());
    zones.Enter();
    BuildingZone& hall = zones.Zone("Hall");
    BuildingZone& bar = zones.Zone("Bar");
    ZoneWorld::SetCash(150);
    bar._SetPlayerInside(true);
    zones.Frames(20);
    // All 150 of the cash goes into Bar, leaving 300 - 150 = 150 to pay. The stored price checked
    // below depends on it, hence the assert.
    ASSERT_EQ(bar.curPrice, 150);
    // An unrelated write guarantees that something is pending, so the check after the save proves
    // a flush and not merely that nothing had changed.
    PlayerPrefs::SetInt("unflushed", 1);
    SaveLoadSystem::instance->TrySave();
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    struct Expect {
        const BuildingZone* zone;
        int level, price, variation, gems, built, active;
    };
    // An unbuilt zone is stored with level -1, not 0. The reads below fall back to 99, a value no
    // row expects, so a missing key cannot pass as a stored one.
    for (const Expect& e : {Expect{&hall, -1, 400, 0, 0, 0, 1}, Expect{&bar, -1, 150, 0, 0, 0, 1}}) {
        SCOPED_TRACE(e.zone->gameObject().name());
        EXPECT_EQ(PlayerPrefs::GetInt(e.zone->Key("_CurLevel"), 99), e.level);
        EXPECT_EQ(PlayerPrefs::GetInt(e.zone->Key("_CurPrice"), 99), e.price);
        EXPECT_EQ(PlayerPrefs::GetInt(e.zone->Key("_CurVariation"), 99), e.variation);
        EXPECT_EQ(PlayerPrefs::GetInt(e.zone->Key("_PurchasedWithGems"), 99), e.gems);
        EXPECT_EQ(PlayerPrefs::GetInt(e.zone->Key("_Built"), 99), e.built);
        EXPECT_EQ(PlayerPrefs::GetInt(e.zone->Key("_Active"), 99), e.active);
    }
    // The scene ID is part of the key, which keeps zones with the same name in different scenes
    // apart.
    EXPECT_EQ(hall.Key("_CurLevel"), "Zone_Hall" + SaveLoadSystem::GetSceneID() + "_CurLevel");

    // The zone flushes on its own too.
    PlayerPrefs::SetInt("unflushed", 2);
    bar.Save();
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

TEST(ZoneSave, UpgradedZoneSurvivesReload) {
    ZoneWorld zones(Zones());
    zones.Enter();
    BuildingZone& hall = zones.Zone("Hall");
    ZoneWorld::SetCash(1000);
    hall._SetPlayerInside(true);
    zones.Frames(30);
    ASSERT_TRUE(hall.isBuildingBuilt);
    // The menu opens with a delay after the build, so the test gives it time before choosing a
    // variation.
    zones.Seconds(0.8f);
    ASSERT_TRUE(hall.upgradeMenuActive) << "a zone with a stage opens the menu after its build";
    BuildingVariationUI::instance->_SelectVariation(1);
    EXPECT_EQ(hall.curLevel, 1);
    EXPECT_EQ(hall.curVariation, 1);
    // Stops here on null, because the next line dereferences the pointer.
    ASSERT_NE(Look(1), nullptr);
    EXPECT_TRUE(Look(1)->activeSelf());
    SaveLoadSystem::instance->TrySave();

    zones.Enter(); // the same level again, restored from the store
    // The reload creates new objects, so the zone must be looked up again; the old reference is
    // used only for its address.
    BuildingZone& again = zones.Zone("Hall");
    EXPECT_NE(&again, &hall);
    EXPECT_TRUE(again.isBuildingBuilt);
    EXPECT_EQ(again.curLevel, 1);
    EXPECT_EQ(again.curVariation, 1);
    EXPECT_FALSE(again.gameObject().activeSelf()) << "the stored active flag keeps the built pad off";
    EXPECT_TRUE(Look(1)->activeSelf());
    EXPECT_FALSE(Look(0)->activeSelf());
    // Waits longer than the 0.8 s that sufficed for the menu above, so a closed menu means it is
    // not coming, not that it is late.
    zones.Seconds(1.0f);
    EXPECT_FALSE(again.upgradeMenuActive) << "an upgraded zone opens no menu after a load";
    EXPECT_EQ(ProgressManager::starsAmount, 2) << "the replay grants no stars again";
}

TEST(ZoneSave, ZoneStoredAboveLevelOneKeepsItsLevel) {
    ZoneWorld zones(Zones());
    zones.Enter();
    // Taken as a string copy, since the zone it comes from is replaced by the next Enter. An empty
    // suffix yields the common prefix for all of Hall's keys.
    const std::string hallKey = zones.Zone("Hall").Key("");
    PlayerPrefs::SetInt(hallKey + "_CurLevel", 3);
    PlayerPrefs::SetInt(hallKey + "_CurPrice", 0);
    PlayerPrefs::SetInt(hallKey + "_CurVariation", 2);
    PlayerPrefs::SetInt(hallKey + "_Built", 1);
    PlayerPrefs::SetInt(hallKey + "_Active", 0);

    zones.Enter();
    BuildingZone& hall = zones.Zone("Hall");
    EXPECT_EQ(hall.curLevel, 3);
    EXPECT_EQ(hall.curVariation, 2);
    EXPECT_TRUE(Look(2)->activeSelf());
    // Saving again after the load would expose a level that was lowered to 1 on the way in.
    SaveLoadSystem::instance->TrySave();
    EXPECT_EQ(PlayerPrefs::GetInt(hallKey + "_CurLevel"), 3) << "the next save writes the stored level back";
}

// Level 0 with the built flag set is the state between finishing a build and picking a variation,
// so the choice must be offered again.
TEST(ZoneSave, BuiltZoneWithoutVariationOpensMenuAgainAfterLoad) {
    ZoneWorld zones(Zones());
    zones.Enter();
    const std::string hallKey = zones.Zone("Hall").Key("");
    PlayerPrefs::SetInt(hallKey + "_CurLevel", 0);
    PlayerPrefs::SetInt(hallKey + "_Built", 1);
    PlayerPrefs::SetInt(hallKey + "_Active", 0);
    zones.Enter();
    BuildingZone& hall = zones.Zone("Hall");
    EXPECT_EQ(hall.curLevel, 0);
    EXPECT_TRUE(hall.isBuildingBuilt);
    zones.Seconds(0.8f);
    EXPECT_TRUE(hall.upgradeMenuActive);
    EXPECT_EQ(DailyEventTracker::instance->CountedAmount(DailyTaskType::OpenAnyBuildingZone), 0)
        << "a load counts no building for the daily quests";
}

TEST(ZoneSave, ResetSaveForgetsZoneKeys) {
    ZoneWorld zones(Zones());
    zones.Enter();
    BuildingZone& bar = zones.Zone("Bar");
    bar.Build(false);
    // Saving first makes sure the keys exist, otherwise their absence after the reset would prove
    // nothing.
    bar.Save();
    bar.ResetSave();
    EXPECT_FALSE(bar.isBuildingBuilt);
    for (const char* part : {"_CurLevel", "_CurPrice", "_CurVariation", "_Built", "_Active"})
        EXPECT_FALSE(PlayerPrefs::HasKey(bar.Key(part))) << part;
    // Removing keys is a change as well, so the reset has to flush it.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
}

} // namespace
