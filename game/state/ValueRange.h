#pragma once
// Range checks for numbers read from the store or from level data before they feed arithmetic:
// an out-of-range value is clamped with one warning that names where it came from.

#include <cstdint>
#include <string>

// `value` clamped to [lo, hi] (lo <= hi). When it had to move, the warning
// "<what> is out of range (<value>); <clamped> used".
int32_t ClampToRange(const std::string& what, int32_t value, int32_t lo, int32_t hi);
