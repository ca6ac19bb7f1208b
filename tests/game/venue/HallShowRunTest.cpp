// One show in a small hall of four seats: visitors are given seats, walk there and sit, the
// projector starts the show when the reels come, the show runs its length and the visitors leave
// one at a time, each offering trash to the hall's bin, and walk out of the venue.

#include "tests/game/venue/HallFixture.h"

#include "game/player/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace venue_test {
namespace {

// Build sets up the hall and the listeners, SeatEveryone brings it to the point where reels are
// enough to start, and each test then reads the times and orders the listeners recorded. The
// pointers refer to objects of the scene and own nothing.
class HallShowRun : public HallFixture {
protected:
    // With firstIsCar the visitor in seat 0 is a car visitor, which changes the leaving order and
    // the first pause.
    void Build(bool firstIsCar) {
        Exit(Vector3(12, 0, -12));
        hall_ = &Hall("Hall", Row(4));
        halls_ = &Halls({hall_});
        projector_ = &ProjectorFor(*hall_, ScreenType::romantic, 0, false, false);
        bin_ = &Bin(*hall_, 10);
        for (int i = 0; i < 4; ++i) {
            const NPCType type = firstIsCar && i == 0 ? NPCType::ClientCar : NPCType::Client;
            visitors_.push_back(
                &Visitor(std::string(1, static_cast<char>('A' + i)), Vector3(-4.5f + 3.0f * i, 0, -6), type));
        }
        hall_->OnStartSession.AddListener([this] { startTime_ = engine::Time::time; });
        // Runs while the one leaving is still the last entry of clients. The car test reads
        // seating order from the same back(), so there too the one leaving must stand at the end
        // by then.
        hall_->ExitClientAfterSession.AddListener([this] {
            leaveTimes_.push_back(engine::Time::time);
            leaveOrder_.push_back(hall_->clients.back().get());
            // Once true it stays true, so a single notice with a free seat is enough to fail the
            // check.
            freeSeatsWhileLeaving_ = freeSeatsWhileLeaving_ || hall_->CheckFreeSeats();
        });
        Frames(2);
    }

    // A failed ASSERT in here returns from this helper, not from the test that called it.
    void SeatEveryone() {
        for (ClientAIController* v : visitors_)
            ASSERT_TRUE(SendToSeat(*halls_, *v)) << v->gameObject().name();
        EXPECT_FALSE(halls_->CheckFreeSeatsInCinemaHall());
        // Walking and sitting take many frames; 60 * 30 = 1800 is the limit before the wait counts
        // as failed.
        ASSERT_TRUE(Until([&] { return projector_->clientsReady; }, 60 * 30))
            << "the hall never became ready";
    }

    CinemaHallController* hall_ = nullptr;
    CinemaHallsManager* halls_ = nullptr;
    Projector* projector_ = nullptr;
    Trashbin* bin_ = nullptr;
    std::vector<ClientAIController*> visitors_;
    float startTime_ = -1.0f;
    std::vector<float> leaveTimes_;
    std::vector<ClientAIController*> leaveOrder_;
    bool freeSeatsWhileLeaving_ = false;
};

// Follows one show from seating to the exit. The show flag drops only when the last visitor has
// left, so waiting for it also waits for all four leave notices.
TEST_F(HallShowRun, SeatsShowAndLeavingOneByOneWithTrash) {
    Build(false);
    SeatEveryone();

    for (int i = 0; i < 4; ++i) {
        ClientAIController& v = *visitors_[static_cast<size_t>(i)];
        const Vector3 seat = hall_->GetSeatPosition(i)->position();
        const Vector3 at = v.transform().position();
        EXPECT_EQ(v.curClientState, ClientState::InCinemaWait) << i;
        EXPECT_TRUE(v.GetAnimator()->GetBool("Sit")) << i;
        const int sitIndex = v.GetAnimator()->GetInteger("SitIndex");
        EXPECT_TRUE(sitIndex == 0 || sitIndex == 1) << i;
        EXPECT_NEAR(at.x, seat.x, 1e-4f) << i;
        EXPECT_NEAR(at.z, seat.z, 1e-4f) << i;
        EXPECT_NEAR(at.y, ClientAIController::kSitHeight, 1e-4f) << "ordinary visitors sit at 0.3";
        EXPECT_NEAR(v.transform().eulerAngles().y, 180.0f, 0.01f) << i;
        // The agent and the collider are off while sitting; the collider must be on again for the
        // walk out, which is checked after the show.
        EXPECT_FALSE(v.Agent()->enabled());
        EXPECT_FALSE(v.curCollider->enabled());
    }

    // Ready but no reels: no show.
    Frames(30);
    EXPECT_FALSE(hall_->SessionInProcess());
    // Filling the reels starts the show within the call: no frame runs before the next check.
    Fill(reels_);
    ASSERT_TRUE(hall_->SessionInProcess());
    for (ClientAIController* v : visitors_)
        EXPECT_EQ(v->curClientState, ClientState::InCinemaWatching);
    EXPECT_FALSE(hall_->CheckFreeSeats());
    // A running show also reports a count of zero, in line with CheckFreeSeats.
    EXPECT_EQ(hall_->GetCountFreeSeats(), 0);

    ASSERT_TRUE(Until([&] { return !hall_->SessionInProcess(); }, 600));
    ASSERT_EQ(leaveTimes_.size(), 4u);
    // Time moves in whole frames, so a limit can be passed by part of a frame; the tolerances here
    // and below allow for that.
    EXPECT_NEAR(leaveTimes_[0] - startTime_, hall_->durationSession, 2 * kFrame);
    for (size_t i = 1; i < leaveTimes_.size(); ++i)
        EXPECT_NEAR(leaveTimes_[i] - leaveTimes_[i - 1], 0.15f, 1.5f * kFrame) << i;
    // The visitor seated last leaves first.
    EXPECT_EQ(leaveOrder_,
              (std::vector<ClientAIController*>{visitors_[3], visitors_[2], visitors_[1], visitors_[0]}));
    EXPECT_FALSE(freeSeatsWhileLeaving_) << "no seat is free until everyone has left";
    EXPECT_TRUE(hall_->CheckFreeSeats());
    EXPECT_TRUE(projector_->IsNeedToFill());
    EXPECT_TRUE(reels_->gameObject().activeSelf());

    for (ClientAIController* v : visitors_) {
        EXPECT_EQ(v->curClientState, ClientState::WalkToExitWithTips);
        EXPECT_FALSE(v->GetAnimator()->GetBool("Sit"));
        EXPECT_TRUE(v->curCollider->enabled());
    }
    // Every one of the first three offers drops, the fourth too (every second call from then on).
    ASSERT_TRUE(Until([&] { return bin_->itemGiver->curAmount == 4; }, 60 * 3));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(Trashbin::kBinThrowKey));
    // They walk out and the exit volume takes them back.
    EXPECT_TRUE(Until(
        [&] {
            // Having left means being switched off; the objects still exist, so the pointers stay
            // valid.
            return std::none_of(visitors_.begin(), visitors_.end(),
                                [](ClientAIController* v) { return v->gameObject().activeSelf(); });
        },
        60 * 20));
}

// With a car visitor in seat 0 the order turns round. If it leaves at t, the others follow at
// about t + 1, t + 1.15 and t + 1.3.
TEST_F(HallShowRun, CarFirstLeavesInSeatingOrderWithLongerPauses) {
    Build(true);
    SeatEveryone();
    EXPECT_NEAR(visitors_[0]->transform().position().y, 0.0f, 1e-4f) << "car visitors sit at ground height";
    Fill(reels_);
    ASSERT_TRUE(Until([&] { return !hall_->SessionInProcess(); }, 600));
    EXPECT_EQ(leaveOrder_,
              (std::vector<ClientAIController*>{visitors_[0], visitors_[1], visitors_[2], visitors_[3]}));
    ASSERT_EQ(leaveTimes_.size(), 4u);
    EXPECT_NEAR(leaveTimes_[1] - leaveTimes_[0], 1.0f, 1.5f * kFrame) << "1 s after the car visitor";
    EXPECT_NEAR(leaveTimes_[2] - leaveTimes_[1], 0.15f, 1.5f * kFrame);
}

// A visitor sent elsewhere on its way keeps the hall from becoming ready: the hall goes on polling
// and does not start without it.
TEST_F(HallShowRun, VisitorThatNoLongerWalksToItsSeatIsNotSeated) {
    Build(false);
    for (ClientAIController* v : visitors_)
        ASSERT_TRUE(SendToSeat(*halls_, *v));
    // No frame has run since the seats were given out, so this visitor cannot have arrived yet.
    visitors_[1]->SetClientState(ClientState::WalkToExit);
    // Long enough for the first visitor to sit, as checked below, so the second one's absence is
    // not a matter of time.
    Frames(60 * 5);
    EXPECT_FALSE(visitors_[1]->IsSitting());
    EXPECT_EQ(visitors_[0]->curClientState, ClientState::InCinemaWait);
    EXPECT_FALSE(projector_->clientsReady) << "the hall waits for everyone to sit";
    EXPECT_TRUE(hall_->checkToStartSession);
}

// The player bumping into a visitor: only above walking speed 1, and then the daily counter of
// pushed visitors rises.
struct BumpCase {
    // Tag of the object that touches the visitor; it is also the start of the test's name.
    const char* tag;
    float playerSpeed;
    bool hit;
    int pushed;
};

class VisitorBump : public HallFixture, public ::testing::WithParamInterface<BumpCase> {};

// The contact is made by calling OnTriggerEnter directly, so no collision has to be staged. The
// touching object has a PlayerController in all cases, and its tag decides how it is treated.
TEST_P(VisitorBump, HitAndCount) {
    const BumpCase& c = GetParam();
    auto& tracker = GameObject::Create("Tracker").AddComponent<DailyEventTracker>();
    GameObject& playerGo = GameObject::Create("Player");
    playerGo.SetTag(c.tag);
    auto& player = playerGo.AddComponent<PlayerController>();
    auto& body = playerGo.AddComponent<engine::BoxCollider>();
    ClientAIController& v = Visitor("V", Vector3(0, 0, 0));
    Frames(1);
    PlayerController::instance = engine::Ref<PlayerController>(&player);
    // Set after the frame, so no update can change the speed before the contact.
    player.velocity = Vector3(c.playerSpeed, 0, 0);
    v.OnTriggerEnter(body);
    EXPECT_EQ(v.GetAnimator()->IsTriggerSet("hit"), c.hit);
    EXPECT_EQ(tracker.CountedAmount(DailyTaskType::PushedClients), c.pushed);
}

// The limit itself does not count: 1.0 gives no hit, 1.01 does. LoudPeople hit even with speed 0
// but are not counted as pushes, and an untagged object does nothing even at speed 5. The index in
// the name keeps the three Player cases apart.
INSTANTIATE_TEST_SUITE_P(Contacts, VisitorBump,
                         ::testing::Values(BumpCase{"Player", 1.0f, false, 0},
                                           BumpCase{"Player", 1.01f, true, 1},
                                           BumpCase{"Player", 0.0f, false, 0},
                                           BumpCase{"LoudPeople", 0.0f, true, 0},
                                           BumpCase{"Untagged", 5.0f, false, 0}),
                         [](const ::testing::TestParamInfo<BumpCase>& info) {
                             return std::string(info.param.tag) + "_" + std::to_string(info.index);
                         });

} // namespace
} // namespace venue_test
