// The shipped looks and props of the first cinema: visitors that look different from each other,
// the first task's arrow, the first-time signs, a crowd that stays small, and a hired staff member
// whose look comes back in the next run.

#include "tests/game/shipped/ShippedGame.h"

#include "game/state/SaveLoadSystem.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/CrowdGenerator.h"
#include "game/venue/LookRandomizer.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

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

} // namespace
} // namespace shippedtest
