#include "game/venue/TransferTypes.h"

#include "platform/level/TypeRegistry.h"

void RegisterTransferTypes() {}
