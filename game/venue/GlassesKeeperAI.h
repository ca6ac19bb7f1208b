#pragma once
// The glasses keeper: waits at the glasses giver until some bought projector needs glasses, then
// carries glasses to the glasses receivers of the bought projectors that need them.

#include "game/venue/IStaffUpgradeSpeed.h"
#include "game/venue/StaffCarrier.h"

#include <cstdint>
#include <vector>

class ItemGiver;
class ItemReceiver;
class Projector;

class GlassesKeeperAI : public StaffCarrier, public IStaffUpgradeSpeed {
public:
    static constexpr const char* PREFIX = "GlassesKeeper_";

    // The states for used reels and trash are never entered.
    enum class State : int32_t {
        start = 0,
        idle = 1,
        goesToPickGlasses = 2,
        goesToGlassesReceiver = 3,
        goesToPickUsedReel = 4,
        goesToTrash = 5,
        waitForPickGlasses = 6,
        waitForPutToGlassesReceiver = 7,
        waitForPickUsedReels = 8,
        waitForDropTrash = 9,
    };

    // ---- level data ----
    engine::Ref<ItemGiver> GlassesGiver;
    std::vector<engine::Ref<Projector>> Projectors; // served in this order

    // ---- state ----
    State curState = State::start;
    engine::Ref<engine::Transform> curTarget;  // the receiver's node
    engine::Ref<ItemReceiver> curItemReceiver; // the glasses receiver served

    GlassesKeeperAI() {
        distanceCheck = 2.0f;
        carryItemType = ItemType::Glasses;
    }

    // True when the measured speed exceeds 0.1.
    bool IsMoving() const { return SpeedAbove(0.1f); }
    void Upgrade(float amount) override { SetWalkSpeed(walkSpeed + amount); }

    // Also walks to the glasses giver.
    void Start() override;
    void Update() override;

protected:
    const char* Prefix() const override { return PREFIX; }

private:
    void Step();
    bool IsTargetActual() const;
    bool FindNewTarget();
    void Target(Projector& projector);
    void ResetTrip();
};
