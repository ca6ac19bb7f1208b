/*
 * Applies one step of a player stat on request and switches the station's visuals between their
 * states. Start fills in the player, the animator handles and the labels; the handles stay 0 until
 * then, so it has to run before HighlightUpdate or Checked drives an animator. UpgradeValue
 * touches only the stats, and the visual methods touch only the scene objects, so a caller
 * combines them as needed.
 */
#include "game/player/PlayerUpgrade.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/ui/Locale.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"

void PlayerUpgrade::Start() {
    player = PlayerController::instance;
    _active = engine::Animator::StringToHash("active");
    _rays = engine::Animator::StringToHash("rays");
    const std::string level = Locale::TranslatedText(81) + " " + std::to_string(levelNumber);
    if (levelTextActive) levelTextActive->SetText(level);
    if (levelTextInactive) levelTextInactive->SetText(level);
}

void PlayerUpgrade::UpgradeValue() {
    PlayerController* controller = engine::CachedOr(player);
    PlayerStats* stats = controller ? controller->playerStats.get() : nullptr;
    if (!stats) {
        engine::Debug::LogWarning("PlayerUpgrade '" + gameObject().name() + "': no player stats to upgrade");
        return;
    }
    switch (upgradeType) {
    case UpgradeType::speed:
        // SetSpeed and SetCapacity are given the new total, while AddToProfit gets only the step:
        // speed 5 with speedToAdd 2 calls SetSpeed(7).
        stats->SetSpeed(stats->speed + speedToAdd);
        break;
    case UpgradeType::capacity:
        stats->SetCapacity(stats->capacity + capacityToAdd);
        break;
    case UpgradeType::profits:
        stats->AddToProfit(static_cast<float>(profitstoAdd));
        break;
    }
}

void PlayerUpgrade::HighlightUpdate(bool active) {
    if (highlight) highlight->SetActive(active);
    if (activeAnim) activeAnim->SetBool(_active, active);
    if (raysFX) raysFX->gameObject().SetActive(active);
    if (textToActivate) textToActivate->SetActive(!active);
}

void PlayerUpgrade::Setup(bool active) {
    for (const auto& part : unlockedParts) {
        if (part) part->SetActive(active);
    }
}

// Drives activeAnim and textToActivate the opposite way round from HighlightUpdate, so whichever
// of the two ran last decides how both look.
void PlayerUpgrade::Checked(bool active) {
    if (checkBox) checkBox->SetActive(active);
    if (activeAnim) activeAnim->SetBool(_active, !active);
    if (raysFX) raysFX->SetBool(_rays, active);
    if (textToActivate) textToActivate->SetActive(active);
}
