#include "game/ui/PaymentTypes.h"

#include "platform/level/TypeRegistry.h"

void RegisterPaymentTypes() {}
