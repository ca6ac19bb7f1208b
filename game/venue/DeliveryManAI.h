#pragma once
// The courier: carries one kind of goods from one giver to one receiver whenever the receiver's
// object is active and can take more. A courier of the celebrity's signing event serves only while
// the signing allows an assistant.

#include "game/venue/IStaffUpgradeSpeed.h"
#include "game/venue/StaffCarrier.h"

#include <cstdint>

class ItemGiver;
class ItemReceiver;

class DeliveryManAI : public StaffCarrier, public IStaffUpgradeSpeed {
public:
    enum class State : int32_t {
        idle = 0,
        goesToPickItem = 1,
        goesToItemReceiver = 2,
        waitForPickItems = 3,
        waitForPutItems = 4,
    };

    // ---- level data ----
    engine::Ref<ItemGiver> itemGiver;
    engine::Ref<ItemReceiver> itemReceiver;
    bool IsCelebrityStaff = false;

    // ---- state ----
    State curState = State::idle;

    // True when the measured speed exceeds 0.1.
    bool IsMoving() const { return SpeedAbove(0.1f); }
    void Upgrade(float amount) override { SetWalkSpeed(walkSpeed + amount); }

    void Update() override;

private:
    void Step();
    bool IsTargetActual() const;
    bool MayServe() const;
    void ResetTrip();
};
