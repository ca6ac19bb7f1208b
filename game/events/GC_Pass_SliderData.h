#pragma once
// What a season-pass bar shows: two icons, a value, its maximum and the number beside the bar.

#include <cstdint>
#include <string>

struct GC_Pass_SliderData {
    std::string firstSprite;
    std::string secondSprite;
    int32_t currentProgress = 0;
    int32_t maxProgress = 0;
    int32_t secondProgress = 0;
    bool isLastValue = false; // carried, not read by the bar
};
