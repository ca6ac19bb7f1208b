// The whole road through one hall: a staffed ticket desk whose strategy sends served visitors to
// seats, a hall of four seats, and a scripted carrier that brings film reels whenever the
// projector asks. Four visitors are seated, the show starts, runs its length, the hall empties
// and the leavers' trash is in the hall's bin.

#include "tests/game/venue/HallFixture.h"

#include "game/venue/QueueTransferType.h"
#include "game/venue/TransferTypes.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <memory>

namespace venue_test {
namespace {

class CounterToHallRun : public HallFixture {
protected:
    void Build() {
        RegisterTransferTypes();
        Exit(Vector3(12, 0, -12));
        pool_ = &Pool();
        hall_ = &Hall("Hall", Row(4, 8.0f));
        Halls({hall_});
        projector_ = &ProjectorFor(*hall_, ScreenType::romantic, 0, false, false);
        bin_ = &Bin(*hall_, 10);
        desk_ = &Counter("Desk", Vector3(0, 0, 0), 3);
        desk_->managerAI = true;
        desk_->delayManagerWork = 1.0f;
        transfer_ = std::make_unique<QueueTransferType>();
        transfer_->transferType = TransferType::ToCinemaHall;
        desk_->queueTransfer = transfer_.get();
        Manager<TicketsQueueManager>({desk_});
        spawner_ = &GameObject::Create("Spawner").AddComponent<ClientsCreator>();
        spawner_->clientStartPosition = &Point("Start", Vector3(0, 0, -8));
        hall_->OnStartSession.AddListener([this] { startedAt_ = engine::Time::time; });
        hall_->OnEndSession.AddListener([this] { endedAt_ = engine::Time::time; });
    }

    // One frame; the carrier hands over one reel every half second while the projector wants them.
    void Frame() {
        engine_.Step(kFrame);
        carrierWait_ -= kFrame;
        if (carrierWait_ <= 0.0f && projector_->IsNeedToFill() && reels_->CanReceive()) {
            reels_->TryReceiveAmount(1);
            carrierWait_ = 0.5f;
        }
    }
    bool Run(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    int InState(ClientState state) const {
        int n = 0;
        for (const auto& c : pool_->pools.at(NPCType::Client))
            if (c && c->activeSelf() && c->GetComponent<ClientAIController>()->curClientState == state) ++n;
        return n;
    }

    NPCPoolManagerSequencial* pool_ = nullptr;
    CinemaHallController* hall_ = nullptr;
    Projector* projector_ = nullptr;
    Trashbin* bin_ = nullptr;
    QueueController* desk_ = nullptr;
    ClientsCreator* spawner_ = nullptr;
    std::unique_ptr<QueueTransferType> transfer_;
    float carrierWait_ = 0.0f;
    float startedAt_ = -1.0f;
    float endedAt_ = -1.0f;
};

TEST_F(CounterToHallRun, FourSeatedShowRunsThenTheHallEmptiesWithTrashInTheBin) {
    Build();
    ASSERT_TRUE(
        Run([&] { return InState(ClientState::InCinemaWait) + InState(ClientState::InCinemaWatching) == 4; },
            60 * 90))
        << "seated " << InState(ClientState::InCinemaWait) << ", walking to seats "
        << InState(ClientState::WalkToCinemaHall);
    // The hall is full: the desk waits and serves nobody more.
    ASSERT_TRUE(Run([&] { return startedAt_ >= 0.0f; }, 60 * 10)) << "the show never started";
    EXPECT_EQ(InState(ClientState::InCinemaWatching), 4);
    EXPECT_FALSE(desk_->nextAreaIsReady);

    ASSERT_TRUE(Run([&] { return endedAt_ >= 0.0f; }, 60 * 60));
    EXPECT_NEAR(endedAt_ - startedAt_, hall_->durationSession, 0.6f);
    ASSERT_TRUE(
        Run([&] { return InState(ClientState::InCinemaWatching) == 0 && bin_->itemGiver->curAmount >= 3; },
            60 * 10));
    // Leavers head for the exit; the next four can take the seats once the hall is empty.
    EXPECT_TRUE(Run([&] { return hall_->CheckFreeSeats(); }, 60 * 10));
}

} // namespace
} // namespace venue_test
