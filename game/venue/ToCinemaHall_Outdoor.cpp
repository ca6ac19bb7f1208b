/*
 * Moves visitors from an outdoor counter into halls, in one of two modes picked by the counter's
 * IsConcreteCinemaHall flag. With the flag set, both methods search the counter's own hall list
 * and the registry is not consulted; without it they ask the outdoor registry. The check publishes
 * readiness, and the transfer repeats the seat test before serving, since serving takes the
 * visitor out of the line.
 */
#include "game/venue/ToCinemaHall_Outdoor.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/TransferSteps.h"

namespace {
constexpr const char* kCheck = "IsTransferClientPossible";
constexpr const char* kTransfer = "TransferClient";

// Goes through the list in order and skips null entries, so a list of null, full, free, free
// yields the third entry. The null result covers both an empty list and a full one.
CinemaHallController* FirstListedHallWithFreeSeat(const QueueController& queueController) {
    for (const auto& hall : queueController.InteractionCinemaHalls())
        if (hall && hall->CheckFreeSeats()) return hall.get();
    return nullptr;
}
} // namespace

void ToCinemaHall_Outdoor::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    // This mode has no cleaning test: a listed hall counts as soon as it has a free seat, and the
    // reason CinemaHallNotCleaned cannot come from here.
    if (queueController.IsConcreteCinemaHall) {
        const bool free = FirstListedHallWithFreeSeat(queueController) != nullptr;
        ShowDebug(kCheck,
                  free ? "CinemaHallReadyCheck: queueController.NextAreaIsReady = true"
                       : "CinemaHallReadyCheck: queueController.NextAreaIsReady = false",
                  free);
        queueController.SetNextAreaReady(free, free ? BusyTypes::BarBusy : BusyTypes::CinemaHallBusy);
        return;
    }
    const OutdoorCinemaHallsManager* halls = OutdoorCinemaHallsManager::instance.get();
    if (!halls || !halls->CheckCleanedCinemaHall()) {
        ShowDebug(kCheck, "CinemaHallReadyCheck: CheckCleanedCinemaHall = false", false);
        queueController.SetNextAreaReady(false, BusyTypes::CinemaHallNotCleaned);
        return;
    }
    const bool free = halls->CheckFreeSeatsInCinemaHall();
    ShowDebug(kCheck,
              free ? "CinemaHallReadyCheck: queueController.NextAreaIsReady = true"
                   : "CinemaHallReadyCheck: queueController.NextAreaIsReady = false",
              free);
    queueController.SetNextAreaReady(free, free ? BusyTypes::BarBusy : BusyTypes::CinemaHallBusy);
}

void ToCinemaHall_Outdoor::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    if (queueController.IsConcreteCinemaHall) {
        // An empty list also withdraws the counter's readiness, while a list of full halls leaves
        // the readiness as it was.
        if (queueController.InteractionCinemaHalls().empty()) {
            ShowDebug(kTransfer, "queueController.InteractionCinemaHalls.Length == 0", false);
            queueController.SetNextAreaReady(false, BusyTypes::CinemaHallBusy);
            return;
        }
        CinemaHallController* hall = FirstListedHallWithFreeSeat(queueController);
        if (!hall) {
            ShowDebug(kTransfer, "Cinema Halls is Full", false);
            return;
        }
        ClientAIController* client = TransferSteps::ServeLogged(*this, queueController);
        if (!client) return;
        // The seat is asked for after serving because the hall needs the visitor to assign it. It
        // may still be null, and then the visitor is not added to the hall.
        engine::Transform* seat = hall->GetFreeSeatPosition(client);
        if (seat) hall->AddClients(client);
        // The null last argument means no product is handed over, unlike the registry path below,
        // which passes the counter.
        TransferSteps::SeatOrSendOut(*this, *client, seat, nullptr);
        return;
    }
    TransferSteps::SeatFromHalls(*this, queueController, OutdoorCinemaHallsManager::instance.get());
}
