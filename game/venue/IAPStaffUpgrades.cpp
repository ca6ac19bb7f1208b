/*
 * Hands bought bonuses to the staff below this object. Each bonus gathers the staff lists if
 * needed, upgrades the members, restarts the shared effect sequence and then tries the matching
 * camera focus.
 */
#include "game/venue/IAPStaffUpgrades.h"

#include "game/player/CameraFocus.h"
#include "game/player/Interactions.h"
#include "game/venue/IStaffUpgradeSpeed.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void IAPStaffUpgrades::Start() {
    Gather();
}

void IAPStaffUpgrades::Gather() {
    // Later calls change nothing, so staff placed under this object after the first gathering get
    // no bonus.
    if (gathered_) return;
    gathered_ = true;
    carryNpc.clear();
    speedNpc.clear();
    upgradesVfxList.clear();
    for (Interactions* carrier : gameObject().GetComponentsInChildren<Interactions>(true)) {
        carryNpc.emplace_back(carrier);
        engine::Transform* vfx = carrier->transform().Find(vfxName);
        if (!vfx) {
            engine::Debug::LogWarning("IAPStaffUpgrades: " + carrier->gameObject().name() +
                                      " has no child named " + vfxName + "; it shows no upgrade effect");
            // Only the effect is skipped; the carrier is already in carryNpc and still gains
            // capacity.
            continue;
        }
        upgradesVfxList.emplace_back(&vfx->gameObject());
    }
    for (IStaffUpgradeSpeed* member : gameObject().GetComponentsInChildren<IStaffUpgradeSpeed>(true))
        speedNpc.emplace_back(member);
}

void IAPStaffUpgrades::ApplyBonusCapacity(int32_t bonusCapacity) {
    Gather();
    for (const engine::Ref<Interactions>& ref : carryNpc)
        if (Interactions* carrier = ref.get()) carrier->UpgradeCapacity(bonusCapacity);
    PlayVfxForAllNPC();
    if (focusCapacityVFX) FocusCameraOnFirstNPC(focusCapacityVFX.get());
}

// Each call adds to the current speed: two calls with 0.5 give 1.0 in total.
void IAPStaffUpgrades::ApplyBonusSpeed(float bonusSpeed) {
    Gather();
    for (const engine::Ref<IStaffUpgradeSpeed>& ref : speedNpc)
        if (IStaffUpgradeSpeed* member = ref.get()) member->Upgrade(bonusSpeed);
    PlayVfxForAllNPC();
    if (focusSpeedVFX) FocusCameraOnFirstNPC(focusSpeedVFX.get());
}

void IAPStaffUpgrades::PlayVfxForAllNPC() {
    Gather();
    // A sequence still running would switch the effects off too early. With bonuses at 0 s and 2
    // s, the first would end them at about 3 s instead of 5 s.
    if (vfxRun_) StopCoroutine(vfxRun_);
    vfxRun_ = StartCoroutine(VfxSequence(kVfxSeconds));
}

void IAPStaffUpgrades::SetAllVfx(bool on) {
    for (const engine::Ref<engine::GameObject>& ref : upgradesVfxList)
        if (engine::GameObject* vfx = ref.get()) vfx->SetActive(on);
}

engine::Sequence IAPStaffUpgrades::VfxSequence(float seconds) {
    SetAllVfx(false);
    // The frame spent off lets an effect that was still showing start again.
    co_await engine::NextFrame();
    SetAllVfx(true);
    co_await engine::Seconds(seconds);
    SetAllVfx(false);
}

void IAPStaffUpgrades::FocusCameraOnFirstNPC(CameraFocus* focus) {
    if (!focus) return;
    const engine::Transform* parent = focus->transform().parent();
    // Switching the marker on under an inactive parent would show nothing now and let it appear
    // later, when the parent is activated.
    if (parent && !parent->gameObject().activeInHierarchy()) return;
    focus->gameObject().SetActive(true);
}
