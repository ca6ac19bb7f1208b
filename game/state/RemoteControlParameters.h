#pragma once
// Remotely tuned cinema priorities and gem pack amounts. The remote-configuration applier
// overrides the public fields under "<asset name>_<field name>" (RemoteScriptableObjectsController).

#include "platform/level/Asset.h"

#include <cstdint>
#include <vector>

class RemoteControlParameters : public engine::Asset {
public:
    // Element i: opening priority of the i-th cinema (missing elements count as 0, never opened by
    // priority). The cinema list overwrites element 0 so the first cinema always ranks first.
    std::vector<int32_t> LevelsPriority;
    // When not empty, element i replaces the gem amount of the i-th gem pack.
    std::vector<int32_t> GemsPrices;
};
