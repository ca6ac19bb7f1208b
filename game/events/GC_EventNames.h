#pragma once
// The collectibles events. The value's name, not its number, goes into every key and analytics
// name of an event, so names never change.

#include <cstdint>

enum class GC_EventNames : int32_t { None = 0, PopcornFights = 1, AlienAttack = 2, SkatingKids = 3 };
