#pragma once
// The cleaner: empties the halls' trash bins (a full bin first, else the nearest holding trash),
// fills its hands over several bins, throws the trash away at a trash collector and starts again.
// Emptying a bin makes its hall clean again (the bin's own giver tells the bin).

#include "game/venue/IStaffUpgradeSpeed.h"
#include "game/venue/StaffCarrier.h"

#include <cstdint>
#include <string>
#include <vector>

class ItemGiver;
class Trash;

class CleanerAI : public StaffCarrier, public IStaffUpgradeSpeed {
public:
    enum class State : int32_t {
        idle = 0,
        goesToPickItem = 1,
        goesToItemReceiver = 2,
        waitForPickItems = 3,
    };

    // ---- level data ----
    std::vector<engine::Ref<ItemGiver>> trashBins;       // the bins' own trash givers
    std::vector<engine::Ref<Trash>> trashbinsCollectors; // where trash is thrown away

    // ---- state ----
    State curState = State::idle;
    engine::Ref<ItemGiver> curTarget;
    engine::Ref<Trash> curTargetTrash;

    CleanerAI() { carryItemType = ItemType::Trash; }

    // True when the measured speed exceeds 0.1.
    bool IsMoving() const { return SpeedAbove(0.1f); }
    void Upgrade(float amount) override { SetWalkSpeed(walkSpeed + amount); }

    // Among the bins active in the scene that hold trash: the first full one, else the nearest
    // (the earlier one on a tie); null when no bin holds trash.
    ItemGiver* ChooseBin() const;
    // The first listed collector, whatever its state, unless a later active one is strictly
    // nearer; null when none is listed.
    Trash* ChooseCollector() const;

    // purchased is also read from the old key form built from the component's instance number.
    void Load() override;
    // Deletes both purchased key forms; the walk speed stays.
    void ResetSave() override;
    std::string InstanceKey() const;

    void Update() override;

private:
    void Step();
    void GoToCollector();
    void ResetTrip();
    static bool HoldsTrash(const ItemGiver* bin);
    bool warnedNoCollector_ = false;
    bool warnedNoIdle_ = false;
};
