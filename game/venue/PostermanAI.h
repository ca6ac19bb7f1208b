#pragma once
// The poster carrier: the courier's cycle between the posters giver and the posters receiver. It
// walks at the speed its agent has in the level data and takes no speed upgrade; what it loads is
// kept but not applied.

#include "game/venue/StaffCarrier.h"

#include <cstdint>

class ItemGiver;
class ItemReceiver;

class PostermanAI : public StaffCarrier {
public:
    enum class State : int32_t {
        idle = 0,
        goesToPickPosters = 1,
        goesToPosterReceiver = 2,
        waitForPickPosters = 3,
        waitForPutPosters = 4,
    };

    // ---- level data ----
    engine::Ref<ItemGiver> PostersGiver;
    engine::Ref<ItemReceiver> PostersReceiver;

    // ---- state ----
    State curState = State::idle;

    PostermanAI() { carryItemType = ItemType::Poster; }

    // True when the measured speed exceeds 0.1.
    bool IsMoving() const { return SpeedAbove(0.1f); }

    // purchased = stored 1; walkSpeed = the stored float, 0 when absent, not given to the agent.
    void Load() override;
    void Update() override;

protected:
    bool AppliesSpeedOnStart() const override { return false; }

private:
    void Step();
    bool IsTargetActual() const;
    void ResetTrip();
};
