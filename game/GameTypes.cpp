#include "game/GameTypes.h"

#include "game/state/AnalyticsRegistration.h"
#include "game/state/EconomyTypes.h"
#include "game/state/StateTypes.h"
#include "game/state/TaskTypes.h"
#include "game/player/CarryTypes.h"
#include "game/player/CashTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/ui/ScreensTypes.h"
#include "game/venue/VenueTypes.h"
#include "tools/debug/DebugTypes.h"

void RegisterGameTypes() {
    // Enums and assets first: components' fields refer to them.
    RegisterEconomyTypes();
    RegisterAnalyticsTypes();
    RegisterTaskTypes();
    RegisterStateTypes();
    RegisterCashTypes();
    RegisterPlayerTypes();
    RegisterVenueTypes();
    RegisterScreensTypes();
    RegisterDebugTypes();
    // Last: its least forms of other subsystems' classes give way to their real registrations.
    RegisterCarryTypes();
}
