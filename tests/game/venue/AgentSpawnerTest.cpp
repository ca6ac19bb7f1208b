// The agent spawner: one walker at the mesh point nearest to its fixed search point, heading for
// the origin, and none when no mesh lies within reach or there is no template.

#include "game/venue/AgentSpawner.h"
#include "VenueFixture.h"
#include "game/venue/SceneMarkers.h"
#include "platform/core/Find.h"

#include <optional>

namespace venue_test {
namespace {

class AgentSpawnerTest : public VenueFixture {
protected:
    // A switched-off walker template with an agent and the boss marker (to count the copies).
    GameObject& WalkerTemplate() {
        GameObject& tpl = GameObject::Create("WalkerTemplate");
        tpl.SetActive(false);
        tpl.transform().SetPosition(Vector3(-5, 0, -5));
        auto& agent = tpl.AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.3f;
        agent.speed = 3.0f;
        tpl.AddComponent<Boss>();
        return tpl;
    }

    static std::vector<Boss*> Walkers() { return engine::FindObjectsOfType<Boss>(); }
};

TEST_F(AgentSpawnerTest, PutsOneWalkerAtTheNearestMeshPointWithinReach) {
    struct Case {
        const char* name;
        std::optional<Vector3> island; // a 6 x 6 m floor besides the venue's, centred here
        float maxSnapDistance;
        bool withTemplate;
        std::optional<Vector3> expectAt; // where the walker appears; none: no walker
    };
    const Case cases[] = {
        {"floor 1 m under the point", Vector3(300, 19, 300), 2.0f, true, Vector3(300, 19, 300)},
        {"floor 3 m under the point, out of reach", Vector3(300, 17, 300), 2.0f, true, std::nullopt},
        {"only the venue, far away", std::nullopt, 2.0f, true, std::nullopt},
        {"no template", Vector3(300, 19, 300), 2.0f, false, std::nullopt},
        {"no reach at all", Vector3(300, 20, 300), 0.0f, true, std::nullopt},
        {"a reach wide enough for the venue", std::nullopt, 420.0f, true, Vector3(15, 0, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* island = nullptr;
        if (c.island) {
            island = &GameObject::Create("Island");
            island->transform().SetPosition(*c.island);
            island->AddComponent<engine::NavMeshFloor>().size = Vector3(6, 0, 6);
        }
        GameObject& tpl = WalkerTemplate();
        GameObject& go = GameObject::Create("Spawner");
        go.SetActive(false);
        auto& spawner = go.AddComponent<AgentSpawner>();
        spawner.maxSnapDistance = c.maxSnapDistance;
        if (c.withTemplate) spawner.agentPrefab = &tpl;
        go.SetActive(true);
        engine_.Step(kFrame);
        engine_.Step(kFrame);

        const std::vector<Boss*> walkers = Walkers();
        if (!c.expectAt) {
            EXPECT_TRUE(walkers.empty());
        } else {
            ASSERT_EQ(walkers.size(), 1u);
            const engine::Transform& at = walkers[0]->transform();
            EXPECT_LT(Vector3::Distance(at.position(), *c.expectAt), 1.0f)
                << at.position().x << " " << at.position().y << " " << at.position().z;
            const auto* agent = walkers[0]->GetComponent<engine::NavMeshAgent>();
            ASSERT_NE(agent, nullptr);
            EXPECT_TRUE(agent->hasPath()) << "sent towards the origin";
            // The template stays as it was: switched off, where it stood.
            EXPECT_FALSE(tpl.activeSelf());
            EXPECT_EQ(tpl.transform().position(), Vector3(-5, 0, -5));
        }
        for (Boss* walker : walkers)
            GameObject::Destroy(&walker->gameObject());
        GameObject::Destroy(&go);
        GameObject::Destroy(&tpl);
        if (island) GameObject::Destroy(island);
        engine_.Step(kFrame);
    }
}

TEST_F(AgentSpawnerTest, TheWalkerReachesTheOriginOverTheMesh) {
    GameObject& tpl = WalkerTemplate();
    GameObject& go = GameObject::Create("Spawner");
    go.SetActive(false);
    auto& spawner = go.AddComponent<AgentSpawner>();
    spawner.agentPrefab = &tpl;
    spawner.maxSnapDistance = 420.0f; // the venue's far corner is the nearest mesh point
    go.SetActive(true);
    engine_.Step(kFrame);
    const std::vector<Boss*> walkers = Walkers();
    ASSERT_EQ(walkers.size(), 1u);
    const engine::Transform& walker = walkers[0]->transform();
    ASSERT_GT(walker.position().magnitude(), 15.0f) << "starts at the corner";
    EXPECT_TRUE(StepUntil([&] { return walker.position().magnitude() < 0.6f; }, 60 * 20))
        << walker.position().x << " " << walker.position().z;
    EXPECT_EQ(Walkers().size(), 1u) << "one walker per start";
}

} // namespace
} // namespace venue_test
