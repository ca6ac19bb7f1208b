/*
 * Hands each subsystem's types to the engine by calling its registration function in turn, and
 * keeps no state of its own. The order of the calls is the only logic: the economy's go first and
 * the carry ones last, so a new subsystem's call belongs between them.
 */
#include "game/GameTypes.h"

#include "game/events/EventsTypes.h"
#include "game/player/BuildTypes.h"
#include "game/player/CarryTypes.h"
#include "game/player/CashTypes.h"
#include "game/player/PlayerTypes.h"
#include "game/state/AnalyticsRegistration.h"
#include "game/state/EconomyTypes.h"
#include "game/state/IncomeTypes.h"
#include "game/state/MapTypes.h"
#include "game/state/OnboardingTypes.h"
#include "game/state/StateTypes.h"
#include "game/state/TaskTypes.h"
#include "game/ui/HudTypes.h"
#include "game/ui/LocaleTypes.h"
#include "game/ui/NotificationTypes.h"
#include "game/ui/PaymentTypes.h"
#include "game/ui/ScreensTypes.h"
#include "game/venue/CelebrityTypes.h"
#include "game/venue/ShowTypes.h"
#include "game/venue/TransferTypes.h"
#include "game/venue/VenueTypes.h"
#include "tools/debug/DebugTypes.h"
#include "tools/editor/EditorTypes.h"

void RegisterGameTypes() {
    // Enums and assets first: components' fields refer to them.
    RegisterEconomyTypes();
    // These calls pass nothing to each other, so a dependency between two subsystems shows only in
    // their order. Before moving one, look at which types its fields name.
    RegisterAnalyticsTypes();
    RegisterTaskTypes();
    RegisterCelebrityTypes();
    RegisterStateTypes();
    RegisterOnboardingTypes();
    RegisterCashTypes();
    RegisterLocaleTypes();
    RegisterNotificationTypes();
    RegisterHudTypes();
    RegisterPlayerTypes();
    RegisterBuildTypes();
    RegisterVenueTypes();
    RegisterShowTypes();
    RegisterTransferTypes();
    RegisterEventsTypes();
    RegisterScreensTypes();
    RegisterIncomeTypes();
    RegisterMapTypes();
    RegisterPaymentTypes();
    RegisterDebugTypes();
    RegisterEditorTypes();
    // Last: its least forms of other subsystems' classes give way to their real registrations.
    RegisterCarryTypes();
}
