#include "game/venue/ToCinemaHall.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/QueueController.h"
#include "game/venue/TransferSteps.h"

namespace {
constexpr const char* kCheck = "IsTransferClientPossible";
constexpr const char* kTransfer = "TransferClient";
} // namespace

void ToCinemaHall::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    const CinemaHallsManager* halls = CinemaHallsManager::instance.get();
    if (!halls || !halls->CheckCleanedCinemaHall()) {
        ShowDebug(kCheck, "CinemaHallReadyCheck: CheckCleanedCinemaHall = false", false);
        queueController.SetNextAreaReady(false, BusyTypes::CinemaHallNotCleaned);
        return;
    }
    if (halls->CheckFreeSeatsInCinemaHall()) {
        ShowDebug(kCheck, "CinemaHallReadyCheck: queueController.NextAreaIsReady = true", true);
        queueController.SetNextAreaReady(true, BusyTypes::BarBusy);
    } else {
        ShowDebug(kCheck, "CinemaHallReadyCheck: queueController.NextAreaIsReady = false", false);
        queueController.SetNextAreaReady(false, BusyTypes::CinemaHallBusy);
    }
}

void ToCinemaHall::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    CinemaHallsManager* halls = CinemaHallsManager::instance.get();
    if (!halls || !halls->CheckFreeSeatsInCinemaHall()) {
        ShowDebug(kTransfer, "Cinema Halls is Full", false);
        return;
    }
    ClientAIController* client = TransferSteps::Serve(queueController);
    if (!client) {
        ShowDebug(kTransfer, "curClient == null", false);
        return;
    }
    TransferSteps::SeatOrSendOut(*this, *client, halls->GetFreeSeatPosition(client), &queueController);
}
