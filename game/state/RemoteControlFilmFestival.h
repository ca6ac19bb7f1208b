#pragma once
// Remote switch of the film festival.

#include "platform/level/Asset.h"

class RemoteControlFilmFestival : public engine::Asset {
public:
    // On: the festival runs whatever its dates, and its task-number gate is skipped.
    bool IsForceEnableEvent = false;
};
