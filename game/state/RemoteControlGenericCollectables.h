#pragma once
// Remote switches of the collectibles event.

#include "platform/level/Asset.h"

class RemoteControlGenericCollectables : public engine::Asset {
public:
    // On: the event runs whatever its calendar (seven days from a stored forced start).
    bool IsForceEnableEvent = false;
    // Multiplies the runaway target's speed before its cap.
    float SpeedMultiplier = 1.0f;
};
