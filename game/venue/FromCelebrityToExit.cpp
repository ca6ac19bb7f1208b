/*
 * Checks whether the signing queue's head fan can be served, and sends a served fan to the
 * celebrity exit. Both calls store the debug flag before anything else, because ShowDebug reads
 * it. The check only publishes readiness to the queue; the transfer does the serving and gives the
 * fan its new destination and state.
 */
#include "game/venue/FromCelebrityToExit.h"

#include "game/venue/BusyTypes.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/QueueController.h"
#include "game/venue/TransferSteps.h"
#include "platform/core/GameObject.h"

namespace {
constexpr const char* kCheck = "IsTransferClientPossible";
constexpr const char* kTransfer = "TransferClient";
} // namespace

void FromCelebrityToExit::IsTransferClientPossible(QueueController& queueController, bool debug) {
    debugMode = debug;
    // Stays false on each refusal; only the branch that finds a CelebrityAI can raise it. The
    // number in each message tells which test decided.
    bool ready = false;
    const CelebrityAIController* controller = CelebrityAIController::instance.get();
    if (!queueController.IsFirstClientReady()) {
        ShowDebug(kCheck, "1 IsFirstClientReady: false", false);
    } else if (!controller) {
        ShowDebug(kCheck, "2 CelebrityAIController.instance == null", false);
    } else if (!controller->celebrityCurrent) {
        ShowDebug(kCheck, "3 CelebrityAIController.instance.celebrityCurrent == null", false);
    } else if (const auto* celebrity = controller->celebrityCurrent->GetComponent<CelebrityAI>()) {
        ready = celebrity->curCelebrityState == CelebrityState::Sits;
        ShowDebug(kCheck, ready ? "4 CelebrityState.Sits = true" : "5 CelebrityState.Sits = false", ready);
    } else {
        ShowDebug(kCheck, "6 false", false);
    }
    // Reached on every path, so a readiness from an earlier frame is withdrawn once the celebrity
    // no longer sits.
    queueController.SetNextAreaReady(ready, BusyTypes::CelebrityWait);
}

void FromCelebrityToExit::TransferClient(QueueController& queueController, bool debug) {
    debugMode = debug;
    const CelebrityAIController* controller = CelebrityAIController::instance.get();
    // Tested before serving, so no fan is served without an exit position to walk to.
    if (!controller) {
        ShowDebug(kTransfer, "2 CelebrityAIController.instance == null", false);
        return;
    }
    ClientAIController* client = TransferSteps::Serve(queueController);
    if (!client) {
        ShowDebug(kTransfer, "curClient == null", false);
        return;
    }
    client->SetClientDestination(controller->CelebrityExitPosition(), 0.0f, 0.0f);
    client->SetClientState(ClientState::WalkToExit);
    TransferSteps::CarryProduct(*client, queueController);
    ShowDebug(kTransfer, "TRUE", true);
}
