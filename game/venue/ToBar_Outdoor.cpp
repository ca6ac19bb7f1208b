/*
 * Sends visitors of an outdoor queue to the bars while one is bought, and otherwise to the halls.
 * Flags on the queue choose who answers: IsConcreteQueue means its listed bars and
 * IsConcreteCinemaHall its listed halls, while without them the outdoor managers are asked.
 * BarBought makes the first decision for both the check and the transfer, so the two agree on the
 * destination as long as purchases don't change in between. Without a bar, the check looks for
 * seats itself, whereas the transfer is left to the hall strategy.
 */
#include "game/venue/ToBar_Outdoor.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/TransferSteps.h"

namespace {
constexpr const char* kCheck = "IsTransferClientPossible";
constexpr const char* kTransfer = "TransferClient";

// Empty entries are skipped, and an empty list counts as nothing bought.
bool AnyListedBarBought(const QueueController& queueController) {
    for (const auto& bar : queueController.InteractionQueueControllers())
        if (bar && bar->Purchased()) return true;
    return false;
}

// Goes in list order and passes over bars that are unbought or full: with the first bar full and
// the second bought and open, the second is returned. The callers here only test the result for
// null.
QueueController* FirstListedBarWithFreeSlot(const QueueController& queueController) {
    for (const auto& bar : queueController.InteractionQueueControllers())
        if (bar && bar->Purchased() && bar->CheckFreeSlotInQueue()) return bar.get();
    return nullptr;
}

// With IsConcreteQueue the outdoor group is not consulted, even when no listed bar is bought.
// Without it, a true result also proves that the group's instance exists, which both callers rely
// on.
bool BarBought(const QueueController& queueController) {
    if (queueController.IsConcreteQueue) return AnyListedBarBought(queueController);
    const QueuesManager* bars = OutdoorBarQueueManager::instance.get();
    return bars && bars->CheckPurchasedAnyQueues();
}

bool AnyListedHallWithFreeSeat(const QueueController& queueController) {
    for (const auto& hall : queueController.InteractionCinemaHalls())
        if (hall && hall->CheckFreeSeats()) return true;
    return false;
}
} // namespace

ToCinemaHall_Outdoor& ToBar_Outdoor::toCinemaHall_Outdoor() {
    if (!toCinemaHall_Outdoor_) toCinemaHall_Outdoor_ = std::make_unique<ToCinemaHall_Outdoor>();
    return *toCinemaHall_Outdoor_;
}

void ToBar_Outdoor::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    if (BarBought(queueController)) {
        if (queueController.IsConcreteQueue) {
            const bool free = FirstListedBarWithFreeSlot(queueController) != nullptr;
            ShowDebug(kCheck,
                      free ? "IsConcreteQueue BarReadyCheck: true" : "IsConcreteQueue BarReadyCheck 2: false",
                      free);
            queueController.SetNextAreaReady(free, free ? BusyTypes::None : BusyTypes::BarBusy);
            return;
        }
        // The instance is used without a null test because BarBought has just returned true by way
        // of the group.
        const bool free = OutdoorBarQueueManager::instance->CheckFreeSlotInQueues();
        ShowDebug(kCheck, free ? "BarReadyCheck 2: true" : "BarReadyCheck: false", free);
        queueController.SetNextAreaReady(free, BusyTypes::BarBusy);
        return;
    }
    // Reached only with no bar bought, so from here on free means a seat in a hall, not a slot at
    // a bar.
    bool free = false;
    if (queueController.IsConcreteCinemaHall) {
        free = AnyListedHallWithFreeSeat(queueController);
    } else {
        const OutdoorCinemaHallsManager* halls = OutdoorCinemaHallsManager::instance.get();
        // A level without the halls manager counts as having no free seat.
        free = halls && halls->CheckFreeSeatsInCinemaHall();
    }
    ShowDebug(kCheck,
              free ? "CinemaHallReadyCheck: queueController.NextAreaIsReady = true"
                   : "CinemaHallReadyCheck: queueController.NextAreaIsReady = false",
              free);
    queueController.SetNextAreaReady(free, free ? BusyTypes::None : BusyTypes::CinemaHallBusy);
}

void ToBar_Outdoor::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    if (!BarBought(queueController)) {
        ShowDebug(kTransfer, "Check ToCinemaHall.TransferClient", true);
        toCinemaHall_Outdoor().TransferClient(queueController, debug);
        return;
    }
    // This must branch on the same flag as BarBought. Asking the group while IsConcreteQueue is
    // set would use an instance that nobody has tested for null.
    const bool room = queueController.IsConcreteQueue
                          ? FirstListedBarWithFreeSlot(queueController) != nullptr
                          : OutdoorBarQueueManager::instance->CheckFreeSlotInQueues();
    if (!room) {
        ShowDebug(kTransfer, "BarReadyCheck: CheckFreeSlotInQueues = false", false);
        return;
    }
    // Serves only once room is known, so a refusal leaves the visitor in the queue. The bar found
    // by the room test is not handed over; the client receives just the new state.
    ClientAIController* client = TransferSteps::Serve(queueController);
    if (!client) return;
    client->SetClientState(ClientState::ToBar_Outdoor);
    ShowDebug(kTransfer, "ClientState.WalkToBar", true);
}
