#pragma once
// One page of the celebrity catalogue: its cards, in order, and what finishing it pays.

#include "game/state/CurrencyType.h"
#include "game/venue/CelebrityData.h"
#include "platform/core/GameObject.h"

#include <cstdint>
#include <vector>

class CelebrityUI;

// One reward of a finished page. Cash currencies pay the reference price × cashMultiplier.
struct Reward {
    CurrencyType type = CurrencyType::greenCash;
    int32_t amount = 0;
    int32_t cashMultiplier = 1;
};

struct CelebritiesPage {
    bool isFinished = false;    // every card open; computed by the catalogue's refresh
    bool isRewardTaken = false; // saved
    std::vector<engine::Ref<CelebrityData>> celebrities;
    std::vector<engine::Ref<CelebrityUI>> celebritiesUI; // created by the catalogue
    engine::Ref<engine::GameObject> grid;                // the cards' container
    std::vector<Reward> rewards;
};
