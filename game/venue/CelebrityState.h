#pragma once
// The celebrity character's four states. Compared as numbers, so the values never change.

#include <cstdint>

enum class CelebrityState : int32_t { Idle = 0, WalkToRoom = 1, Sits = 2, WalkToExit = 3 };
