// A visitor's life in the pool: hand-out order and cap, placement on the mesh, the exits' routes
// and the exit volumes that take characters back.

#include "tests/game/venue/VenueFixture.h"

#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"

#include <vector>

namespace venue_test {
namespace {

// Checks how pooled characters are handed out, sent towards an exit and taken back, in a small
// scene that each test builds through VenueFixture. The pool tests watch order, cap and growth
// through GetObjectFromPool and ReturnObjectToPool. The route tests call ClientsExitController
// directly and read the state and destination it leaves on the ClientAIController, without walking
// the way. The volume tests move a body into a trigger box and step frames so that the overlap is
// noticed. Both parameterized suites draw their rows from a table, so a new case is a new row.
TEST_F(VenueFixture, PoolCapAndReuseOldestFirst) {
    NPCPoolManagerSequencial& pool = Pool();
    // The cap is read at hand-out time: the pool woke with 30, yet lowering it to 3 here still
    // stops the fourth VIP request below.
    pool.maxPoolSize = 3;
    std::vector<GameObject*> got;
    for (int i = 0; i < 4; ++i)
        got.push_back(
            pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity));
    // No VIP template: nothing handed out, with a warning rather than a crash.
    EXPECT_EQ(got[0], nullptr);
    pool.clientVIPPrefabs = pool.clientPrefabs;
    // The template itself must carry the VIP kind as well, because a character's reset depends on
    // its kind and a VIP stays where the pool put it.
    pool.clientPrefabs[0]->GetComponent<ClientAIController>()->npcType = NPCType::ClientVIP;
    got.clear();
    for (int i = 0; i < 4; ++i)
        got.push_back(
            pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity));
    EXPECT_NE(got[2], nullptr);
    EXPECT_EQ(got[3], nullptr); // the cap holds
    pool.ReturnObjectToPool(got[1]);
    pool.ReturnObjectToPool(got[0]);
    // The characters went back in the order 1, 0, yet 0 comes out first: the search follows the
    // order in the pool's list, not the order of return.
    EXPECT_EQ(pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(1, 0, 1), engine::Quaternion::identity),
              got[0]);
}

TEST_F(VenueFixture, HandOutOffTheMeshWarnsAndStaysInactive) {
    NPCPoolManagerSequencial& pool = Pool();
    engine::LogCapture logs;
    // The floor measures 30 by 30 m, so this point has no mesh near it. The failed placement must
    // show up as null and a log line, and must not leave a half-placed character switched on.
    EXPECT_EQ(pool.GetObjectFromPool(NPCType::Client, Vector3(100, 0, 100), engine::Quaternion::identity),
              nullptr);
    EXPECT_TRUE(logs.ContainsFragment("[NPCPoolManager] Failed to place agent near (100.00, 0.00, 100.00)"));
    for (const auto& c : pool.pools[NPCType::Client])
        EXPECT_FALSE(c->activeSelf());
}

TEST_F(VenueFixture, TemplatesCycleThroughSetUpAndGrowth) {
    // VIP visitors: their reset leaves them where the pool put them.
    GameObject& a = CharacterTemplate("A", NPCType::ClientVIP);
    GameObject& b = CharacterTemplate("B", NPCType::ClientVIP);
    GameObject& c = CharacterTemplate("C", NPCType::ClientVIP);
    // Twenty are made at the start, so a cap of 22 leaves room for exactly two more. That is
    // enough to see growth carry on the template cycle and then stop.
    NPCPoolManagerSequencial& pool = PoolOf({}, {&a, &b, &c}, {}, 22);
    const auto& clients = pool.pools[NPCType::ClientVIP];
    ASSERT_EQ(clients.size(), 20u); // made at the start, all switched off, under "Pools"
    const char* cycle[] = {"A", "B", "C"};
    // Clones keep their template's name, so the name at index i tells which template made it: 0 is
    // A, 1 is B, 2 is C, 3 is A again.
    for (size_t i = 0; i < clients.size(); ++i) {
        EXPECT_EQ(clients[i]->name(), cycle[i % 3]) << i;
        EXPECT_FALSE(clients[i]->activeSelf());
        EXPECT_EQ(clients[i]->transform().parent(), &pool.poolParent->transform());
    }
    EXPECT_EQ(pool.poolParent->name(), "Pools");
    // Every one out: the next one is made where the set-up stopped (20 % 3 = 2: template C).
    for (int i = 0; i < 20; ++i)
        ASSERT_NE(pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity),
                  nullptr);
    GameObject* grown =
        pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(2, 0, 3), engine::Quaternion::identity);
    ASSERT_NE(grown, nullptr);
    EXPECT_EQ(grown->name(), "C");
    EXPECT_NEAR(grown->transform().position().x, 2.0f, 1e-3f);
    // This one has index 21, and 21 % 3 = 0 leads back to template A. It takes the last place
    // under the cap.
    EXPECT_EQ(
        pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity)->name(),
        "A");
    EXPECT_EQ(pool.GetObjectFromPool(NPCType::ClientVIP, Vector3(0, 0, 0), engine::Quaternion::identity),
              nullptr); // 22: full
}

// Where ClientsExitFromCinemaAfterRestroom sends a visitor.
struct RouteCase {
    const char* name;
    NPCType type;
    // Which exits the case offers. An exit whose flag is false is left unset on the controller, or
    // passed as null in the case of the special one.
    bool special, carExit, visitorExit;
    const char* expected; // the target's object, or "pool" when it goes back at once
};

// The rows fix the priority: a special exit wins over everything, a car visitor then prefers the
// car exit, and the visitor exit is the fallback. The fourth row shows that a plain visitor
// doesn't use the car exit even when there is one.
const RouteCase kRoutes[] = {
    {"SpecialExitFirst", NPCType::ClientCar, true, true, true, "Special"},
    {"CarVisitorToCarExit", NPCType::ClientCar, false, true, true, "CarExit"},
    {"CarVisitorWithoutCarExit", NPCType::ClientCar, false, false, true, "VisitorExit"},
    {"VisitorIgnoresCarExit", NPCType::Client, false, true, true, "VisitorExit"},
    {"NoExitAtAll", NPCType::Client, false, false, false, "pool"},
};

class ExitRoute : public VenueFixture, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(ExitRoute, TargetAndState) {
    const RouteCase& c = GetParam();
    auto& exits = GameObject::Create("Exits").AddComponent<ClientsExitController>();
    if (c.visitorExit) exits.clientExitPosition = &Point("VisitorExit", Vector3(10, 0, -10));
    if (c.carExit) exits.carExitPosition = &Point("CarExit", Vector3(-10, 0, -10));
    // The special exit exists in the scene in each case. Only passing it to the call below makes
    // it count, so its mere presence must not change the route.
    GameObject& special = GameObject::Create("Special");
    special.transform().SetPosition(Vector3(0, 0, 12));
    auto& specialExit = special.AddComponent<ExitPoint>();
    NPCPoolManagerSequencial& pool = PoolOf({}, {}, {&CharacterTemplate("Car", NPCType::ClientCar)});
    // The kind decides the route; the pool only places the character.
    GameObject* v =
        pool.GetObjectFromPool(NPCType::ClientCar, Vector3(0, 0, 0), engine::Quaternion::identity);
    ASSERT_NE(v, nullptr);
    auto* ai = v->GetComponent<ClientAIController>();
    // The pool has only a car template, so each case takes a car character and changes its kind
    // afterwards. The kind must be set before the exit call, which picks the route from it.
    ai->npcType = c.type;
    engine_.Step(kFrame);

    engine::LogCapture logs;
    exits.ClientsExitFromCinemaAfterRestroom(v, c.special ? &specialExit : nullptr);
    const std::string expected = c.expected;
    if (expected == "pool") {
        // No frame is stepped between the call and this check, so the return to the pool has to
        // happen inside the call.
        EXPECT_FALSE(v->activeSelf());
        EXPECT_TRUE(logs.ContainsFragment("has no exit position"));
        return;
    }
    EXPECT_EQ(ai->curClientState, ClientState::WalkToExitWithTips);
    // The expected text doubles as the name of the target object, so the names given to Point and
    // Create above must match the table.
    const Vector3 target = engine::GameObject::Find(expected)->transform().position();
    EXPECT_NEAR((ai->destinationCurrent - target).magnitude(), 0.0f, 1e-4f);
    EXPECT_FLOAT_EQ(ai->destinationAngleCurrent, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitRoute, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<RouteCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VenueFixture, ExitFromCelebrityWalksOutAndIgnoresOthers) {
    auto& exits = GameObject::Create("Exits").AddComponent<ClientsExitController>();
    exits.clientExitPosition = &Point("VisitorExit", Vector3(10, 0, -10));
    NPCPoolManagerSequencial& pool = Pool();
    GameObject* v = pool.GetObjectFromPool(NPCType::Client, Vector3(0, 0, 0), engine::Quaternion::identity);
    ASSERT_NE(v, nullptr);
    exits.ClientsExitFromCelebrity(v);
    auto* ai = v->GetComponent<ClientAIController>();
    // Leaving a celebrity gives the plain walking state, whereas the exit after the restroom gives
    // WalkToExitWithTips.
    EXPECT_EQ(ai->curClientState, ClientState::WalkToExit);
    EXPECT_NEAR(ai->destinationCurrent.x, 10.0f, 1e-4f);
    // Objects without a visitor brain, and null, are left alone.
    GameObject& prop = GameObject::Create("Prop");
    exits.ClientsExitFromCelebrity(&prop);
    exits.ClientsExitFromCinemaAfterRestroom(&prop);
    exits.ClientsExitFromCinemaAfterRestroom(nullptr);
    EXPECT_TRUE(prop.activeSelf());
}

// What an exit volume does with whatever walks into it.
struct VolumeCase {
    const char* name;
    const char* objectName;
    int celebrity; // 0: none, 1: a celebrity its pool knows, 2: one it does not know
    bool activeAfter;
    int stops; // OnCelebrityStop raised
};

// The walkers carry no ClientAIController. They differ only in their name and in the CelebrityID
// they may have, so these two alone decide the outcome.
const VolumeCase kVolumes[] = {
    {"PlayerIsIgnored", "Player", 0, true, 0},
    {"VisitorIsPooled", "Client42", 0, false, 0},
    {"CelebrityToItsPool", "Celebrity", 1, false, 1},
    {"UnknownCelebritySwitchedOff", "Celebrity", 2, false, 0},
};

// Each row runs once with a ClientsExitController volume and once with an ExitPoint volume, which
// makes 4 x 2 = 8 tests. Both kinds must treat a walker alike.
class ExitVolume : public VenueFixture, public ::testing::WithParamInterface<std::tuple<VolumeCase, bool>> {};

TEST_P(ExitVolume, TakesBackAllButThePlayer) {
    const VolumeCase& c = std::get<0>(GetParam());
    const bool controllerVolume = std::get<1>(GetParam());
    // The returned reference is dropped on purpose: the pool only has to exist in the scene, as
    // neither exit component is given a pointer to it.
    Pool();
    GameObject& exit = GameObject::Create("ExitVolume");
    exit.transform().SetPosition(Vector3(8, 0, 8));
    if (controllerVolume)
        exit.AddComponent<ClientsExitController>().clientExitPosition = &exit.transform();
    else
        exit.AddComponent<ExitPoint>();
    auto& box = exit.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = Vector3(2, 2, 2);

    auto& celebrities = GameObject::Create("CelebrityPool").AddComponent<CelebrityPoolManager>();
    int stops = 0;
    celebrities.OnCelebrityStop.AddListener([&stops] { ++stops; });
    CelebrityData known, unknown;
    GameObject& walker = GameObject::Create(c.objectName);
    walker.AddComponent<engine::Rigidbody>().isKinematic = true;
    walker.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
    if (c.celebrity) {
        // The pool's entry always has the address of known as its key. In case 2 the walker
        // carries the address of unknown instead, so a lookup by its data finds nothing although
        // the walker itself is in the map.
        walker.AddComponent<CelebrityID>().data = c.celebrity == 1 ? &known : &unknown;
        celebrities.pool[&known] = &walker;
    }
    // The walker starts at the origin, outside the box, which spans 7 to 9 m in x and z. It must
    // still be active after this frame, or the later check would prove nothing.
    engine_.Step(kFrame);
    ASSERT_TRUE(walker.activeSelf());

    walker.transform().SetPosition(Vector3(8, 0, 8));
    for (int i = 0; i < 5; ++i)
        engine_.Step(kFrame);
    EXPECT_EQ(walker.activeSelf(), c.activeAfter);
    // An exact count: staying in the volume for several frames must not raise the event a second
    // time.
    EXPECT_EQ(stops, c.stops);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExitVolume,
                         ::testing::Combine(::testing::ValuesIn(kVolumes), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<VolumeCase, bool>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) ? "_ExitController" : "_ExitPoint");
                         });

} // namespace
} // namespace venue_test
