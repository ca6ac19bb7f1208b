#include "game/GameTypes.h"

#include "game/state/AnalyticsRegistration.h"
#include "game/state/EconomyTypes.h"
#include "game/state/StateTypes.h"
#include "game/state/TaskTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/ui/ScreensTypes.h"
#include "tools/debug/DebugTypes.h"

void RegisterGameTypes() {
    // Enums and assets first: components' fields refer to them.
    RegisterEconomyTypes();
    RegisterAnalyticsTypes();
    RegisterTaskTypes();
    RegisterStateTypes();
    RegisterPlayerTypes();
    RegisterScreensTypes();
    RegisterDebugTypes();
}
