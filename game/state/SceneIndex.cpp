/*
 * Maps the active level's exact name to a zero-based cinema index and to a cash type; other names
 * fall back to -1 and greenCash.
 */
#include "game/state/SceneIndex.h"

#include "platform/level/SceneManager.h"

int SceneIndex::GetCinemaIndex() {
    const std::string name = engine::SceneManager::GetActiveScene().name;
    if (name == "Level_1") return 0;
    if (name == "Level_2") return 1;
    return -1;
}

CurrencyType SceneIndex::GetSceneCurrencyType() {
    return engine::SceneManager::GetActiveScene().name == "Level_2" ? CurrencyType::blueCash
                                                                    : CurrencyType::greenCash;
}
