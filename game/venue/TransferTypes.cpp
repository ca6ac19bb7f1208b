/*
 * Makes the transfer and busy reason types known to the type registry under the names level data
 * uses. The enums come first, then the asset and component that hold such values, then the
 * celebrity types. The bars' slow-down has its own function because it has to wait for the
 * counter's registration, which happens later than the rest.
 */
#include "game/venue/TransferTypes.h"

#include "game/player/ItemReceiver.h"
#include "game/ui/BusyUI.h"
#include "game/venue/BarsDelayManagerController.h"
#include "game/venue/BusyTypes.h"
#include "game/venue/CelebrityTypes.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueueTransferType.h"
#include "game/venue/TransferType.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

// Classes of other parts in the least form the strategies call. Their own registrations, once
// they exist, must run first (the first registration of a name stays).
void RegisterNeighbours() {
    // The venue registration calls this too, earlier on; the repeat matters when
    // RegisterTransferTypes is run by itself.
    RegisterCelebrityTypes();
}

} // namespace

void RegisterTransferTypes() {
    // The numbers are written by hand and must match the TransferType enumerators: ToCoffeeTable
    // is 7 in both places. A new enumerator needs a row here before data can name it.
    TypeRegistry::Enum<TransferType>("TransferType", {{"None", 0},
                                                      {"ToBar", 1},
                                                      {"ToBar_Outdoor", 2},
                                                      {"ToCinemaHall", 3},
                                                      {"ToCinemaHall_Outdoor", 4},
                                                      {"FromCelebrityToExit", 5},
                                                      {"ToPhotobooth", 6},
                                                      {"ToCoffeeTable", 7}});
    // None is 6, not 0. A reason left at zero therefore reads as BarBusy, so code that means no
    // reason has to pass None explicitly.
    TypeRegistry::Enum<BusyTypes>("BusyTypes", {{"BarBusy", 0},
                                                {"CinemaHallNotReady", 1},
                                                {"CinemaHallBusy", 2},
                                                {"CelebrityNotArrived", 3},
                                                {"CelebrityWait", 4},
                                                {"CinemaHallNotCleaned", 5},
                                                {"None", 6}});
    TypeRegistry::Asset<QueueTransferType>("QueueTransferType")
        .Field("transferType", &QueueTransferType::transferType);

    // The quoted names are the keys level data uses, separate from the C++ members. Renaming a
    // member leaves the data valid; changing a string does not.
    TypeRegistry::Component<BusyUI>("BusyUI")
        .Field("curBusyType", &BusyUI::curBusyType)
        .Field("busyObjects", &BusyUI::busyObjects)
        .Field("busyTypes", &BusyUI::busyTypes)
        .Method("SetupBusyViewUI", &BusyUI::SetupBusyViewUI);

    RegisterNeighbours();
}

// Both methods are handlers for a counter starting and stopping work, so RegisterVenueTypes calls
// this after its QueueController block.
void RegisterBarsDelayTypes() {
    TypeRegistry::Component<BarsDelayManagerController>("BarsDelayManagerController")
        .Field("barControllers", &BarsDelayManagerController::barControllers)
        .Field("deceleration", &BarsDelayManagerController::deceleration)
        .Method("PlayerStartedWorking", &BarsDelayManagerController::PlayerStartedWorking)
        .Method("PlayerStoppedWorking", &BarsDelayManagerController::PlayerStoppedWorking);
}
