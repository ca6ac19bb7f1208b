// The level end: the trigger's events by kind and tag, the festival's decoration and a next
// cinema without a preview template.

#include "game/state/EndLevelDecorationSwitcher.h"
#include "game/state/TaskTypes.h"
#include "game/state/TriggerEndLevel.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// The two counts are what the listeners must have heard after the same collider has entered twice,
// so 2 means one event per entry and 0 means silence.
struct TriggerCase {
    EndLevelType type;
    const char* tag;
    int regular, festival;
};

class TriggerEndLevelTest : public ::testing::TestWithParam<TriggerCase> {};

// The collider enters twice with no exit between, so a trigger that fired once and then locked
// itself would fail with a count of 1.
TEST_P(TriggerEndLevelTest, FiresSlotOfItsKindOnEveryPlayerEntry) {
    const TriggerCase& c = GetParam();
    engine::Engine engine;
    engine::RegisterPlatformTypes();
    RegisterTaskTypes();
    auto& end = engine::GameObject::Create("End").AddComponent<TriggerEndLevel>();
    end.SetEndLevelType(c.type);
    int regular = 0, festival = 0;
    end.OnEndRegular.AddListener([&] { ++regular; });
    end.OnEndFilmFestival.AddListener([&] { ++festival; });
    engine::GameObject& visitor = engine::GameObject::Create("Visitor");
    visitor.SetTag(c.tag);
    auto& collider = visitor.AddComponent<engine::BoxCollider>();
    end.OnTriggerEnter(collider);
    end.OnTriggerEnter(collider);
    EXPECT_EQ(regular, c.regular);
    EXPECT_EQ(festival, c.festival);
    EXPECT_EQ(TriggerEndLevel::instance.get(), &end);
}

// Prestige shares the regular event. A visitor without the Player tag fires nothing, and neither
// does a kind outside the enumeration such as 7, so there is no fallback event.
INSTANTIATE_TEST_SUITE_P(Kinds, TriggerEndLevelTest,
                         ::testing::Values(TriggerCase{EndLevelType::Regular, "Player", 2, 0},
                                           TriggerCase{EndLevelType::Prestige, "Player", 2, 0},
                                           TriggerCase{EndLevelType::FilmFestival, "Player", 0, 2},
                                           TriggerCase{EndLevelType::Regular, "Untagged", 0, 0},
                                           TriggerCase{static_cast<EndLevelType>(7), "Player", 0, 0}));

// Both levels get this same text, so the level's name alone decides between the festival branch
// and the next-cinema branch. The one child of the spawn point starts inactive, which makes its
// activation visible to the tests.
std::string PreviewLevel() {
    return R"({"objects": [
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "_endLevelDecorationSwitcher": {"$ref": "switcher"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
         "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
      {"id": "switcher", "name": "Switcher", "components": [{"type": "EndLevelDecorationSwitcher", "fields": {
         "_previewSpawnPoint": {"$ref": "spawn"}}}]},
      {"id": "spawn", "name": "Spawn"},
      {"id": "decoration", "name": "Decoration", "parent": "spawn", "active": false}]})";
}

class LevelPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPlatformTypes();
        RegisterTaskTypes();
        for (const char* level : {"Level_1", "Festival"})
            world.WriteLevel(level, PreviewLevel());
    }
    // Looks the switcher up anew on each call and gives null when there is none or its reference
    // is empty, so a test asserts on it before using the result.
    engine::Transform* Spawn() const {
        auto* switcher = engine::FindObjectOfType<EndLevelDecorationSwitcher>();
        return switcher ? switcher->_previewSpawnPoint.get() : nullptr;
    }
    gametest::GameWorld world;
};

TEST_F(LevelPreviewTest, FestivalShowsItsDecorationAfterOneSecond) {
    world.EnterLevel("Festival");
    ASSERT_NE(Spawn(), nullptr);
    ASSERT_EQ(Spawn()->childCount(), 1);
    EXPECT_FALSE(Spawn()->GetChild(0).gameObject().activeSelf());
    // EnterLevel ran 0.7 s of real time at the fixed step; the delayed call waits 1 s of game time.
    world.engine.RunRealSeconds(0.4f);
    // 0.7 s and 0.4 s make 1.1 s, just past the delay; the check above at 0.7 s shows that the
    // decoration does not appear at once.
    EXPECT_TRUE(Spawn()->GetChild(0).gameObject().activeSelf());
}

TEST_F(LevelPreviewTest, NextCinemaWithoutTemplatePlacesNothing) {
    engine::LogCapture logs;
    world.EnterLevel("Level_1");
    world.engine.RunRealSeconds(0.5f);
    ASSERT_NE(Spawn(), nullptr);
    // A single child, still inactive after about 1.2 s, means that nothing was spawned and that
    // the festival's decoration stays off in an ordinary level.
    EXPECT_EQ(Spawn()->childCount(), 1);
    EXPECT_FALSE(Spawn()->GetChild(0).gameObject().activeSelf());
    EXPECT_TRUE(logs.ContainsFragment("[ScenesController] opening next scene Level_3"));
    EXPECT_EQ(logs.CountOfType(engine::LogType::Error), 0);
}

} // namespace
