/*
 * Sends the head visitor of a counter to the coffee tables, while the readiness check leaves the
 * counter's status alone. Table room is tested before Serve because a served visitor has already
 * left the line and could not wait there any more.
 */
#include "game/venue/ToCoffeeTable.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/QueueController.h"
#include "game/venue/TransferSteps.h"

void ToCoffeeTable::IsTransferClientPossible(QueueController&, bool debug) {
    debugMode = debug;
}

void ToCoffeeTable::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    CoffeeController* tables = CoffeeController::instance.get();
    if (!tables || !tables->CheckFreeSeats()) {
        ShowDebug("TransferClient", "Coffee Table is Full", false);
        return;
    }
    ClientAIController* client = TransferSteps::Serve(queueController);
    if (!client) return;
    // No particular table is picked here; the new state alone sends the visitor on.
    client->SetClientState(ClientState::WalkToCoffeeTable);
    TransferSteps::CarryProduct(*client, queueController);
    ShowDebug("TransferClient", "Client is walking to Coffee Table", true);
}
