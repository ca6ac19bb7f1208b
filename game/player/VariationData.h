#pragma once
// The figures of one screen variation of a building zone's upgrade stage: its card icon, the cash
// bonus shown, the stars granted when it is chosen and, for the premium screen, its gems price
// (film tickets pay that times their exchange rate).

#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

class VariationData : public engine::Asset {
public:
    std::string icon;          // sprite of the card
    int32_t cashBonus = 0;     // shown as "+" and the number
    int32_t starBonus = 0;     // stars granted on choice, shown as "x" and the number
    int32_t crystalsPrice = 0; // gems price of the premium screen
};
