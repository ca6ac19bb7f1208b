/*
 * On its first run, holds the player still and zeroes the arrival wait, then writes the key that
 * makes later starts return at once.
 */
#include "game/venue/CelebrityFirstTime.h"

#include "game/player/PlayerController.h"
#include "game/venue/CelebrityAIController.h"
#include "platform/prefs/PlayerPrefs.h"

void CelebrityFirstTime::Start() {
    if (engine::PlayerPrefs::HasKey(keyString)) return;
    if (PlayerController* player = PlayerController::instance.get()) player->DisableMove();
    if (CelebrityAIController* arrivals = CelebrityAIController::instance.get())
        arrivals->currentWaitingTime = 0.0f;
    engine::PlayerPrefs::SetInt(keyString, 1);
}
