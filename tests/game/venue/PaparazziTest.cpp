// Paparazzi around a celebrity visit: one a second to the stand points (shared in turn), shooting
// while the celebrity stays and leaving with it, a late one leaving without shooting, one still on
// its way leaving with the celebrity, no stand point at all, and the camera prop.

#include "CelebrityVisitFixture.h"

#include "game/venue/PaparazziAI.h"
#include "game/venue/PaparazziAIController.h"
#include "platform/present/Animator.h"

namespace venue_test {
namespace {

// Builds a celebrity visit with a pool of paparazzi and a controller, then steps the game and
// checks when they come, shoot and leave. The constructor makes an inactive template, hands it to
// the pool and gives the controller its start, exit and stand points. Tests that need another
// count or other points set them before Begin. The controller's paparazzi list is the state they
// share: One reads a slot of it, and Shooting reads the animator of the one in that slot.
class Paparazzi : public CelebrityVisitFixture {
protected:
    Paparazzi() {
        GameObject& tpl = GameObject::Create("PaparazzoTemplate");
        // Switched off before the components go on, so the template serves as a prefab and does
        // not itself act as a paparazzo in the scene.
        tpl.SetActive(false);
        tpl.SetTag("Paparazzi");
        tpl.AddComponent<engine::NavMeshAgent>().radius = 0.3f;
        auto& body = tpl.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        tpl.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        tpl.AddComponent<engine::Animator>();
        tpl.AddComponent<PaparazziAI>().speedMove = 2.5f;
        GameObject& poolGo = GameObject::Create("PoolManager");
        poolGo.SetActive(false); // fields first, then Awake makes the pools
        pool = &poolGo.AddComponent<NPCPoolManagerSequencial>();
        pool->paparazziPrefabs.emplace_back(&tpl);
        poolGo.SetActive(true);
        controller = &GameObject::Create("Paparazzi").AddComponent<PaparazziAIController>();
        controller->paparazziStartPosition = &Point("PaparazziStart", Vector3(-6, 0, -6));
        controller->paparazziExitPosition = arrivals->celebrityExitPosition; // its exit volume
        controller->paparazziStendPosition = {&Point("StandA", Vector3(2, 0, 6)),
                                              &Point("StandB", Vector3(2, 0, 9))};
        controller->paparazziCount = 3;
    }
    // The list gets its full size when the visit starts, and a slot stays null until its paparazzo
    // comes, so null means "not here yet". The index is not checked: it must be below the list's
    // size, so call this only once a visit has begun.
    PaparazziAI* One(int i) const {
        GameObject* go = controller->paparazzi[static_cast<size_t>(i)].get();
        return go ? go->GetComponent<PaparazziAI>() : nullptr;
    }
    // Also false for a slot that is still empty. A test that expects no shooting therefore first
    // asserts that One(i) is there, or the check would pass with nobody present.
    bool Shooting(int i) const {
        return One(i) && One(i)->GetComponent<engine::Animator>()->GetBool("Shoot");
    }

    NPCPoolManagerSequencial* pool = nullptr;
    PaparazziAIController* controller = nullptr;
};

TEST_F(Paparazzi, ComeOneASecondShareStandPointsShootAndLeaveWithTheCelebrity) {
    Begin();
    arrivals->CheckToCreateNewCelebrity(true);
    EXPECT_EQ(controller->paparazzi.size(), 3u);
    EXPECT_EQ(One(0), nullptr);
    Seconds(1.05f);
    ASSERT_NE(One(0), nullptr);
    EXPECT_EQ(One(1), nullptr);
    // 1.05 + 2.05 = 3.1 s since the start, just past the third arrival at one a second. Slots 0, 1
    // and 2 then hold points A, B and A again.
    Seconds(2.05f);
    ASSERT_NE(One(2), nullptr);
    EXPECT_EQ(One(0)->gameObject().name(), "Paparazzi");
    EXPECT_EQ(One(0)->destinationCurrent, One(2)->destinationCurrent) << "three paparazzi, two points";
    EXPECT_NE(One(0)->destinationCurrent, One(1)->destinationCurrent);
    Step();
    EXPECT_FLOAT_EQ(One(0)->CurNavMeshAgent()->speed, Star()->CurNavMeshAgent()->speed)
        << "they keep pace with the celebrity, the first one's raised speed included";
    ASSERT_TRUE(StepUntil([this] { return Shooting(0) && Shooting(1) && Shooting(2); }, 20 * kPerSecond));
    EXPECT_EQ(One(1)->curPaparazziState, PaparazziState::Stand);

    work->GoToExit(true);
    Seconds(0.5f);
    EXPECT_TRUE(Shooting(0)) << "they shoot on for a moment";
    ASSERT_TRUE(StepUntil([this] { return !Shooting(0); }, 3 * kPerSecond));
    EXPECT_EQ(One(0)->curPaparazziState, PaparazziState::WalkToExit);
    ASSERT_TRUE(StepUntil([this] { return ActiveOf(*pool, NPCType::Paparazzi) == 0; }, 30 * kPerSecond))
        << "every paparazzo goes back to its pool";
}

TEST_F(Paparazzi, OneOnItsWayLeavesWithTheCelebrityAndALateOneLeavesWithoutShooting) {
    // Replaces both near points with one about 25 units from the start, so the first paparazzo is
    // still walking when the celebrity is sent off.
    controller->paparazziStendPosition = {&Point("FarStand", Vector3(12, 0, 12))};
    controller->paparazziCount = 2;
    Begin();
    SeatCelebrity();
    Seconds(1.2f);
    ASSERT_NE(One(0), nullptr);
    work->GoToExit(true); // the celebrity leaves before the first one got there
    Step();
    EXPECT_EQ(One(0)->curPaparazziState, PaparazziState::WalkToExit);
    EXPECT_FALSE(Shooting(0));
    // The celebrity is gone when the second one comes.
    ASSERT_TRUE(StepUntil([this] { return !arrivals->celebrityCurrent; }, 20 * kPerSecond));
    ASSERT_TRUE(StepUntil([this] { return One(1) != nullptr; }, 3 * kPerSecond));
    Step(2);
    EXPECT_EQ(One(1)->curPaparazziState, PaparazziState::WalkToExit);
    // Checked after each step for ten seconds, because a single check at the end would miss a
    // short burst of shooting.
    for (int i = 0; i < 10 * kPerSecond; ++i) {
        Step();
        ASSERT_FALSE(Shooting(1));
    }
}

TEST_F(Paparazzi, WithoutAStandPointNoneComes) {
    controller->paparazziStendPosition.clear();
    Begin();
    // Created after Begin, so the message looked for has to come from the visit and not from the
    // setup.
    engine::LogCapture logs;
    SeatCelebrity();
    // Longer than the three seconds in which three paparazzi would have come.
    Seconds(5.0f);
    EXPECT_TRUE(logs.ContainsFragment("has no stand point; no paparazzi come."));
    EXPECT_EQ(ActiveOf(*pool, NPCType::Paparazzi), 0);
}

TEST_F(Paparazzi, TheCameraPropAnimatesWhileOneStandsAtIt) {
    GameObject& prop = GameObject::Create("CameraProp");
    // The same spot as StandA, the one point left after the resize below, so the paparazzo that
    // walks to its stand ends up inside this trigger box.
    prop.transform().SetPosition(Vector3(2, 0, 6));
    auto& box = prop.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = Vector3(1.5f, 2, 1.5f);
    auto& anim = prop.AddComponent<engine::Animator>();
    prop.AddComponent<PaparazziCamera>();
    controller->paparazziCount = 1;
    controller->paparazziStendPosition.resize(1);
    Begin();
    SeatCelebrity();
    EXPECT_FALSE(anim.GetBool("use"));
    ASSERT_TRUE(StepUntil([&] { return anim.GetBool("use"); }, 20 * kPerSecond));
    work->GoToExit(true);
    ASSERT_TRUE(StepUntil([&] { return !anim.GetBool("use"); }, 10 * kPerSecond));
}

} // namespace
} // namespace venue_test
