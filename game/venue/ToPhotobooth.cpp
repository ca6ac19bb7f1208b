/*
 * Reports the counter ready whatever the cabins hold, and leaves the real test to the transfer. A
 * full set of cabins is therefore noticed when the service ends, and the visitor is then left in
 * the line because Serve has not run.
 */
#include "game/venue/ToPhotobooth.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/QueueController.h"
#include "game/venue/TransferSteps.h"

void ToPhotobooth::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    ShowDebug("IsTransferClientPossible", "TRUE", true);
    queueController.SetNextAreaReady(true, BusyTypes::None);
}

void ToPhotobooth::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    PhotoboothsController* booths = PhotoboothsController::instance.get();
    // Must stay ahead of Serve, which takes the visitor out of the queue.
    if (!booths || !booths->CheckFreeSeats()) {
        ShowDebug("TransferClient", "Photobooths is Full", false);
        return;
    }
    ClientAIController* client = TransferSteps::Serve(queueController);
    if (!client) return;
    client->SetClientState(ClientState::WalkToPhotobooths);
    ShowDebug("TransferClient", "Client is walking to Photobooths", true);
}
