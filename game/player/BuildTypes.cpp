#include "game/player/BuildTypes.h"

#include "platform/level/TypeRegistry.h"

void RegisterBuildTypes() {}
