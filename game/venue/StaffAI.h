#pragma once
// The film-reel operator: fills its hands at the reel giver and carries the reels to the first
// bought projector that needs them, turning to another projector when its target is filled on the
// way, and dropping what it holds when no projector is left to serve.

#include "game/venue/IStaffUpgradeSpeed.h"
#include "game/venue/StaffCarrier.h"

#include <cstdint>
#include <vector>

class ItemGiver;
class Projector;

class StaffAI : public StaffCarrier, public IStaffUpgradeSpeed {
public:
    // The states for used reels and trash are never entered.
    enum class State : int32_t {
        idle = 0,
        goesToPickReel = 1,
        goesToProjector = 2,
        goesToPickUsedReel = 3,
        goesToTrash = 4,
        waitForPickReel = 5,
        waitForPutToProjector = 6,
        waitForPickUsedReels = 7,
        waitForDropTrash = 8,
    };

    // ---- level data ----
    engine::Ref<ItemGiver> FilmReelGiver;
    std::vector<engine::Ref<Projector>> Projectors; // served in this order

    // ---- state ----
    State curState = State::idle;
    engine::Ref<Projector> curTarget;

    StaffAI() {
        distanceCheck = 2.0f;
        carryItemType = ItemType::FilmReel;
    }

    // True when the measured speed exceeds 0.01.
    bool IsMoving() const { return SpeedAbove(0.01f); }
    void Upgrade(float amount) override { SetWalkSpeed(walkSpeed + amount); }

    // Where the reels are put: the second child of the target's reels receiver, or the receiver
    // itself when it has no second child (logged once).
    engine::Vector3 DropPoint(const Projector& target);

    void Update() override;

private:
    void Step();
    bool IsTargetActual() const;
    // While carrying: the first bought projector that needs reels becomes the target.
    bool FindNewTarget();
    void ResetTrip();
    bool warnedDropPoint_ = false;
};
