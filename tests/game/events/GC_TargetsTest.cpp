// Runaway targets on a fixture floor: the check that places a group, the catch bar, the point
// table of leaders and followers, line of sight, the approach threshold, the flee sample, the
// catch visuals and the group's removal and respawn.

#include "GC_Fixture.h"

#include "game/events/GC_InteractionArea.h"
#include "game/events/GC_Player_Item_Holder.h"
#include "game/events/GC_TargetController.h"
#include "game/events/GC_TargetControllerUI.h"
#include "game/events/GC_TargetMove.h"
#include "game/events/GC_TargetScenePoint.h"
#include "game/events/GC_TargetScenePointHolder.h"
#include "game/player/PlayerController.h"
#include "game/state/EconomicManager.h"
#include "game/ui/Character_UI.h"
#include "game/venue/CinemaHallsManager.h"
#include "platform/core/Debug.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

using namespace gctest;

namespace {

// The tests register small JSON templates for the runners, their bar, the circle and the held
// item, append a floor with two places to the fixture level, and let the pass's timed check spawn
// a group. Begin must come first, and about five more seconds have to run before Group returns
// anything. Tests then move the player and either call a runner's methods directly with a chosen
// time step or let whole frames run. Direct calls keep the numbers exact; full frames are used
// where spawning, catching or removal matters.
const std::string kJanuary = "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]";
// One frame at 30 per second. Tests pass it both to the engine and to direct calls, so rates per
// second add up the same way in either.
constexpr float kFrame = 1 / 30.f;

// A group template of `runners` runners (the first leads), their bar, the circle and the item.
void AddTemplates(int runners) {
    // The reference list and the runner objects are built in one loop, so every id in the list has
    // its object. The bar template is registered before the group that refers to it. A failed
    // ASSERT_TRUE leaves only this function, so Begin would still carry on afterwards; the error
    // text in the failure message shows the real cause.
    std::string error;
    std::string list, objects;
    for (int i = 0; i < runners; ++i) {
        const std::string id = "r" + std::to_string(i);
        list += std::string(i ? ", " : "") + R"({"$ref": ")" + id + R"("})";
        // Runners stand 3 m apart along x inside the group: 0, 3 and 6 for three of them. Only
        // index 0 is a leader, which matters because leaders and followers choose their points
        // differently.
        objects += R"(, {"id": ")" + id + R"(", "name": "Runner)" + std::to_string(i) +
                   R"(", "parent": "group", "transform": {"position": [)" + std::to_string(3 * i) +
                   R"(, 0, 0]}, "components": [{"type": "NavMeshAgent", "fields": {"radius": 0.3}},
            {"type": "GC_TargetMove", "fields": {"_isLeader": )" +
                   (i == 0 ? "true" : "false") + R"(, "agent": {"$ref": ")" + id + R"("}, "_obstacleMask": 1,
             "_controllerUIPrefab": {"$template": "TgtBar"}}}]})";
    }
    ASSERT_TRUE(engine::TemplateLibrary::AddFromText("TgtBar", R"({"objects": [
        {"id": "bar", "name": "Bar", "transform": {"type": "RectTransform"}, "components": [
          {"type": "Image"}, {"type": "GC_TargetControllerUI", "fields": {"_resultFillImage": {"$ref": "bar"}}}]}]})",
                                                     error))
        << error;
    ASSERT_TRUE(engine::TemplateLibrary::AddFromText("TgtGroup", R"({"objects": [
        {"id": "group", "name": "Runners", "components": [{"type": "GC_TargetController", "fields": {
           "_gcTargetMoves": [)" + list + "]}}]}" + objects + "]}",
                                                     error))
        << error;
    // The ring is a child that starts inactive, so a test that sees it active knows that a
    // runner's check switched it on. The held item's look below starts inactive for the same
    // reason.
    ASSERT_TRUE(engine::TemplateLibrary::AddFromText("TgtCircle", R"({"objects": [
        {"id": "area", "name": "Circle", "components": [{"type": "GC_InteractionArea", "fields": {
           "visualCircle": {"$ref": "ring"}, "circleAnimator": {"$ref": "area"}}}, {"type": "Animator"}]},
        {"id": "ring", "name": "Ring", "parent": "area", "active": false}]})",
                                                     error))
        << error;
    ASSERT_TRUE(engine::TemplateLibrary::AddFromText("TgtItem", R"({"objects": [
        {"id": "item", "name": "HeldItem", "components": [{"type": "GC_Item", "fields": {"_visuals": {"$ref": "look"}}}]},
        {"id": "look", "name": "Look", "parent": "item", "active": false}]})",
                                                     error))
        << error;
}

// A place `id` at `at` with path points on a line along x, 1.5 apart.
std::string Place(const std::string& id, float x, float z, int points) {
    // The points are children of the place, so their positions are relative to it. With three
    // points, a place at x = 6 has them at 6, 7.5 and 9. The returned text starts with a comma and
    // leaves the object list open, so several places can be chained behind other objects.
    std::string list, children;
    for (int i = 0; i < points; ++i) {
        const std::string p = id + "_p" + std::to_string(i);
        list += std::string(i ? ", " : "") + R"({"$ref": ")" + p + R"("})";
        children += R"(, {"id": ")" + p + R"(", "name": ")" + p + R"(", "parent": ")" + id +
                    R"(", "transform": {"position": [)" + std::to_string(1.5 * i) + ", 0, 0]}}";
    }
    return R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(", "transform": {"position": [)" +
           std::to_string(x) + ", 0, " + std::to_string(z) +
           R"(]}, "components": [{"type": "GC_TargetScenePoint", "fields": {
           "eventName": "AlienAttack", "targetScenePoint": {"$ref": ")" +
           id + R"("}, "pathScenePoints": [)" + list + "]}}]}" + children;
}

// Tests set these with designated initialisers, which C++ requires in declaration order. A new
// field therefore has to be placed where the existing calls still name their fields in order.
struct FloorSetup {
    int runners = 3;
    bool pointsListed = true; // the places are in the hall registry from the start
    std::string floorArea = "Walkable";
    bool itemPlace = true; // the player model has a place for the event's item
};

// Extends the pass fixture with a walkable floor, a canvas for the bars, two places of three
// points each and a holder for the item.
class TargetsTest : public PassTest {
protected:
    // The templates are registered first because the event refers to them by name. The level is
    // then assembled, entered and wired to the pass, and two seconds are run. The spawn delay of 5
    // s has not passed by then, so no group exists when this returns.
    void Begin(const FloorSetup& setup = {}) {
        AddTemplates(setup.runners);
        LoadEvent("Alien", "AlienAttack", kJanuary,
                  R"(, "delayBeforeSpawnInSeconds": 5, "target": {"$template": "TgtGroup"},
                     "interactionArea": {"$template": "TgtCircle"}, "interactionItem": {"$template": "TgtItem"})");
        std::string level = PassLevel({"Alien"}, 0);
        // Cuts the closing "]}" off the fixture's level so that more objects can follow; the same
        // two characters are added back after the last place. This relies on the fixture text
        // ending in exactly those characters with nothing behind them.
        level.resize(level.size() - 2); // reopen the object list
        // With an empty list the places still exist in the scene, but the hall registry does not
        // know them, so a test can register them later.
        const std::string listed = setup.pointsListed ? R"({"$ref": "placeA"}, {"$ref": "placeB"})" : "";
        level += R"(, {"id": "floor", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {
              "size": [80, 0, 80], "area": ")" +
                 setup.floorArea + R"("}}]},
            {"id": "canvas", "name": "EventCanvas", "components": [{"type": "Canvas"}]},
            {"id": "holder", "name": "TargetPoints", "components": [{"type": "GC_TargetScenePointHolder"}]},
            {"id": "halls", "name": "Halls", "components": [{"type": "CinemaHallsManager", "fields": {
              "_gcTargetScenePointsFirst": [)" +
                 listed + R"(]}}]},
            {"id": "hands", "name": "Hands", "components": [{"type": "GC_Player_Item_Place", "fields": {
              "eventName": ")" +
                 std::string(setup.itemPlace ? "AlienAttack" : "PopcornFights") +
                 R"(", "playerItemPlace": {"$ref": "hands"}}},
              {"type": "GC_Player_Item_Holder", "fields": {"_playerItemPlaces": [{"$ref": "hands"}]}}]})" +
                 Place("placeA", 6, 0, 3) + Place("placeB", -20, 15, 3) + "]}";
        world.WriteLevel("Level_1", level);
        world.EnterLevel("Level_1");
        // These references point to objects made by entering the level, so they can only be set
        // after it. They are all in place before the first frames run below.
        Pass()._playerPosition = engine::Ref<engine::Transform>(&Object("PlayerPos").transform());
        Pass()._targetScenePointHolder = engine::Ref<GC_TargetScenePointHolder>(
            Object("TargetPoints").GetComponent<GC_TargetScenePointHolder>());
        Pass()._canvas = engine::Ref<engine::Canvas>(Object("EventCanvas").GetComponent<engine::Canvas>());
        Pass()._gcPlayerItemHolder =
            engine::Ref<GC_Player_Item_Holder>(Object("Hands").GetComponent<GC_Player_Item_Holder>());
        engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_camFocusTut", 1);
        Run(2.0f); // the start sequence
    }
    // Returns null both before a spawn and after removal, which lets tests use it to check that no
    // group is present.
    GC_TargetController* Group() const {
        engine::GameObject* group = Pass()._targetInstance.get();
        return group ? group->GetComponent<GC_TargetController>() : nullptr;
    }
    // Dereferences the group without a check, so callers assert that it exists first. The returned
    // reference must not be used after the runner is caught; tests that go that far hold an
    // engine::Ref instead.
    GC_TargetMove& Runner(int i) const { return *Group()->_gcTargetMoves.at(static_cast<size_t>(i)); }
    void PlayerAt(const engine::Vector3& p) const { Object("PlayerPos").transform().SetPosition(p); }
    // Adds to the balance and does not set it. Tests that need an exact count first take
    // everything the player has.
    static void GiveItems(int n) { EconomicManager::AddCurrency(CurrencyType::item_alienattack, n); }
    // Runs frames until `done` or `seconds` pass; the time it took.
    template <class F> float RunUntil(F done, float seconds) {
        // The condition is checked before every frame, so callers also use it to move the player
        // along with a runner. On a timeout the result is at least the given limit, which makes an
        // upper bound on the returned time fail.
        float t = 0;
        for (; t < seconds && !done(); t += kFrame)
            world.engine.Step(kFrame);
        return t;
    }
};

// Begins with places that the registry does not know, so the early check finds nothing and must
// try again. After they are registered, one more interval of 5 s has to be enough for the group to
// appear.
TEST_F(TargetsTest, TheCheckRetriesUntilAPlaceIsReachableAndPlacesTheGroupAtTheNearestPlace) {
    engine::LogCapture log;
    Begin({.pointsListed = false});
    Run(6.0f);
    EXPECT_TRUE(log.Contains("[GC_TargetController] TargetCheckRoutine() started. Check interval = 5s"));
    EXPECT_TRUE(
        log.Contains("[GC_TargetController] No reachable scene points found – possible scene load issue."));
    EXPECT_EQ(Group(), nullptr);

    // The farther place is registered first on purpose. If the registry's order were kept, B would
    // come first and the order check below would fail.
    CinemaHallsManager::instance->SetFirstPoint(Object("placeB").GetComponent<GC_TargetScenePoint>());
    CinemaHallsManager::instance->SetFirstPoint(Object("placeA").GetComponent<GC_TargetScenePoint>());
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    EXPECT_TRUE(log.Contains("[GC_TargetController] Found 2 reachable scene point(s)."));
    // Nearest first: A (6 m) before B, whatever the registry's order; the group sits at A's first point.
    ASSERT_EQ(Pass().CurrentTargetScenePoints.size(), 2u);
    EXPECT_EQ(Pass().CurrentTargetScenePoints[0]->gameObject().name(), "placeA");
    EXPECT_EQ(Group()->transform().parent(), &Object("placeA_p0").transform());
    // Two places with three points each give six slots.
    EXPECT_EQ(Group()->_pointsAvailability.size(), 6u);
    EXPECT_EQ(Group()->_gcTargetMoves.size(), 3u);
    // Every runner has its bar on the event canvas, full.
    for (const auto& runner : Group()->_gcTargetMoves) {
        ASSERT_TRUE(runner->_controllerUI);
        EXPECT_EQ(runner->_controllerUI->transform().parent(), &Object("EventCanvas").transform());
        EXPECT_FLOAT_EQ(runner->_controllerUI->Fill(), 1.0f);
    }
}

// The bar: drains at 1.7/s inside the inner radius only with an item, recovers at 1.1/s outside it.
TEST_F(TargetsTest, TheBarDrainsOnlyWithAnItemInsideTheInnerRadiusAndRecoversOutside) {
    // A case is a series of phases run on one bar, so a recovery can start from what the phase
    // before it drained.
    struct Phase {
        float distance; // from the runner, along x
        float seconds;
    };
    struct Case {
        const char* name;
        int items;
        std::vector<Phase> phases;
        float value; // bar value afterwards
    };
    // The values follow from the rates: 2 s * 1.7 = 3.4, and one second of recovery takes off 1.1,
    // leaving 2.3. In the last case 1.7 would fall by 3.3, so it has to stop at zero instead of
    // going negative. No case comes near the full 7, so none may complete.
    const Case cases[] = {
        {"no item: the bar holds inside", 0, {{1.0f, 2.0f}}, 0.0f},
        {"with an item: drains", 1, {{1.0f, 2.0f}}, 3.4f},
        {"drains, then recovers between the radii", 1, {{1.0f, 2.0f}, {3.0f, 1.0f}}, 2.3f},
        {"recovery stops at zero", 1, {{1.0f, 1.0f}, {6.0f, 3.0f}}, 0.0f},
    };
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GC_TargetMove& runner = Runner(0);
        // All cases share one runner, so the bar is started again with its full amount of 7 and
        // the item balance is emptied before the new count is given.
        runner._controllerUI->Init(&runner.Body(), 7);
        EconomicManager::TryTake(CurrencyType::item_alienattack, Balance(CurrencyType::item_alienattack));
        GiveItems(c.items);
        for (const Phase& phase : c.phases) {
            // The small margin keeps rounding in the summed frame times from adding one frame too
            // many. The allowed error of 0.06 is about one frame of draining, since 1.7 / 30 is
            // roughly 0.057.
            for (float t = 0; t < phase.seconds - 1e-4f; t += kFrame) {
                // The player is placed relative to the runner before every call, which keeps the
                // distance constant. Only HandleDistance gets time here; the engine is not
                // stepped, so nothing else moves or drains the bar.
                PlayerAt(runner.Body().position() + engine::Vector3(phase.distance, 0, 0));
                runner.HandleDistance(kFrame);
            }
        }
        EXPECT_NEAR(runner._controllerUI->_currentValue, c.value, 0.06f);
        EXPECT_FALSE(runner._controllerUI->_completed);
    }
}

// Runs whole frames with the player kept half a metre from the follower until it is gone. Catching
// a follower leaves the leader and therefore the group, which must shrink to one runner instead of
// disappearing.
TEST_F(TargetsTest, ACatchTakesAboutFourSecondsAndExchangesOneItemForOneToken) {
    Begin({.runners = 2});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    GiveItems(3);
    // A Ref becomes empty when its object is destroyed, so the loop can notice the catch. A plain
    // reference from Runner would be left dangling.
    engine::Ref<GC_TargetMove> caught = Group()->_gcTargetMoves[1];
    const float took = RunUntil(
        [&] {
            if (caught) PlayerAt(caught->Body().position() + engine::Vector3(0.5f, 0, 0));
            return !caught || caught->_controllerUI == nullptr;
        },
        6.0f);
    EXPECT_GT(took, 4.0f); // 7 / 1.7 = 4.12 s
    EXPECT_LT(took, 4.3f);
    EXPECT_EQ(Balance(CurrencyType::item_alienattack), 2);
    EXPECT_EQ(Balance(CurrencyType::token_alienattack), 1);
    ASSERT_NE(Group(), nullptr); // one runner is left
    EXPECT_EQ(Group()->_gcTargetMoves.size(), 1u);
}

// Separates two uses of the player's nearness: _isInRange needs a clear line to the player, while
// the bar looks at distance and items. The same distance of about 2 m is checked before and after
// a wall is put in between.
TEST_F(TargetsTest, LineOfSightDecidesOnlyThePointChoiceCatchingWorksThroughAWall) {
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    GC_TargetMove& runner = Runner(0);
    const engine::Vector3 at = runner.Body().position();
    PlayerAt(at + engine::Vector3(2.0f, 0, 0));
    runner.HandleDistance(kFrame);
    EXPECT_TRUE(runner._isInRange);

    // The wall is 0.2 m thick and stands halfway between the runner and the player, wide and high
    // enough to cut the line between them.
    engine::GameObject& wall = engine::GameObject::Create("Wall");
    wall.transform().SetPosition(at + engine::Vector3(1.0f, 0, 0));
    wall.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.2f, 3, 3);
    world.engine.Step(kFrame);
    // The item is given only after the wall is up. Without an item the bar could not drain
    // earlier, so any value above zero must come from the call made behind the wall.
    GiveItems(1);
    runner.HandleDistance(kFrame);
    EXPECT_FALSE(runner._isInRange);
    EXPECT_GT(runner._controllerUI->_currentValue, 0.0f); // the bar drains through the wall
}

// The timer for approaching shows whether the branch was taken: it gathers time beyond 13 m and
// stays at zero at exactly 13 m. RunAround is called with whole seconds, so no frames are needed
// to fill it.
TEST_F(TargetsTest, TheApproachStartsOnlyBeyondThirteenMetres) {
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    GC_TargetMove& runner = Runner(0);
    runner.Body().SetPosition(engine::Vector3(4, 0, 4));
    struct Case {
        const char* name;
        float dx;
        bool approaches;
    };
    // The order matters. The 13.5 case comes last and leaves the player there with one second on
    // the timer, and the check after the loop builds on that.
    for (const Case& c : {Case{"exactly 13", 13.0f, false}, Case{"13.5", 13.5f, true}}) {
        SCOPED_TRACE(c.name);
        runner.timeToChangeRanDest3 = 0;
        PlayerAt(engine::Vector3(4 + c.dx, 0, 4));
        runner.RunAround(1.0f);
        EXPECT_FLOAT_EQ(runner.timeToChangeRanDest3, c.approaches ? 1.0f : 0.0f);
    }
    // After 3 s the runner heads for the spot 3 short of the player on its side.
    runner.RunAround(2.0f);
    EXPECT_FLOAT_EQ(runner.timeToChangeRanDest3, 0.0f);
    const engine::Vector3 goal = runner.agent->destination();
    EXPECT_NEAR(goal.x, 4 + 13.5f - 3, 0.2f);
    EXPECT_NEAR(goal.z, 4, 0.2f);
}

TEST_F(TargetsTest, AFleeSampleThatFindsNoMeshPointKeepsTheCourse) {
    // The runners' samples leave out this floor's area, so every flee sample fails.
    Begin({.runners = 1, .floorArea = "NonPlayerWalkable"});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    GC_TargetMove& runner = Runner(0);
    const engine::Vector3 before = runner.agent->destination();
    PlayerAt(runner.Body().position() + engine::Vector3(3.0f, 0, 0));
    // The whole interval is passed in one call, so the flee timer runs out at once and the failed
    // sample happens inside this call.
    runner.RunAround(GC_TargetMove::INTERVAL_TO_CHANGE);
    EXPECT_FLOAT_EQ(runner.timeToChangeRanDest, 0.0f); // the flee timer fired
    const engine::Vector3 after = runner.agent->destination();
    // Catches a course taken from the result of a failed sample, which need not hold a usable
    // position. The comparison below then requires the old destination to be kept.
    EXPECT_TRUE(std::isfinite(after.x));
    EXPECT_NEAR((after - before).magnitude(), 0.0f, 1e-3f);
}

// Calls the point table directly. In TryAcquirePoint the arguments are the point held before,
// whether the player is in range, the chosen point and whether the asker is a leader. A call that
// finds no point returns false.
TEST_F(TargetsTest, LeadersNeverRetakeTheirPointAndFollowersStayInTheOccupiedPlace) {
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    GC_TargetController& group = *Group();
    // Placing the group has already occupied a slot, so the whole table is freed to give the steps
    // below a known start.
    for (auto& slot : group._pointsAvailability)
        slot.occupied = false;

    engine::Transform* follower = nullptr;
    // A follower joins a place where some point is already occupied. With an empty table there is
    // no such place, so the request has to fail even though all six points are free.
    EXPECT_FALSE(group.TryAcquirePoint(nullptr, false, follower, false)); // nothing occupied yet

    engine::Transform* previous = nullptr;
    std::set<engine::Transform*> taken;
    for (int i = 0; i < 40; ++i) {
        engine::Transform* next = nullptr;
        ASSERT_TRUE(group.TryAcquirePoint(previous, false, next, true));
        EXPECT_NE(next, previous);
        EXPECT_TRUE(group.IsOccupied(next));
        // Releasing the point before the next round means that the ban on the previous point, not
        // the occupied flag, is what keeps the leader from choosing it again.
        group.ReleasePoint(next);
        taken.insert(next);
        previous = next;
    }
    EXPECT_EQ(taken.size(), 6u); // every point but the previous one is a candidate

    // Occupy one point of B: followers only take B's free points, until none is left.
    engine::Transform* b1 = &Object("placeB_p1").transform();
    // Every point was released by the loop above, so this one slot alone marks B as the occupied
    // place. B then has two free points: two requests succeed, and the third fails although A is
    // still empty.
    for (auto& slot : group._pointsAvailability)
        if (slot.point.get() == b1) slot.occupied = true;
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(group.TryAcquirePoint(nullptr, false, follower, false));
        EXPECT_EQ(follower->parent(), &Object("placeB").transform());
    }
    EXPECT_FALSE(group.TryAcquirePoint(nullptr, false, follower, false));

    // In range a leader takes the free point farthest from the player.
    PlayerAt(Object("placeA_p0").transform().position());
    // The player stands on A's first point at x = 6. A's points at 7.5 and 9 are 1.5 m and 3 m
    // away, so the last one wins. B is much farther off, but the requests above have used up its
    // points.
    engine::Transform* far = nullptr;
    ASSERT_TRUE(group.TryAcquirePoint(nullptr, true, far, true));
    EXPECT_EQ(far->parent(), &Object("placeA").transform()); // B is full
    EXPECT_EQ(far, &Object("placeA_p2").transform());
}

// Walks through three states of one runner: near without an item, near with an item, and out of
// range. The distance of 3 m is inside the outer radius, 6 m is beyond it.
TEST_F(TargetsTest, RunnersInRangeWithAnItemSwitchTheCircleAndTheHeldItem) {
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    ASSERT_TRUE(Pass()._interactionAreaInstance);
    ASSERT_TRUE(Pass()._interactionItemInstance);
    EXPECT_EQ(Pass()._interactionItemInstance->transform().parent(), &Object("Hands").transform());
    engine::GameObject& ring =
        *Pass()._interactionAreaInstance->GetComponent<GC_InteractionArea>()->visualCircle;
    engine::GameObject& look = *Pass()._interactionItemInstance->GetComponent<GC_Item>()->_visuals;
    GC_TargetMove& runner = Runner(0);

    PlayerAt(runner.Body().position() + engine::Vector3(3.0f, 0, 0));
    runner.HandleDistance(kFrame);
    EXPECT_FALSE(ring.activeSelf()); // no item: no circle

    GiveItems(1);
    runner.HandleDistance(kFrame);
    EXPECT_TRUE(ring.activeSelf());
    EXPECT_TRUE(look.activeSelf());

    // The held item must disappear in the same call, while the ring may stay until its closing
    // animation has ended. That is why the ring is checked only after half a second.
    PlayerAt(runner.Body().position() + engine::Vector3(6.0f, 0, 0));
    runner.HandleDistance(kFrame);
    EXPECT_FALSE(look.activeSelf());
    Run(0.5f); // the circle's closing clip
    EXPECT_FALSE(ring.activeSelf());
}

// Uses the default three runners, so the canvas starts with three bars. The bars hang on the
// canvas and not under the group, so removing the group's object alone would leave them behind.
TEST_F(TargetsTest, TheSeasonsEndRemovesTheGroupWithItsBarsTheCircleAndTheItem) {
    Begin();
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    engine::Transform& canvas = Object("EventCanvas").transform();
    EXPECT_EQ(canvas.childCount(), 3);
    Pass().StopEvent();
    world.engine.Step(kFrame);
    EXPECT_EQ(canvas.childCount(), 0);
    EXPECT_FALSE(Pass()._targetInstance);
    EXPECT_FALSE(Pass()._interactionAreaInstance);
    EXPECT_FALSE(Pass()._interactionItemInstance);
    // Twelve seconds cover more than two intervals of 5 s, so a check or respawn still waiting
    // would have had time to create a new group.
    Run(12.0f); // no check or respawn outlives the season
    EXPECT_EQ(Group(), nullptr);
}

TEST_F(TargetsTest, WithoutAnItemTheNoItemMarkerShowsWhileARunnerIsWithinTheOuterRadius) {
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    // The fixture's player has no screen widget, so a small one is built by hand and handed to the
    // group through its player reference. The marker starts hidden, so the first step has to
    // switch it on.
    engine::GameObject& bubble = engine::GameObject::Create("Bubble");
    engine::GameObject& marker = engine::GameObject::Create("NoItem", &bubble.transform());
    marker.SetActive(false);
    Character_UI& widget = bubble.AddComponent<Character_UI>();
    widget._noItemImage = engine::Ref<engine::GameObject>(&marker);
    engine::GameObject& body = engine::GameObject::Create("PlayerBody");
    body.SetActive(false); // only its screen widget is wanted
    PlayerController& player = body.AddComponent<PlayerController>();
    player.playerUI = engine::Ref<Character_UI>(&widget);
    Group()->_player = engine::Ref<PlayerController>(&player);

    GC_TargetMove& runner = Runner(0);
    struct Step {
        float distance;
        int items;
        bool marker;
    };
    // The steps share their state, so each one also tests a change: leaving the radius hides the
    // marker, having an item hides it while near, and losing that item brings it back.
    for (const Step& step :
         {Step{3.0f, 0, true}, Step{6.0f, 0, false}, Step{3.0f, 1, false}, Step{3.0f, 0, true}}) {
        SCOPED_TRACE(step.distance);
        EconomicManager::TryTake(CurrencyType::item_alienattack, Balance(CurrencyType::item_alienattack));
        GiveItems(step.items);
        PlayerAt(runner.Body().position() + engine::Vector3(step.distance, 0, 0));
        runner.HandleDistance(kFrame);
        EXPECT_EQ(marker.activeSelf(), step.marker);
    }
}

// The player's place is assigned to a different event here, so the holder exists but finds no
// match. That must cost only the held item and a log message; the circle is created all the same.
TEST_F(TargetsTest, AHolderWithoutAPlaceForTheEventHoldsNoItem) {
    engine::LogCapture log;
    Begin({.runners = 1, .itemPlace = false});
    EXPECT_FALSE(Pass()._interactionItemInstance);
    EXPECT_TRUE(log.Contains(
        "[GC_Player_Item_Holder] No item place for event AlienAttack; the event item is not held."));
    EXPECT_TRUE(Pass()._interactionAreaInstance); // the rest of the season starts
}

struct RespawnCase {
    const char* name;
    bool lastLevel;
};

class TargetsRespawnTest : public TargetsTest, public ::testing::WithParamInterface<RespawnCase> {};

// Both cases catch the only runner and must lose the group at once. They differ in what follows:
// below the last level there is a token and a new group after 5 s, at the last level neither.
TEST_P(TargetsRespawnTest, TheLastCatchRemovesTheGroupAndTheNextComesAfterTheDelayButNotAtTheLastLevel) {
    const RespawnCase& c = GetParam();
    engine::LogCapture log;
    Begin({.runners = 1});
    Run(5.0f);
    ASSERT_NE(Group(), nullptr);
    // Index 2 is the last of the event's three levels. It is set after the group has spawned,
    // because the case is about a group that is already running when the last level is reached.
    if (c.lastLevel) Pass()._currentLevel = 2;
    GiveItems(1);
    engine::Ref<GC_TargetMove> runner = Group()->_gcTargetMoves[0];
    // Keeps hold of the first group separately from the pass's own reference, so the test can tell
    // that the object was destroyed and not merely forgotten by the pass.
    engine::Ref<engine::GameObject> first = Pass()._targetInstance;
    RunUntil(
        [&] {
            if (runner) PlayerAt(runner->Body().position() + engine::Vector3(0.5f, 0, 0));
            return !Pass()._targetInstance;
        },
        6.0f);
    world.engine.Step(kFrame);
    EXPECT_FALSE(first); // removed at once with its last runner
    EXPECT_EQ(Balance(CurrencyType::token_alienattack), c.lastLevel ? 0 : 1);
    // The two waits enclose the delay of 5 s: after 4.8 s there must be no group yet, and after
    // 5.2 s in total one must be back unless the last level was reached.
    Run(4.8f);
    EXPECT_EQ(Group(), nullptr);
    Run(0.4f);
    EXPECT_EQ(Group() != nullptr, !c.lastLevel);
    EXPECT_EQ(log.Contains("[GC_TargetController] Is max level. Respawn will not be scheduled."),
              c.lastLevel);
}

INSTANTIATE_TEST_SUITE_P(Levels, TargetsRespawnTest,
                         ::testing::Values(RespawnCase{"BelowTheLastLevel", false},
                                           RespawnCase{"AtTheLastLevel", true}),
                         [](const ::testing::TestParamInfo<RespawnCase>& info) { return info.param.name; });

// Needs no pass or level, so it creates a bare game world itself; that has to exist before the
// first game object is made.
TEST(TargetScenePointTest, PathPointsAreLaidOutOnTheSquareGridColumnByColumn) {
    gametest::GameWorld world;
    engine::GameObject& place = engine::GameObject::Create("Place");
    place.transform().SetPosition(engine::Vector3(10, 0, 20));
    GC_TargetScenePoint& point = place.AddComponent<GC_TargetScenePoint>();
    point.targetScenePoint = engine::Ref<engine::Transform>(&place.transform());
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& p = engine::GameObject::Create("P" + std::to_string(i));
        p.transform().SetParent(&place.transform());
        point.pathScenePoints.emplace_back(&p.transform());
    }
    point.ArrangePathScenePointsInSquare(); // k = 2: a 3 x 3 grid, 2 m apart
    // The grid is centred on the place at (10, 20), so x runs over 8, 10, 12 and z over 18, 20,
    // 22. The first three points fill the column x = 8 with rising z, and the other two start the
    // column x = 10. Five points leave four of the nine cells empty.
    const engine::Vector3 expected[] = {{8, 0, 18}, {8, 0, 20}, {8, 0, 22}, {10, 0, 18}, {10, 0, 20}};
    for (int i = 0; i < 5; ++i) {
        const engine::Vector3 at = point.pathScenePoints[static_cast<size_t>(i)]->position();
        EXPECT_NEAR((at - expected[i]).magnitude(), 0.0f, 1e-4f) << i;
    }
    // The spawn place for a hidden object is the first path point, which after the arrangement is
    // the grid's corner at (8, 18).
    EXPECT_EQ(point.HiddenObjectSpawnPlace(), point.pathScenePoints[0].get());
}

} // namespace
