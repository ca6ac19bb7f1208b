#include "game/ui/LocaleTypes.h"

#include "platform/level/TypeRegistry.h"

void RegisterLocaleTypes() {}
