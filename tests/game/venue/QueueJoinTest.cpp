// Which counter a new visitor joins, and what happens when no counter takes it.

#include "tests/game/venue/VenueFixture.h"

namespace venue_test {
namespace {

// Checks which counter a visitor joins and how a counter then runs its line: readiness and serving
// at the head, slot positions, payment and the head's animation. The table test builds up to four
// counters, fills them to the free places of its row, takes a visitor from the pool and looks
// where it landed. The other tests work on counters directly, with objects carrying only the
// components they need. Payment and animation take time, so those tests step frames between acting
// and checking.
struct JoinCase {
    const char* name;
    int deskAFree, deskBFree; // free slots of the two ticket desks (max 3 each)
    bool deskAPurchased;
    int celebrityFree;    // -1: no celebrity queue
    int coffeeFree;       // -1: no coffee queue
    const char* expected; // counter the visitor lands in, or "exit"
};

// With 2 and 3 places free the roomier desk wins, and a 3 to 3 tie goes to the first one. An
// unbought desk loses even with 3 against 2. Celebrity comes before coffee and coffee before
// tickets, each passed over when full; with no place anywhere the visitor walks to the exit.
const JoinCase kCases[] = {
    {"FreeSlots3And3", 3, 3, true, -1, -1, "DeskA"},
    {"FreeSlots2And3", 2, 3, true, -1, -1, "DeskB"},
    {"NotBoughtNeverChosen", 3, 2, false, -1, -1, "DeskB"},
    {"CelebrityQueueWithRoom", 3, 3, true, 2, 2, "Celebrity"},
    {"CoffeeQueueWithRoom", 3, 3, true, 0, 2, "Coffee"},
    {"CelebrityAndCoffeeFullGoToTickets", 2, 3, true, 0, 0, "DeskB"},
    {"NoSlotAnywhereGoesToExit", 0, 0, true, -1, 0, "exit"},
};

class QueueJoin : public VenueFixture, public ::testing::WithParamInterface<JoinCase> {};

TEST_P(QueueJoin, FirstQueueOfAHandedOutVisitor) {
    const JoinCase& c = GetParam();
    Exit(Vector3(10, 0, -10));
    NPCPoolManagerSequencial& pool = Pool();
    // Fill a counter with placeholder visitors (plain objects) up to its free count.
    auto fill = [](QueueController& q, int free) {
        const int max = q.clientsQueueMaxCount;
        const bool was = q.purchased;
        // Marked bought only while it is filled, then put back, so that filling does not depend on
        // the flag the row is testing.
        q.purchased = true;
        // With a maximum of 3 and 2 free this adds one placeholder; with 3 free it adds none.
        for (int i = 0; i < max - free; ++i)
            q.AddClientsToQueue(&GameObject::Create("Placeholder"));
        q.purchased = was;
    };
    QueueController& a = Counter("DeskA", Vector3(-4, 0, 5), 3, c.deskAPurchased);
    QueueController& b = Counter("DeskB", Vector3(4, 0, 5), 3);
    fill(a, c.deskAFree);
    fill(b, c.deskBFree);
    Manager<TicketsQueueManager>({&a, &b});
    QueueController* celebrity = nullptr;
    QueueController* coffee = nullptr;
    // At -1 neither the counter nor its manager exists, while 0 builds both with a full line. The
    // two cases take different paths to the ticket desks.
    if (c.celebrityFree >= 0) {
        celebrity = &Counter("Celebrity", Vector3(0, 0, 8), 3);
        fill(*celebrity, c.celebrityFree);
        Manager<CelebrityQueueManager>({celebrity});
    }
    if (c.coffeeFree >= 0) {
        coffee = &Counter("Coffee", Vector3(8, 0, 8), 3);
        fill(*coffee, c.coffeeFree);
        Manager<CoffeeQueueManager>({coffee});
    }
    engine_.Step(kFrame);

    // Nothing tells the visitor to queue: being handed out by the pool has to make it choose.
    GameObject* v = pool.GetObjectFromPool(NPCType::Client, Vector3(0, 0, -5), engine::Quaternion::identity);
    ASSERT_NE(v, nullptr);
    auto* ai = v->GetComponent<ClientAIController>();
    // Copied into a string so that the comparisons below look at the text and not at the pointer.
    const std::string expected = c.expected;
    if (expected == "exit") {
        EXPECT_EQ(ai->curClientState, ClientState::WalkToExit);
        EXPECT_FALSE(ai->QueueCur);
        return;
    }
    ASSERT_TRUE(ai->QueueCur);
    EXPECT_EQ(ai->QueueCur->gameObject().name(), expected);
    // The newcomer must stand last. In the Celebrity row one placeholder is already there, so its
    // index is 1 of a line of 2.
    EXPECT_EQ(ai->QueueCur->GetPositionInQueue(v), static_cast<int>(ai->QueueCur->clientsQueue.size()) - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, QueueJoin, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<JoinCase>& info) {
                             // GoogleTest takes only letters, digits and underscores here and
                             // needs each name to be unique, so new rows must be named the same
                             // way.
                             return std::string(info.param.name);
                         });

TEST_F(VenueFixture, CounterThatNeedsGoodsWinsTheChoiceAndThenRefuses) {
    QueueController& bar = Counter("Bar", Vector3(0, 0, 5), 5);
    // Bar is chosen for its five free places against three, then turns the visitor away for lack
    // of goods. The answer is empty although Other has room, and Bar's line stays untouched.
    bar.needItems = true; // no receiver: counts as empty-handed
    QueueController& other = Counter("Other", Vector3(4, 0, 5), 3);
    auto& group = Manager<BarQueueManager>({&bar, &other});
    EXPECT_TRUE(group.CheckFreeSlotInQueues());
    EXPECT_FALSE(group.GetFreePositionInQueues(&GameObject::Create("V")).has_value());
    EXPECT_TRUE(bar.clientsQueue.empty());
}

TEST_F(VenueFixture, HeadDistanceIsOneRuleForReadyAndServe) {
    QueueController& q = Counter("Desk", Vector3(0, 0, 0), 3);
    GameObject& v = GameObject::Create("V");
    v.AddComponent<ClientAIController>();
    ASSERT_TRUE(q.AddClientsToQueue(&v));
    v.transform().SetPosition(Vector3(0.2f, 5, 0)); // exactly 0.2 sideways; height does not count
    EXPECT_FALSE(q.IsFirstClientReady());
    // A refused serve leaves the line as it was, which is why the same visitor can be served once
    // it stands at 0.19.
    EXPECT_EQ(q.RemoveClientsFromQueue(), nullptr);
    v.transform().SetPosition(Vector3(0.19f, 5, 0));
    EXPECT_TRUE(q.IsFirstClientReady());
    EXPECT_EQ(q.RemoveClientsFromQueue(), &v);
    EXPECT_TRUE(q.clientsQueue.empty());
}

TEST_F(VenueFixture, ComputedSlotsStepBackInTheParentSpace) {
    QueueController& q = Counter("Desk", Vector3(2, 0, 5), 3);
    q.firstPositionInQueue->SetEulerAngles(Vector3(0, 90, 0));
    q.stepPositionsInQueue = 0.5f;
    const QueueSlot s2 = q.GetSlot(2);
    // Two steps of 0.5 take z from 5 to 4 and leave x at 2. Stepping back along the slot's own
    // facing, turned by 90 degrees, would have moved x to 1 instead.
    EXPECT_NEAR(s2.position.x, 2.0f, 1e-4f);
    EXPECT_NEAR(s2.position.z, 4.0f, 1e-4f);
    EXPECT_NEAR(s2.eulerAngles.y, 90.0f, 1e-3f);
}

TEST_F(VenueFixture, PausedFrameKeepsTheMeasuredVelocity) {
    GameObject& v = GameObject::Create("V");
    auto& ai = v.AddComponent<ClientAIController>();
    engine_.Step(kFrame);
    v.transform().SetPosition(Vector3(1, 0, 0));
    // The visitor has moved 1 m in a frame of zero length. Dividing by that time would give
    // infinity, so the velocity must stay at the 0 measured in the frame before.
    engine_.Step(0.0f);
    EXPECT_TRUE(std::isfinite(ai.velocity.x));
    EXPECT_EQ(ai.velocity.x, 0.0f);
}

} // namespace
} // namespace venue_test

#include "game/player/CashGenerator.h"
#include "game/state/TaskScript.h"
#include "platform/prefs/PlayerPrefs.h"

namespace venue_test {
namespace {

TEST_F(VenueFixture, ServePaysThroughTheCashStackAndCountsTheTask) {
    engine::PlayerPrefs::OpenInMemory();
    engine::PlayerPrefs::DeleteAll();
    QueueController& q = Counter("Desk", Vector3(0, 0, 0), 3);
    GameObject& stack = GameObject::Create("CashStack");
    auto& generator = stack.AddComponent<CashGenerator>();
    int paid = 0;
    generator.OnCashAdd.AddListener([&paid] { ++paid; });
    // This transform leads the counter to the generator on the same object.
    q.cashTargetPos = &stack.transform();
    GameObject& taskObject = GameObject::Create("Task");
    auto& task = taskObject.AddComponent<TaskScript>();
    task.amountToCompleteTask = 2;
    q.myTask = &task;
    engine_.Step(kFrame);

    // Each visitor is served before the next one joins, so each is the head and can be set down on
    // the first slot.
    for (int i = 0; i < 2; ++i) {
        GameObject& v = GameObject::Create("V" + std::to_string(i));
        v.AddComponent<ClientAIController>();
        ASSERT_TRUE(q.AddClientsToQueue(&v));
        v.transform().SetPosition(q.GetFirstPositionInQueue());
        ASSERT_EQ(q.RemoveClientsFromQueue(), &v);
    }
    EXPECT_EQ(q.clientAmount, 2);
    EXPECT_TRUE(task.isDone);
    EXPECT_EQ(paid, 0); // the stack is paid 0.75 s later
    // Sixty frames are one second, enough for both delayed payments.
    for (int i = 0; i < 60; ++i)
        engine_.Step(kFrame);
    EXPECT_EQ(paid, 2);
}

} // namespace
} // namespace venue_test

#include "platform/present/Animator.h"

namespace venue_test {
namespace {

// The level data's head animation: the bool is set only once the head stands ready at slot 0, and
// then the head turns to the slot's yaw at once (not after the line's own one-second turn).
TEST_F(VenueFixture, FirstClientAnimationWaitsForTheReadyHeadThenTurnsIt) {
    QueueController& q = Counter("Desk", Vector3(0, 0, 0), 3);
    q.firstPositionInQueue->SetEulerAngles(Vector3(0, 90, 0));
    EXPECT_TRUE(q.GetQueue().empty());
    q._ShowFirstClientAnimation("isHug"); // an empty line: nothing to wait for
    GameObject& v = GameObject::Create("V");
    // Starts 1.5 m behind the slot, so the head is not ready when the animation is asked for.
    v.transform().SetPosition(Vector3(0, 0, -1.5f));
    auto& agent = v.AddComponent<engine::NavMeshAgent>();
    agent.speed = 3.0f;
    auto& anim = v.AddComponent<engine::Animator>();
    auto& ai = v.AddComponent<ClientAIController>();
    ai.speedMove = 3.0f;
    engine_.Step(kFrame);
    ASSERT_TRUE(q.AddClientsToQueue(&v));
    ASSERT_EQ(q.GetQueue().size(), 1u);
    EXPECT_EQ(q.GetQueue().front().get(), &v);
    q.RebuildQueue();
    // Asked for once, while the head is still away. There is no second call, so this one must keep
    // waiting and set the bool later by itself.
    q._ShowFirstClientAnimation("isHug");
    engine_.Step(kFrame);
    EXPECT_FALSE(q.IsFirstClientReady());
    EXPECT_FALSE(anim.GetBool("isHug"));
    // Set down on its slot: ready and standing, so the turn is not cut short by walking.
    agent.Warp(q.GetFirstPositionInQueue());
    agent.ResetPath();
    ASSERT_TRUE(StepUntil([&] { return q.IsFirstClientReady(); }, 5));
    engine_.Step(kFrame);
    EXPECT_TRUE(anim.GetBool("isHug"));
    StepUntil([] { return false; }, 18); // 0.3 s, well inside the line's own one-second wait
    EXPECT_NEAR(v.transform().eulerAngles().y, 90.0f, 2.0f);
}

} // namespace
} // namespace venue_test
