#pragma once
// A remotely tunable celebrity interval. Nothing reads it: the celebrity controller keeps its own
// arrival times.

#include "platform/level/Asset.h"

class CelebrityTimeArrive : public engine::Asset {
public:
    float CelebritySpawnInterval = 90.0f;
};
