// The shipped visitor (data/templates/Visitor.json): its animator, the carry visuals and the four
// glasses the venue switches, and the trigger through which a running player bumps it.

#include "game/events/DailyEventTracker.h"
#include "game/player/CarryObject.h"
#include "game/player/PlayerController.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/present/Animator.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// Loads the visitor and a walker into an otherwise bare world. The raw pointers refer to objects
// of that world, so they are good for one test only.
class VisitorTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // The walker starts 3 units to the left, clear of the visitor at the origin. It is
        // kinematic and without gravity, so it stays where a test puts it. The loader fills ids,
        // which maps each id in the text to its object.
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(R"({"objects": [
          {"id": "visitor", "template": "Visitor", "transform": {"position": [0, 0, 0]}},
          {"id": "walker", "name": "Walker", "tag": "Player", "transform": {"position": [-3, 0, 0]}, "components": [
             {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
             {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
             {"type": "PlayerController"}]}]})",
                                                      "fixture", error, &ids))
            << error;
        visitorObject = ids.at("visitor");
        // Makes the visitor active whatever state its template gives it.
        visitorObject->SetActive(true);
        visitor = visitorObject->GetComponent<ClientAIController>();
        ASSERT_NE(visitor, nullptr);
        world.engine.Step(1 / 60.f);
    }

    // Gives the names of the visuals switched on, in list order. Comparing the whole list catches
    // a visual that was left on as well as one that is missing.
    std::vector<std::string> ShownCarry() const {
        std::vector<std::string> out;
        for (const auto& c : visitor->carryObjects)
            if (c && c->gameObject().activeSelf()) out.push_back(c->gameObject().name());
        return out;
    }

    gametest::GameWorld world;
    std::unordered_map<std::string, engine::GameObject*> ids;
    engine::GameObject* visitorObject = nullptr;
    ClientAIController* visitor = nullptr;
};

TEST_F(VisitorTemplate, CarriesOneVisualAtATimeAndWearsOneOfFourGlasses) {
    ASSERT_NE(visitor->GetAnimator(), nullptr);
    EXPECT_EQ(visitor->carryObjects.size(), 9u);
    EXPECT_TRUE(ShownCarry().empty()) << "empty-handed at start";
    visitor->SetCarryState(ProjectileType::Popcorn2, true);
    EXPECT_EQ(ShownCarry(), std::vector<std::string>{"Popcorn2"});
    EXPECT_TRUE(visitor->GetAnimator()->GetBool("Carry"));
    // Popcorn2 isn't put away first: setting a new item has to hide the previous one by itself.
    visitor->SetCarryState(ProjectileType::Coffee, true);
    EXPECT_EQ(ShownCarry(), std::vector<std::string>{"Coffee"});
    EXPECT_TRUE(visitor->GetAnimator()->GetBool("Drink"));

    ASSERT_EQ(visitor->glassesObjects.size(), 4u);
    for (const auto& g : visitor->glassesObjects)
        EXPECT_FALSE(g->activeSelf());
    visitor->SetGlassesType(GlassesType::Horror);
    // Horror is the glasses at index 1, so the order of glassesObjects in the template matters.
    // The other three must stay off.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(visitor->glassesObjects[i]->activeSelf(), i == 1) << i;
}

// Two bodies without a trigger never touch: the visitor's own volume is the trigger that sees
// what walks into it (a loud prop bumps it whatever its speed).
TEST_F(VisitorTemplate, WhatWalksIntoItBumpsIt) {
    engine::GameObject& walker = *ids.at("walker");
    // Replaces the Player tag from the level text, so the bump is judged by the rule for loud
    // props.
    walker.SetTag("LoudPeople");
    engine::Animator* anim = visitor->GetAnimator();
    ASSERT_NE(anim, nullptr);
    EXPECT_FALSE(anim->IsTriggerSet("hit"));
    // Moves 0.1 units per step of 1/60 second, about 30 steps in all. The box is 0.6 wide, so its
    // front edge passes the visitor's centre once x is above -0.3, and small steps keep it from
    // jumping over the trigger.
    for (float x = -3.0f; x < 0.0f; x += 0.1f) {
        walker.transform().SetPosition(engine::Vector3(x, 0, 0));
        world.engine.Step(1 / 60.f);
    }
    EXPECT_TRUE(anim->IsTriggerSet("hit"));
}

} // namespace
