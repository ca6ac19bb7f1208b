#pragma once
// Questions about the first two cinemas, by the active level's name.

#include "game/state/CurrencyType.h"

class SceneIndex {
public:
    // 0 for "Level_1", 1 for "Level_2", else -1.
    static int GetCinemaIndex();
    // greenCash for "Level_1", blueCash for "Level_2", else greenCash.
    static CurrencyType GetSceneCurrencyType();
};
