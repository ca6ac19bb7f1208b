#pragma once
// The collectibles events. The value's name, not its number, goes into every key and analytics
// name of an event, so names never change.

#include <cstdint>
#include <string>

enum class GC_EventNames : int32_t { None = 0, PopcornFights = 1, AlienAttack = 2, SkatingKids = 3 };

// The value's name ("AlienAttack"); a number outside the table gives its decimal text.
inline std::string ToString(GC_EventNames name) {
    switch (name) {
    case GC_EventNames::None:
        return "None";
    case GC_EventNames::PopcornFights:
        return "PopcornFights";
    case GC_EventNames::AlienAttack:
        return "AlienAttack";
    case GC_EventNames::SkatingKids:
        return "SkatingKids";
    }
    return std::to_string(static_cast<int32_t>(name));
}
