// When the ordinary and the car spawners bring a character, and what it starts with.

#include "tests/game/venue/VenueFixture.h"

#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "platform/time/Time.h"

#include <string>

namespace venue_test {
namespace {

// Fills a counter with placeholder objects until `free` slots are left.
void Fill(QueueController& q, int free) {
    // The counter counts as bought while it is being filled and gets its own flag back at the end,
    // so filling leaves the purchase state as the test set it.
    const bool was = q.purchased;
    q.purchased = true;
    // The number of free seats is read once, before the first add. With 3 free seats and `free` 2
    // one placeholder goes in, with `free` 0 three do. If `free` is not below the count, nothing
    // is added, so this cannot empty a counter.
    for (int i = q.GetCountFreeSeats(); i > free; --i)
        q.AddClientsToQueue(&GameObject::Create("Placeholder"));
    q.purchased = was;
}

// A celebrity brain that welcomes fans (the flag exists once the celebrity's arrival holds fans
// back; until then a present celebrity always welcomes them).
template <class Brain> void WelcomeFans(Brain& brain) {
    // The check depends on the template parameter, so a brain type without the flag still compiles
    // and the call then does nothing.
    if constexpr (requires { brain.ReadyToFan; }) brain.ReadyToFan = true;
}

// One row sets how many places stay open at the three counters and what kind of celebrity is
// there, then names the single outcome to expect.
struct SpawnCase {
    const char* name;
    int ticketsFree;
    int celebrity; // 0: none present, 1: present without a celebrity brain, 2: present and ready for fans
    int celebrityQueueFree, coffeeFree;
    const char* expected; // counter the new visitor joins, or "none" when nobody comes
};

// The rows follow the order of choice. Room at the desk is enough by itself. With the desk full,
// the other two counters count only while a celebrity is ready, so free coffee places do not help
// in the second row. The two ready rows with a visitor leave room at just one counter, which fixes
// the answer.
const SpawnCase kSpawns[] = {
    {"TicketRoom", 2, 0, 0, 0, "Desk"},
    {"TicketsFullCoffeeRoomNoCelebrity", 0, 0, 2, 2, "none"},
    {"TicketsFullCelebrityReadyCoffeeRoom", 0, 2, 0, 2, "Coffee"},
    {"TicketsFullCelebrityReadyItsQueueRoom", 0, 2, 2, 0, "Celebrity"},
    {"TicketsFullCelebrityNotReady", 0, 1, 2, 2, "none"},
    {"TicketsFullCelebrityReadyAllFull", 0, 2, 0, 0, "none"},
};

// The fixture already brings the test base class, so only the parameter interface is added.
// Deriving from TestWithParam would bring in a second test base.
class ClientsSpawn : public VenueFixture, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(ClientsSpawn, OnlyWhenSomeQueueMayTakeTheVisitor) {
    const SpawnCase& c = GetParam();
    Exit(Vector3(10, 0, -10));
    NPCPoolManagerSequencial& pool = Pool();
    QueueController& desk = Counter("Desk", Vector3(-4, 0, 5), 3);
    QueueController& celebrityQueue = Counter("Celebrity", Vector3(0, 0, 8), 3);
    QueueController& coffee = Counter("Coffee", Vector3(6, 0, 8), 3);
    Fill(desk, c.ticketsFree);
    Fill(celebrityQueue, c.celebrityQueueFree);
    Fill(coffee, c.coffeeFree);
    Manager<TicketsQueueManager>({&desk});
    Manager<CelebrityQueueManager>({&celebrityQueue});
    Manager<CoffeeQueueManager>({&coffee});
    auto& arrivals = GameObject::Create("CelebrityArrivals").AddComponent<CelebrityAIController>();
    // Stays null when there is no celebrity or it has no brain, and the welcome further down is
    // then skipped.
    CelebrityAI* brain = nullptr;
    if (c.celebrity) {
        GameObject& star = GameObject::Create("Celebrity");
        if (c.celebrity == 2) brain = &star.AddComponent<CelebrityAI>();
        arrivals.celebrityCurrent = &star;
    }
    auto& spawner = GameObject::Create("Spawner").AddComponent<ClientsCreator>();
    spawner.clientStartPosition = &Point("Start", Vector3(0, 0, -8));
    spawner.SetEnabled(false); // attempts by hand only
    engine_.Step(kFrame);
    if (brain) WelcomeFans(*brain); // after its start, which may hold fans back for a while

    GameObject* v = spawner.TrySpawn();
    const std::string expected = c.expected;
    // A null result alone would not show a visitor that was taken from the pool and left standing,
    // so the active count is checked too.
    if (expected == "none") {
        EXPECT_EQ(v, nullptr);
        EXPECT_EQ(ActiveClients(pool), 0);
        return;
    }
    ASSERT_NE(v, nullptr);
    auto* ai = v->GetComponent<ClientAIController>();
    ASSERT_TRUE(ai->QueueCur);
    EXPECT_EQ(ai->QueueCur->gameObject().name(), expected);
    // Placed at the start point, turned round, with a random priority and name.
    const Vector3 at = v->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 0.05f);
    EXPECT_NEAR(at.z, -8.0f, 0.05f);
    EXPECT_NEAR(v->transform().eulerAngles().y, 180.0f, 0.01f);
    // The range is half open: 20 is allowed and 98 is the highest value that passes.
    const int priority = v->GetComponent<engine::NavMeshAgent>()->avoidancePriority;
    EXPECT_GE(priority, 20);
    EXPECT_LT(priority, 99);
    // "Client" is six characters long, so a size above six demands at least one digit, and
    // everything from index 6 on must be a digit. "Client42" passes, while "Client" and "Client4a"
    // fail.
    const std::string name = v->name();
    ASSERT_GT(name.size(), 6u);
    EXPECT_EQ(name.rfind("Client", 0), 0u);
    EXPECT_EQ(name.find_first_not_of("0123456789", 6), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(Cases, ClientsSpawn, ::testing::ValuesIn(kSpawns),
                         [](const ::testing::TestParamInfo<SpawnCase>& info) {
                             // The row name becomes part of the test's name, so it may hold only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(VenueFixture, ClientsComeEveryTenthOfASecond) {
    Exit(Vector3(10, 0, -10));
    NPCPoolManagerSequencial& pool = Pool();
    // Thirty places are far more than one second of visitors can use, so a full counter never
    // slows the count.
    QueueController& desk = Counter("Desk", Vector3(-4, 0, 5), 30);
    desk.stepPositionsInQueue = 0.5f;
    Manager<TicketsQueueManager>({&desk});
    // The spawner stays enabled here, because its own timer is what is being measured.
    GameObject::Create("Spawner").AddComponent<ClientsCreator>().clientStartPosition =
        &Point("Start", Vector3(0, 0, -8));
    for (int i = 0; i < 60; ++i)
        engine_.Step(kFrame);
    // Sixty frames make about one second, which gives ten visitors at one per tenth. Nine is
    // accepted because the last one may fall just after the final frame.
    EXPECT_GE(ActiveClients(pool), 9);
    EXPECT_LE(ActiveClients(pool), 10);
}

TEST_F(VenueFixture, SpawnPointsOffTheMeshWarn) {
    Pool();
    QueueController& desk = Counter("Desk", Vector3(-4, 0, 5), 3);
    Manager<TicketsQueueManager>({&desk});
    auto& spawner = GameObject::Create("Spawner").AddComponent<ClientsCreator>();
    // Both start points lie 40 units from the origin, beyond the walkable floor. The desk has free
    // places, so the position is the only reason for a refusal.
    spawner.clientStartPosition = &Point("Start", Vector3(40, 0, 0));
    auto& outdoor = Manager<OutdoorTicketsQueueManager>({&desk});
    auto& cars = GameObject::Create("CarSpawner").AddComponent<ClientsCarCreator>();
    cars.clientCarStartPosition = &Point("CarStart", Vector3(0, 0, 40));
    cars.queueManager = &outdoor;
    engine::LogCapture logs;
    EXPECT_EQ(spawner.TrySpawn(), nullptr);
    EXPECT_EQ(cars.TrySpawn(), nullptr);
    EXPECT_TRUE(logs.ContainsFragment("[ClientsCreator] Spawn point (40.00, 0.00, 0.00) is not on NavMesh."));
    EXPECT_TRUE(logs.ContainsFragment(
        "[ClientsCarCreator] Spawn point (0.00, 0.00, 40.00) is too far from NavMesh."));
    // The same desk serves both managers, so this one check shows that neither failed attempt left
    // a visitor in line.
    EXPECT_TRUE(desk.clientsQueue.empty());
}

class CarSpawn : public VenueFixture {
protected:
    void Build(bool firstDeskNeedsGoods) {
        pool_ = &PoolOf({}, {}, {&CharacterTemplate("Car", NPCType::ClientCar)});
        // Five places against three make the first desk the one with the most room, so the
        // spawner's choice between the two is known in advance.
        first_ = &Counter("OutdoorDesk1", Vector3(-4, 0, 5), 5);
        first_->needItems = firstDeskNeedsGoods; // no receiver: empty-handed
        second_ = &Counter("OutdoorDesk2", Vector3(4, 0, 5), 3);
        auto& group = Manager<OutdoorTicketsQueueManager>({first_, second_});
        spawner_ = &GameObject::Create("CarSpawner").AddComponent<ClientsCarCreator>();
        spawner_->clientCarStartPosition = &Point("CarStart", Vector3(0, 0, -8));
        spawner_->queueManager = &group;
    }
    // These stay null until Build has run, so a test must call it before touching any of them.
    NPCPoolManagerSequencial* pool_ = nullptr;
    QueueController* first_ = nullptr;
    QueueController* second_ = nullptr;
    ClientsCarCreator* spawner_ = nullptr;
};

TEST_F(CarSpawn, DrivesToItsSlot) {
    Build(false);
    spawner_->SetEnabled(false);
    engine_.Step(kFrame);
    GameObject* car = spawner_->TrySpawn();
    ASSERT_NE(car, nullptr);
    auto* ai = car->GetComponent<ClientAIController>();
    EXPECT_EQ(ai->curClientState, ClientState::ToTickets_Outdoor);
    EXPECT_EQ(first_->GetPositionInQueue(car), 0);
    EXPECT_NEAR((ai->destinationCurrent - first_->GetFirstPositionInQueue()).magnitude(), 0.0f, 1e-4f);
    // Cars get the fixed priority 0, unlike walking visitors, who draw theirs from 20 upwards.
    EXPECT_EQ(car->GetComponent<engine::NavMeshAgent>()->avoidancePriority, 0);
    EXPECT_NEAR(car->transform().eulerAngles().y, 270.0f, 0.01f);
    const std::string name = car->name();
    EXPECT_EQ(name.rfind("ClientCar_", 0), 0u);
    EXPECT_LE(name.size(), 13u); // "ClientCar_" and at most three digits
}

TEST_F(CarSpawn, NoSlotAfterTheHandOutSendsItBackToThePool) {
    Build(true); // the empty-handed desk has the most room, wins the choice and refuses
    spawner_->SetEnabled(false);
    engine_.Step(kFrame);
    EXPECT_EQ(spawner_->TrySpawn(), nullptr);
    // The desk refuses only after a car has been handed out, so the active count proves that the
    // car went back.
    EXPECT_EQ(ActiveOf(*pool_, NPCType::ClientCar), 0);
    EXPECT_TRUE(first_->clientsQueue.empty());
    // The second desk has three free places and needs no goods, yet it gets no car: one attempt
    // tries one desk and does not fall back to another.
    EXPECT_TRUE(second_->clientsQueue.empty());
}

TEST_F(CarSpawn, ComesEveryTwoAndAHalfToFiveSeconds) {
    Build(false);
    // The negative value means that no car has come yet. It also ends the loop at the first car,
    // and if six seconds pass without one it fails the lower bound.
    float first = -1.0f;
    for (int i = 0; i < 60 * 6 && first < 0.0f; ++i) {
        engine_.Step(kFrame);
        if (ActiveOf(*pool_, NPCType::ClientCar) > 0) first = engine::Time::time;
    }
    EXPECT_GE(first, 2.5f);
    // The arrival is noticed only after a whole frame has run, hence two frames of slack. The time
    // is the game clock itself, so the bounds count on it starting at about zero.
    EXPECT_LE(first, 5.0f + 2 * kFrame);
}

// A celebrity that has just arrived holds its fans back for three seconds of game time.
TEST_F(VenueFixture, FansComeOnlyThreeSecondsAfterTheCelebrityArrives) {
    Exit(Vector3(10, 0, -10));
    Pool();
    QueueController& desk = Counter("Desk", Vector3(-4, 0, 5), 3);
    QueueController& celebrityQueue = Counter("Celebrity", Vector3(0, 0, 8), 3);
    // With the desk full, the celebrity's queue is the only way in, so the result depends on the
    // celebrity alone.
    Fill(desk, 0);
    Manager<TicketsQueueManager>({&desk});
    Manager<CelebrityQueueManager>({&celebrityQueue});
    auto& arrivals = GameObject::Create("CelebrityArrivals").AddComponent<CelebrityAIController>();
    GameObject& star = GameObject::Create("Celebrity");
    CelebrityAI& brain = star.AddComponent<CelebrityAI>();
    arrivals.celebrityCurrent = &star;
    auto& spawner = GameObject::Create("Spawner").AddComponent<ClientsCreator>();
    spawner.clientStartPosition = &Point("Start", Vector3(0, 0, -8));
    spawner.SetEnabled(false); // attempts by hand only
    engine_.Step(kFrame);
    EXPECT_FALSE(brain.ReadyToFan);
    // The celebrity's queue has three free places at this point, so it is the hold that turns the
    // fan away.
    EXPECT_EQ(spawner.TrySpawn(), nullptr);
    for (int f = 0; f < 170; ++f)
        engine_.Step(kFrame); // 2.85 s
    EXPECT_FALSE(brain.ReadyToFan);
    // Together with the frames before, this makes 183 frames, about 3.05 s, just past the three
    // second hold.
    for (int f = 0; f < 12; ++f)
        engine_.Step(kFrame);
    EXPECT_TRUE(brain.ReadyToFan);
    GameObject* fan = spawner.TrySpawn();
    ASSERT_NE(fan, nullptr);
    EXPECT_EQ(fan->GetComponent<ClientAIController>()->QueueCur->gameObject().name(), "Celebrity");
}

} // namespace
} // namespace venue_test
