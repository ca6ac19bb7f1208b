#pragma once
// A visitor's mood (rebuilt cinemas). Paying places scale their reward by it.

#include <cstdint>

enum class Emotions : int32_t {
    none = 0,
    happy = 1,
    upset = 2,
    angry = 3,
    goToExit = 4,
};
