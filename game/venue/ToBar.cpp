/*
 * Decides whether a queue's next visitor may move on to the bars, and then sends them. Both entry
 * points ask BoughtBars first: a group means the bars handle the request, null passes the whole
 * request to the hall strategy. The check only reports readiness to the queue, while the transfer
 * tests for room itself and does not rely on an earlier check.
 */
#include "game/venue/ToBar.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/TransferSteps.h"

namespace {
constexpr const char* kCheck = "IsTransferClientPossible";
constexpr const char* kTransfer = "TransferClient";

// Folds an absent group and a group with nothing bought into null, so callers need a single test.
const QueuesManager* BoughtBars() {
    const QueuesManager* bars = BarQueueManager::instance.get();
    return bars && bars->CheckPurchasedAnyQueues() ? bars : nullptr;
}
} // namespace

ToCinemaHall& ToBar::toCinemaHall() {
    if (!toCinemaHall_) toCinemaHall_ = std::make_unique<ToCinemaHall>();
    return *toCinemaHall_;
}

void ToBar::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    const QueuesManager* bars = BoughtBars();
    if (!bars) {
        ShowDebug(kCheck, "Check ToCinemaHall.IsTransferClientPossible", true);
        toCinemaHall().IsTransferClientPossible(queueController, debug);
        return;
    }
    const bool free = bars->CheckFreeSlotInQueues();
    ShowDebug(kCheck,
              free ? "BarReadyCheck: queueController.NextAreaIsReady = true"
                   : "BarReadyCheck: CheckFreeSlotInQueues = false",
              free);
    queueController.SetNextAreaReady(free, BusyTypes::BarBusy);
}

void ToBar::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    const QueuesManager* bars = BoughtBars();
    if (!bars) {
        ShowDebug(kTransfer, "Check ToCinemaHall.TransferClient", true);
        toCinemaHall().TransferClient(queueController, debug);
        return;
    }
    if (!bars->CheckFreeSlotInQueues()) {
        ShowDebug(kTransfer, "BarReadyCheck: CheckFreeSlotInQueues = false", false);
        return;
    }
    // Serving comes after the room test, so full bars leave the queue untouched. It can yield no
    // client, and then there is no state to set.
    ClientAIController* client = TransferSteps::Serve(queueController);
    if (!client) return;
    client->SetClientState(ClientState::WalkToBar);
    ShowDebug(kTransfer, "ClientState.WalkToBar", true);
}
