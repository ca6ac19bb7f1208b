// Direction arrows and fake zones: their on/off state per level and rebuild, flushed at once.

#include "game/venue/SavedSwitch.h"
#include "../state/GameFixture.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;

// The test level with an arrow and a fake zone listed as savable objects.
std::string SwitchLevel() {
    std::string level = gametest::GameWorld::CinemaLevel(
        R"(,{"id": "arrow", "name": "ArrowToBar", "components": [{"type": "DirectionsScript"}]},
           {"id": "fake", "name": "FakeBar", "components": [{"type": "FakeZones"}]})");
    const std::string listed = R"("inactiveSavables": [{"$ref": "sleeper"}])";
    level.replace(level.find(listed), listed.size(),
                  R"("inactiveSavables": [{"$ref": "sleeper"}, {"$ref": "arrow"}, {"$ref": "fake"}])");
    return level;
}

GameObject* Named(const char* name) {
    for (SavedSwitch* s : engine::FindObjectsOfType<SavedSwitch>(true))
        if (s->gameObject().name() == name) return &s->gameObject();
    return nullptr;
}

TEST(SavedSwitchTest, OnOnlyWhereSavedOnInThatLevelAndRebuild) {
    gametest::GameWorld world;
    for (const char* level : {"Level_1", "Level_2"})
        world.WriteLevel(level, SwitchLevel());

    // Never saved: switched off by the load.
    world.EnterLevel("Level_1");
    ASSERT_NE(Named("ArrowToBar"), nullptr);
    EXPECT_FALSE(Named("ArrowToBar")->activeSelf());
    EXPECT_FALSE(Named("FakeBar")->activeSelf());

    // The task chain shows the arrow; a save stores it at once, the fake zone stays off.
    Named("ArrowToBar")->SetActive(true);
    SaveLoadSystem::instance->TrySave();
    const auto* arrow = Named("ArrowToBar")->GetComponent<DirectionsScript>();
    EXPECT_EQ(arrow->Key(), "DirectionsArrow_ArrowToBar (GameObject)_Active" + SaveLoadSystem::GetSceneID());
    EXPECT_EQ(Named("FakeBar")->GetComponent<FakeZones>()->Key(),
              "FakeZone_FakeBar (GameObject)_Active" + SaveLoadSystem::GetSceneID());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(arrow->Key(), -1), 1);

    struct Visit {
        const char* level;
        bool rebuildFirst;
        bool arrowOn;
    };
    const Visit visits[] = {
        {"Level_1", false, true},  // its own level: on again
        {"Level_2", false, false}, // another level never reads it
        {"Level_1", true, false},  // the rebuilt cinema starts without it
    };
    for (const Visit& v : visits) {
        SCOPED_TRACE(std::string(v.level) + (v.rebuildFirst ? " rebuilt" : ""));
        if (v.rebuildFirst) SaveLoadSystem::instance->IncrementLevel1Prestige();
        world.EnterLevel(v.level);
        EXPECT_EQ(Named("ArrowToBar")->activeSelf(), v.arrowOn);
        EXPECT_FALSE(Named("FakeBar")->activeSelf());
    }
}

TEST(SavedSwitchTest, SaveCountsOnlyTheObjectItselfAndReachesDisk) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("switch-prefs-" + std::to_string(::getpid()) + ".db"))
            .string();
    std::filesystem::remove(file);
    {
        gametest::GameWorld world(file);
        engine::PlayerPrefs::DeleteAll();
        world.WriteLevel("Level_1", SwitchLevel());
        world.EnterLevel("Level_1");
        GameObject* fake = Named("FakeBar");
        GameObject& parent = GameObject::Create("Hidden");
        parent.SetActive(false);
        fake->SetActive(true);
        fake->transform().SetParent(&parent.transform());
        fake->GetComponent<FakeZones>()->Save(); // on itself, under a switched-off parent
        EXPECT_FALSE(engine::PlayerPrefs::HasUnsavedChanges());
        EXPECT_EQ(engine::PlayerPrefs::GetInt(fake->GetComponent<FakeZones>()->Key(), -1), 1);
        fake->GetComponent<FakeZones>()->ResetSave();
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(fake->GetComponent<FakeZones>()->Key()));
    }
    engine::PlayerPrefs::OpenInMemory();
    std::filesystem::remove(file);
}

} // namespace
