/*
 * Draws the player's guide line to a target once and removes it on arrival. Start acts only while
 * the preference key is absent, and the trigger entry clears the line.
 */
#include "game/state/TutorialPathTarget.h"

#include "game/player/PlayerController.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void TutorialPathTarget::PathStatus(bool active) {
    PlayerController* player = PlayerController::instance.get();
    if (!player) return;
    if (active) {
        player->ActivateTutorialPath(_transform.get());
    } else {
        player->DeactivateTutorialPath();
    }
}

void TutorialPathTarget::Start() {
    if (PlayerPrefs::HasKey(key)) return;
    PathStatus(true);
    PlayerPrefs::SetInt(key, 1);
}

void TutorialPathTarget::OnTriggerEnter(engine::Collider& other) {
    // Matches the object's name, not its tag, so the player object must keep this name.
    if (other.gameObject().name() == "Player") PathStatus(false);
}
