/*
 * Answers for a counter that feeds the indoor halls whether its head visitor may move on, then
 * moves it. The check writes its verdict and a busy reason into the counter. The transfer does not
 * read that verdict back: SeatFromHalls tests the seats again before it serves anyone.
 */
#include "game/venue/ToCinemaHall.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/TransferSteps.h"

namespace {
constexpr const char* kCheck = "IsTransferClientPossible";
} // namespace

void ToCinemaHall::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    const CinemaHallsManager* halls = CinemaHallsManager::instance.get();
    // Cleaning is tested ahead of seats, so a venue with no cleaned hall reports
    // CinemaHallNotCleaned even when it has no free seat either.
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
    TransferSteps::SeatFromHalls(*this, queueController, CinemaHallsManager::instance.get());
}
