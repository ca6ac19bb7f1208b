// The other bars slow down while the player works one bar, and get their own times back after.

#include "game/venue/BarsDelayManagerController.h"
#include "tests/game/venue/TransferFixture.h"

namespace venue_test {
namespace {

// Sets up three bars under one slowdown controller and reads their service times before and after
// the player starts or stops working. Starting multiplies the time of the bars not being worked by
// three, and stopping gives the recorded times back. The last test runs real frames to show that
// the changed time is the one a service uses.
class TransferBarsDelay : public TransferFixture {
public:
    TransferBarsDelay() {
        for (const char* name : {"A", "B", "C"})
            bars.push_back(&Counter(name, Vector3(0, 0, 5), 3));
        slowdown = &GameObject::Create("BarsDelay").AddComponent<BarsDelayManagerController>();
        for (QueueController* bar : bars)
            slowdown->barControllers.emplace_back(bar);
    }
    std::vector<float> Times() const {
        std::vector<float> out;
        // Called without an argument this reads the time; with one, as in the broken-list test, it
        // sets it.
        for (QueueController* bar : bars)
            out.push_back(bar->SetDelayManagerWork());
        return out;
    }
    std::vector<QueueController*> bars;
    BarsDelayManagerController* slowdown = nullptr;
};

TEST_F(TransferBarsDelay, OtherBarsTakeThreeTimesAsLongWhileThePlayerWorksOne) {
    slowdown->PlayerStartedWorking(bars[1]);
    EXPECT_EQ(Times(), (std::vector<float>{6, 2, 6}));
    slowdown->PlayerStoppedWorking();
    EXPECT_EQ(Times(), (std::vector<float>{2, 2, 2}));
}

TEST_F(TransferBarsDelay, MovingStraightToAnotherBarDoesNotCompound) {
    slowdown->PlayerStartedWorking(bars[1]);
    slowdown->PlayerStartedWorking(bars[0]); // no stop in between
    // The second start gives back the recorded times before slowing again. Otherwise C would go
    // from 6 to 18 and A would stay at 6.
    EXPECT_EQ(Times(), (std::vector<float>{2, 6, 6}));
    slowdown->PlayerStoppedWorking();
    EXPECT_EQ(Times(), (std::vector<float>{2, 2, 2}));
}

TEST_F(TransferBarsDelay, StopWithoutStartAndBrokenListChangeNothingElse) {
    bars[2]->SetDelayManagerWork(4.0f);
    slowdown->PlayerStoppedWorking();
    EXPECT_EQ(Times(), (std::vector<float>{2, 2, 4})) << "no recorded times: nothing given back";

    slowdown->barControllers.emplace_back(); // an empty entry in the level data
    // A null bar matches no entry, so all three are slowed, 2 to 6 and 4 to 12, while the empty
    // entry is passed over.
    slowdown->PlayerStartedWorking(nullptr);
    EXPECT_EQ(Times(), (std::vector<float>{6, 6, 12}));
    slowdown->PlayerStoppedWorking();
    // C returns to its own 4, not to a shared default.
    EXPECT_EQ(Times(), (std::vector<float>{2, 2, 4}));
}

TEST_F(TransferBarsDelay, SlowedBarServesInItsLongerTime) {
    QueueController& a = *bars[0];
    a.AddClientsToQueue(&Visitor("Guest", Vector3(0, 0, 5)));
    int works = 0;
    a.OnWork.AddListener([&works] { ++works; });
    engine_.Step(kFrame);
    slowdown->PlayerStartedWorking(bars[1]);
    a.AddManagerAI();
    // Six seconds are 360 frames: 300 fall short of the end, and 65 more pass it.
    engine_.RunFrames(60 * 5);
    EXPECT_EQ(works, 0) << "6 seconds now";
    engine_.RunFrames(60 + 5);
    EXPECT_EQ(works, 1);
}

} // namespace
} // namespace venue_test
