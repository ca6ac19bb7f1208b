#include "game/venue/ServicePointTypes.h"

#include "game/player/ItemReceiver.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CoffeeChairController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/PhotoboothsCabineController.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/RestroomController.h"
#include "game/venue/TransitionsStateAIController.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"

using engine::TypeRegistry;

void RegisterServicePointTypes() {
    TypeRegistry::Component<PhotoboothsController>("PhotoboothsController")
        .Field("purchased", &PhotoboothsController::purchased)
        .Field("managerAI", &PhotoboothsController::managerAI)
        .Field("clientSeatingPositions", &PhotoboothsController::clientSeatingPositions)
        .Field("boughtPositions", &PhotoboothsController::boughtPositions)
        .Field("clientCleanedPositions", &PhotoboothsController::clientCleanedPositions)
        .Field("needClean", &PhotoboothsController::needClean)
        .Field("itemReceiver", &PhotoboothsController::itemReceiver)
        .Field("OnPurchased", &PhotoboothsController::OnPurchased)
        .Field("OnAddManagerAI", &PhotoboothsController::OnAddManagerAI)
        .Field("OnManagerAIStartWork", &PhotoboothsController::OnManagerAIStartWork)
        .Method("_UpdateCabinesStatuses", &PhotoboothsController::_UpdateCabinesStatuses)
        .Method("_AddCabine", &PhotoboothsController::_AddCabine)
        .Method("PlayerPurchase", &PhotoboothsController::PlayerPurchase)
        .Method("AddManagerAI", &PhotoboothsController::AddManagerAI);
    TypeRegistry::Component<CoffeeController>("CoffeeController").Base<PhotoboothsController>("PhotoboothsController");

    TypeRegistry::Component<RestroomController>("RestroomController")
        .Field("purchased", &RestroomController::purchased)
        .Field("managerAI", &RestroomController::managerAI)
        .Field("clientSeatingPositions", &RestroomController::clientSeatingPositions)
        .Field("OnPurchased", &RestroomController::OnPurchased)
        .Field("OnAddManagerAI", &RestroomController::OnAddManagerAI)
        .Field("OnManagerAIStartWork", &RestroomController::OnManagerAIStartWork)
        .Method("PlayerPurchase", &RestroomController::PlayerPurchase)
        .Method("AddManagerAI", &RestroomController::AddManagerAI);

    TypeRegistry::Component<PhotoboothsCabineController>("PhotoboothsCabineController")
        .Field("delayTime", &PhotoboothsCabineController::delayTime)
        .Field("animatorKeyClient", &PhotoboothsCabineController::animatorKeyClient)
        .Field("animatorKey", &PhotoboothsCabineController::animatorKey)
        .Field("animator", &PhotoboothsCabineController::animator)
        .Field("StartWork", &PhotoboothsCabineController::StartWork)
        .Field("EndWork", &PhotoboothsCabineController::EndWork);
    TypeRegistry::Component<CoffeeChairController>("CoffeeChairController")
        .Field("delayTime", &CoffeeChairController::delayTime)
        .Field("animatorKey", &CoffeeChairController::animatorKey)
        .Field("animator", &CoffeeChairController::animator)
        .Field("StartWork", &CoffeeChairController::StartWork)
        .Field("EndWork", &CoffeeChairController::EndWork);
    TypeRegistry::Component<RestroomCabineController>("RestroomCabineController")
        .Field("delay", &RestroomCabineController::delay);

    TypeRegistry::Component<BarFreeAreaController>("BarFreeAreaController")
        .Field("clientsMaxCount", &BarFreeAreaController::clientsMaxCount)
        .Field("delayToCheckTransition", &BarFreeAreaController::delayToCheckTransition)
        .Field("OnCheckReady", &BarFreeAreaController::OnCheckReady);

    using T = TransitionsStateAIController;
    TypeRegistry::Component<T>("TransitionsStateAIController")
        .Method("ClientReceivesTicketAndGoToBar", &T::ClientReceivesTicketAndGoToBar)
        .Method("ClientReceiveTicketsAndGoToCinemaHall", &T::ClientReceiveTicketsAndGoToCinemaHall)
        .Method("ClientGoToBarFreeArea", &T::ClientGoToBarFreeArea)
        .Method("ClientFromBarFreeAreaGoToCinemaHall", &T::ClientFromBarFreeAreaGoToCinemaHall)
        .Method("ClientFromCinemaHallGoToRestroomQueue", &T::ClientFromCinemaHallGoToRestroomQueue)
        .Method("ClientFromQueueToRestroom", &T::ClientFromQueueToRestroom)
        .Method("ClientFromQueueToPhotobooths", &T::ClientFromQueueToPhotobooths)
        .Method("ClientFromQueueToCoffeeTable", &T::ClientFromQueueToCoffeeTable)
        .Method("OutdoorTicketsToPopcorn", &T::OutdoorTicketsToPopcorn)
        .Method("OutdoorWithoutPopcornGoToCinemaHall", &T::OutdoorWithoutPopcornGoToCinemaHall)
        .Method("OutdoorCinemaHallConcreteGoToCinemaHall", &T::OutdoorCinemaHallConcreteGoToCinemaHall)
        .Method("OutdoorReceivePopcornAndGoToCinemaHall", &T::OutdoorReceivePopcornAndGoToCinemaHall)
        .Method("ClientToExitAfterCelebrity", &T::ClientToExitAfterCelebrity)
        .Method("CheckingCoffeeInMachine", &T::CheckingCoffeeInMachine)
        .Method("BarReadyCheck", &T::BarReadyCheck)
        .Method("CinemaHallReadyCheck", &T::CinemaHallReadyCheck)
        .Method("OutdoorTicketsToPopcornCheck", &T::OutdoorTicketsToPopcornCheck)
        .Method("OutdoorCinemaHallReadyCheck", &T::OutdoorCinemaHallReadyCheck)
        .Method("OutdoorCinemaHallConcreteReadyCheck", &T::OutdoorCinemaHallConcreteReadyCheck)
        .Method("OutdoorReceivePopcornAndGoToCinemaHallCheck", &T::OutdoorReceivePopcornAndGoToCinemaHallCheck)
        .Method("CelebrityIsSitsCheck", &T::CelebrityIsSitsCheck);
}
