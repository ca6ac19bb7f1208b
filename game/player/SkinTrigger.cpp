/*
 * Turns time spent standing on the pad into a single opening of the skins window. Each stay
 * callback adds the frame time to loadTimer, and panelWasShown then blocks further filling until
 * the player exits or the component is disabled.
 */
#include "game/player/SkinTrigger.h"

#include "game/player/PlayerController.h"
#include "game/player/SkinSelector.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/time/Time.h"

namespace {
PlayerController* PlayerOf(engine::Collider& other) {
    if (!other.CompareTag("Player")) return nullptr;
    return other.gameObject().GetComponent<PlayerController>();
}
void ShowRing(PlayerController& player, bool shown) {
    if (player.playerCircle) player.playerCircle->SetActive(shown);
}
} // namespace

void SkinTrigger::OnTriggerStay(engine::Collider& other) {
    PlayerController* player = PlayerOf(other);
    // Moving only pauses the count: with 0.6 s gathered, a step within the pad and a stop resume
    // from 0.6.
    if (!player || player->isMoving() || panelWasShown) return;
    ShowRing(*player, false);
    loadTimer += engine::Time::deltaTime;
    // A loadTime of zero skips the ring, which avoids dividing by it.
    if (loadingUI && loadTime > 0.0f) loadingUI->SetFillAmount(loadTimer / loadTime);
    if (loadTimer > loadTime) {
        loadTimer = 0.0f;
        panelWasShown = true;
        if (SkinSelector* window = SkinSelector::instance.get()) window->_OpenSkinSelector();
    }
}

void SkinTrigger::OnTriggerExit(engine::Collider& other) {
    PlayerController* player = PlayerOf(other);
    if (!player) return;
    ShowRing(*player, true);
    panelWasShown = false;
    loadTimer = 0.0f;
    if (loadingUI) loadingUI->SetFillAmount(0.0f);
}

void SkinTrigger::OnDisable() {
    panelWasShown = false;
    loadTimer = 0.0f;
}
