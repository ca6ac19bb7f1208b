#include "game/venue/ShowTypes.h"

#include "platform/level/TypeRegistry.h"

void RegisterShowTypes() {}
