#pragma once
// The store's staff bonuses, applied to every staff member placed under this component (inactive
// ones included): more carrying capacity and a faster walk, each shown by a short effect on every
// carrier (its child named vfxName) and, where a marker is set, a camera focus. The purchase side
// applies a bonus right after buying and once at every level start.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

class CameraFocus;
class Interactions;
class IStaffUpgradeSpeed;

class IAPStaffUpgrades : public engine::Behaviour {
public:
    static constexpr float kVfxSeconds = 3.0f;

    // ---- level data ----
    std::string vfxName = "UpgradeVFX";
    engine::Ref<CameraFocus> focusCapacityVFX; // optional
    engine::Ref<CameraFocus> focusSpeedVFX;    // optional

    // ---- state (gathered when it starts) ----
    std::vector<engine::Ref<Interactions>> carryNpc;
    std::vector<engine::Ref<IStaffUpgradeSpeed>> speedNpc;
    std::vector<engine::Ref<engine::GameObject>> upgradesVfxList;

    // Every carrier carries `bonusCapacity` more; the effect; the capacity focus.
    void ApplyBonusCapacity(int32_t bonusCapacity);
    // Every speed-upgradable staff member walks `bonusSpeed` faster; the effect; the speed focus.
    void ApplyBonusSpeed(float bonusSpeed);
    // Every effect off, one frame later on, kVfxSeconds of game time later off.
    void PlayVfxForAllNPC();
    // When the marker's parent is active in the scene, the marker is switched on (and focuses).
    void FocusCameraOnFirstNPC(CameraFocus* focus);

    void Start() override;

private:
    // Gathers the staff once (a bonus may come before the component started). A carrier without
    // the effect child is logged and left out of the effect list.
    void Gather();
    void SetAllVfx(bool on);
    engine::Sequence VfxSequence(float seconds);
    bool gathered_ = false;
    engine::SequenceId vfxRun_;
};
