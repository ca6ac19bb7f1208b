#pragma once
// The figures of one premier variation of a building zone's upgrade stage: its card icon, the
// posters bonus shown and, for the paid variation, its gems price.

#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

class PremierVariationData : public engine::Asset {
public:
    std::string icon;         // sprite of the card
    int32_t postersBonus = 0; // shown as "+" and the number
    int32_t gemsPrice = 0;    // price of the paid premier variation
};
