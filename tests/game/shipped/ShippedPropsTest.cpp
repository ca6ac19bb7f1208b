// The shipped looks and props of the first cinema: visitors that look different from each other,
// the first task's arrow, the first-time signs, a crowd that stays small, and a hired staff member
// whose look comes back in the next run.

#include "tests/game/shipped/ShippedGame.h"

#include "game/state/SaveLoadSystem.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/CrowdGenerator.h"
#include "game/venue/Door.h"
#include "game/venue/LookRandomizer.h"
#include "game/venue/SceneMarkers.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/present/Animator.h"

#include <algorithm>
#include <set>
#include <string>
#include <tuple>

namespace shippedtest {
namespace {

using Look = LookRandomizer::LookSaveData;

std::vector<LookRandomizer*> VisitorLooks() {
    std::vector<LookRandomizer*> out;
    for (LookRandomizer* look : engine::FindObjectsOfType<LookRandomizer>()) {
        const engine::Transform* parent = look->transform().parent();
        if (parent && parent->gameObject().GetComponent<ClientAIController>()) out.push_back(look);
    }
    return out;
}

TEST(ShippedProps, FirstCinemaVisitorsCrowdAndSigns) {
    ShippedGame game("props");
    game.EnterFirstCinema();
    EXPECT_TRUE(ShippedGame::Find("ArrowToTicketDesk")->activeSelf()) << "the first task shows the way";
    EXPECT_FALSE(ShippedGame::Find("FakeZoneNextHall")->activeSelf());
    EXPECT_TRUE(ShippedGame::Find("GrandOpening")->activeSelf());
    EXPECT_TRUE(ShippedGame::Find("WelcomeFirst")->activeSelf());
    EXPECT_FALSE(ShippedGame::Find("WelcomeBack")->activeSelf());

    std::set<std::tuple<int, bool, int, int>> kinds;
    int seen = 0, most = 0;
    for (int second = 0; second < 90; ++second) {
        game.engine.RunRealSeconds(1.0f);
        for (const LookRandomizer* look : VisitorLooks()) {
            ++seen;
            const Look& d = look->_lookSaveData;
            kinds.emplace(d.race, d.male, d.torsoId, d.hairId);
            int shown = 0;
            for (int race = 0; race < 3; ++race)
                for (const auto* list :
                     {&look->TorsoParts(race), &look->LegsParts(race), &look->HeadParts(race)})
                    for (const auto& part : *list)
                        if (part->activeSelf()) ++shown;
            EXPECT_EQ(shown, 3) << "one torso, legs and head";
        }
        most = std::max(most, static_cast<int>(engine::FindObjectsOfType<NPCMovement>().size()));
    }
    EXPECT_GT(seen, 0);
    EXPECT_GE(kinds.size(), 5u) << "visitors look different from each other";
    bool female = false, male = false;
    for (const auto& k : kinds)
        (std::get<1>(k) ? male : female) = true;
    EXPECT_TRUE(male && female);
    EXPECT_GE(most, 3);
    EXPECT_LE(most, 12);
}

// The boss comes out of his office (its door opens for him and closes behind him) and walks to
// the middle of the venue.
TEST(ShippedProps, TheBossWalksFromHisOfficeToTheMiddle) {
    ShippedGame game("boss");
    game.EnterFirstCinema();
    const std::vector<Boss*> bosses = engine::FindObjectsOfType<Boss>();
    ASSERT_EQ(bosses.size(), 1u);
    engine::Transform& boss = bosses[0]->transform();
    engine::GameObject* office = ShippedGame::Find("BossOffice");
    ASSERT_NE(office, nullptr);
    const auto* door = office->GetComponent<OpenDoorTrigger>();
    const engine::Animator* anim = office->GetComponent<engine::Animator>();
    EXPECT_TRUE(game.engine.RunUntil([&] { return boss.position().magnitude() < 1.5f; }, 60 * 40))
        << boss.position().x << " " << boss.position().z;
    EXPECT_EQ(door->insidePerson, 0);

    // Back in the office for a moment: the door counts him as a person.
    const engine::Vector3 middle = boss.position();
    boss.SetPosition(office->transform().position());
    game.engine.RunFrames(3);
    EXPECT_EQ(anim->GetCurrentStateName(), "Open");
    EXPECT_EQ(door->insidePerson, bosses[0]->gameObject().GetInstanceID());
    boss.SetPosition(middle);
    game.engine.RunFrames(3);
    EXPECT_EQ(anim->GetCurrentStateName(), "Close");
}

// The staff door opens for every hired helper that walks through it (and not for visitors).
TEST(ShippedProps, TheStaffDoorOpensForEveryHiredHelper) {
    ShippedGame game("staffdoor");
    game.EnterFirstCinema();
    engine::GameObject* staffDoor = ShippedGame::Find("StaffDoor");
    ASSERT_NE(staffDoor, nullptr);
    const engine::Animator* anim = staffDoor->GetComponent<engine::Animator>();
    const engine::Vector3 doorAt = staffDoor->transform().position();
    for (const char* name :
         {"Projectionist", "GlassesKeeper", "PopcornCourier", "Cleaner", "CelebrityCourier", "Posterman"}) {
        SCOPED_TRACE(name);
        engine::GameObject* helper = ShippedGame::Find(name);
        ASSERT_NE(helper, nullptr);
        helper->SetActive(true);
        game.engine.RunFrames(2);
        const engine::Vector3 away = helper->transform().position();
        helper->transform().SetPosition(doorAt);
        game.engine.RunFrames(3);
        EXPECT_EQ(anim->GetCurrentStateName(), "Open");
        helper->transform().SetPosition(away);
        game.engine.RunFrames(3);
        EXPECT_EQ(anim->GetCurrentStateName(), "Close");
    }
    // A visitor passing the same way leaves it shut.
    ClientAIController* visitor = nullptr;
    ASSERT_TRUE(game.engine.RunUntil(
        [&] {
            for (ClientAIController* v : engine::FindObjectsOfType<ClientAIController>())
                if (v->GetComponent<engine::NavMeshAgent>()) visitor = v;
            return visitor != nullptr;
        },
        60 * 30));
    visitor->transform().SetPosition(doorAt);
    game.engine.RunFrames(3);
    EXPECT_EQ(anim->GetCurrentStateName(), "Close");
}

} // namespace
} // namespace shippedtest
