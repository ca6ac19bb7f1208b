#pragma once
// The kind of a hall's screen: which glasses its upgraded shows need, or champagne on the VIP
// screen. Values are stored in level data as names and compared as numbers.

#include <cstdint>

enum class ScreenType : int32_t { romantic = 0, horror = 1, action = 2, vip = 3 };
