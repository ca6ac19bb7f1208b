// The map's progress strip on the map fixture's three cinemas and one placeholder: the items and
// their numbers, the percent (the Part-sized chain of 150 tasks, above 100 among the cases), the
// rebuild markers, and a tap moving the map camera.

#include "tests/game/state/MapFixture.h"

#include "game/state/MapCameraMover.h"
#include "game/state/MapUIManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/SceneData.h"
#include "game/state/TaskProgressMap.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Find.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using engine::PlayerPrefs;

namespace {

class MapStrip : public ::testing::Test {
protected:
    void SetUp() override {
        Locale::SetCurrentLanguage("English");
        // The player level is static and outlives a test; StripPercent raises it to 10, so each
        // test starts from 1 again.
        ProgressManager::playerLevel = 1;
    }
    void TearDown() override { Locale::Reset(); }
    // The strip lies below the map canvas, which is inactive until ShowMapUI, so tests read its
    // items after this call. The half second lets the opening run its course.
    void Open(maptest::MapWorld& world, const char* level = "Level_1") {
        world.EnterCleanly(level);
        MapUIManager::instance->ShowMapUI();
        world.engine.RunRealSeconds(0.5f);
    }
    // Includes inactive objects and searches afresh at each call. The result is dereferenced
    // unchecked, so the entered level must contain a strip.
    static TaskProgressMap& Strip() { return *engine::FindObjectOfType<TaskProgressMap>(true); }
    static CinemaItem& Item(size_t i) { return *Strip().cinemas.at(i); }
};

TEST_F(MapStrip, OneItemPerCinemaByPriorityThenThePlaceholders) {
    maptest::MapWorld world;
    Open(world);
    TaskProgressMap& strip = Strip();
    // Three cinemas plus the one fakeCinemas entry. This is an ASSERT because the lines below
    // index into the list.
    ASSERT_EQ(strip.cinemas.size(), 4u);
    // Cinema 1 comes first, then 3 (priority 80), then 2 (50).
    EXPECT_EQ(Item(0).sceneData->sceneName, "Level_1");
    EXPECT_EQ(Item(1).sceneData->sceneName, "Level_3");
    EXPECT_EQ(Item(2).sceneData->sceneName, "Level_2");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Item(i).idCur, i + 1);
    EXPECT_EQ(Item(3).idCur, 3) << "the placeholder gets the last real item's number";
    EXPECT_FALSE(Item(3).sceneData);
    EXPECT_EQ(Item(3).pointIcon->sprite, "soon");
    EXPECT_EQ(Item(3).cinemaName->text, "") << "a placeholder has no name";
    // 76 in all: 23 tasks of cinema 1, 21 of cinema 2 and 32 of cinema 3. The placeholder adds
    // none, and the totalTaskCount values of the income lists (20, 20, 10) play no part.
    EXPECT_EQ(strip.totalTasks, 23 + 21 + 32);
    // Placeholders are counted from 0 on their own, apart from the real items.
    EXPECT_EQ(Item(0).gameObject().name(), "CinemaItem0");
    EXPECT_EQ(Item(3).gameObject().name(), "CinemaFake0");
}

struct PercentCase {
    const char* name;
    int level;
    int first, second, third; // stored task numbers of cinemas 1, 2 and 3
    const char* text;
};

class StripPercent : public MapStrip, public ::testing::WithParamInterface<PercentCase> {};

// A chain of 150 tasks over three cinemas and one placeholder.
TEST_P(StripPercent, FollowsThePlayerLevelAndTheStoredTasks) {
    const PercentCase& c = GetParam();
    maptest::MapWorld world;
    // Cinema 1 uses the bare key; the other two append their level name.
    PlayerPrefs::SetInt("current_task_number", c.first);
    PlayerPrefs::SetInt("current_task_numberLevel_2", c.second);
    PlayerPrefs::SetInt("current_task_numberLevel_3", c.third);
    Open(world);
    ProgressManager::playerLevel = c.level;
    TaskProgressMap& strip = Strip();
    // Replaces the counted 76. Refresh works with the value it finds here and does not count
    // again, otherwise the expected percentages would not come out.
    strip.totalTasks = 150;
    strip.Refresh();
    EXPECT_EQ(strip.textPercent->text, c.text);
    // The text may pass 100 but the bar stops at full: 199.2% gives a fill of 1. The comparison
    // uses the unrounded percent, not the text.
    EXPECT_NEAR(strip.sliderProgress->fillAmount(), std::min(strip.percent / 100.0f, 1.0f), 1e-6f);
}

// The expected values show two shares. 75 stored tasks add 37.3 points and 400 add 198.7, about
// half a point a task; nine more player levels add 4.2, again about half a point each. Hence 0.5%
// at level 1 with nothing done.
INSTANTIATE_TEST_SUITE_P(Cases, StripPercent,
                         ::testing::Values(PercentCase{"NothingDone", 1, 0, 0, 0, "0.5%"},
                                           PercentCase{"Halfway", 1, 25, 25, 25, "37.8%"},
                                           PercentCase{"AboveAHundred", 1, 200, 100, 100, "199.2%"},
                                           PercentCase{"HigherLevel", 10, 0, 0, 0, "4.7%"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MapStrip, MarksRebuiltCinemasAndOpenRebuildOffers) {
    maptest::MapWorld world;
    PlayerPrefs::SetInt("PrestigeLevel1", 1); // cinema 1 was rebuilt once
    Open(world, "Level_2");
    EXPECT_TRUE(Item(0).prestigeMarker->activeSelf()) << "rebuilt";
    EXPECT_FALSE(Item(1).prestigeMarker->activeSelf());
    // Items follow priority, so Item(1) is cinema 3 and Item(2) is cinema 2.
    EXPECT_FALSE(Item(2).prestigeMarker->activeSelf());

    // Every chain done: cinemas 2 (the running one) and 3 may be rebuilt now.
    TaskUIManager::instance->SetCurrentTaskNumber(21);
    // The running cinema's number is set through its manager, cinema 3's through its stored key;
    // 21 and 32 are their full task counts.
    PlayerPrefs::SetInt("current_task_numberLevel_3", 32);
    MapUIManager::instance->CloseMapUI();
    MapUIManager::instance->ShowMapUI(); // the strip refreshes when shown again
    EXPECT_TRUE(Item(1).prestigeMarker->activeSelf());
    EXPECT_TRUE(Item(2).prestigeMarker->activeSelf());
}

TEST_F(MapStrip, ATapMovesTheCameraToThatCinema) {
    maptest::MapWorld world;
    Open(world);
    world.engine.RunRealSeconds(1.0f);
    // Runs the tap handler directly. Item(1) is cinema 3 by priority, hence Model3 and not Model2.
    Item(1)._ShowCinema();
    EXPECT_EQ(MapCameraMover::instance->newCinemaTarget.get(),
              &engine::GameObject::Find("Model3")->transform());
}

// Uses a bare GameWorld with the strip active and listed ahead of the ScenesController that holds
// the cinema records. No placeholders are configured, so three items are expected, and the unset
// texts and images must not stop the strip from building.
TEST_F(MapStrip, SeesEveryCinemaWhenItWakesBeforeTheCinemaRecords) {
    gametest::GameWorld world;
    // The strip comes first in the file and is shown from the start.
    world.WriteLevel("Level_1", R"({"objects": [
      {"id": "strip", "name": "Strip", "components": [{"type": "TaskProgressMap", "fields": {
         "cinemaItemTemplate": {"$ref": "item"}, "cinemaItemsGrid": {"$ref": "grid"}}}]},
      {"id": "grid", "name": "Items", "parent": "strip", "transform": {"type": "RectTransform"}, "components": [{"type": "GridLayoutGroup"}]},
      {"id": "item", "name": "Item", "active": false, "components": [{"type": "CinemaItem"}]},
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}]}}]},
      {"id": "prestige", "name": "Prestige", "components": [{"type": "PrestigeLevelManager", "fields": {"enableDebugLogs": false}}]}]})");
    world.EnterLevel("Level_1");
    ASSERT_EQ(Strip().cinemas.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(Strip().cinemas[i]) << i;
    EXPECT_EQ(Strip().totalTasks, 23 + 21 + 32);
}

} // namespace
