/*
 * Turns the physics callbacks of one pad into a timed request. Each stay step by a motionless
 * player adds frame time to loadTimer and redraws the fill, and the step that passes loadTime
 * raises OnPlayerStay. From then on panelWasShown blocks the count until the player leaves or the
 * pad is disabled.
 */
#include "game/player/BoosterTrigger.h"

#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace {

PlayerController* PlayerOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.gameObject().GetComponent<PlayerController>();
}

void ShowRing(PlayerController& player, bool shown) {
    if (engine::GameObject* ring = player.playerCircle.get()) ring->SetActive(shown);
}

} // namespace

void BoosterTrigger::OnTriggerStay(engine::Collider& other) {
    PlayerController* player = PlayerOf(other);
    if (!player || player->isMoving() || panelWasShown) return;
    if (const engine::GameObject* panel = panelUI.get(); panel && panel->activeSelf()) return;
    ShowRing(*player, false);
    loadTimer += engine::Time::deltaTime;
    UpdateLoadingUI();
    // The comparison is strict: with loadTime 1 and steps of 0.25 the fourth step fills the ring
    // without firing, and the fifth fires.
    if (loadTimer > loadTime) {
        loadTimer = 0.0f;
        panelWasShown = true;
        OnPlayerStay.Invoke();
    }
}

void BoosterTrigger::OnTriggerExit(engine::Collider& other) {
    PlayerController* player = PlayerOf(other);
    if (!player) return;
    ShowRing(*player, true);
    panelWasShown = false;
    OnPlayerExit.Invoke();
    loadTimer = 0.0f;
    if (engine::Image* fill = loadingUI.get()) fill->SetFillAmount(0.0f);
}

void BoosterTrigger::OnDisable() {
    panelWasShown = false;
    loadTimer = 0.0f;
}

void BoosterTrigger::UpdateLoadingUI() {
    if (engine::Image* fill = loadingUI.get())
        fill->SetFillAmount(loadTime > 0.0f ? loadTimer / loadTime : 1.0f);
}
