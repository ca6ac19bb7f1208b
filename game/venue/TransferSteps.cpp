/*
 * Holds the stateless steps that hand-overs are built from: take the visitor out of the line, then
 * give it a seat or an exit. SeatFromHalls chains them in the order that matters: check for room,
 * serve, ask for the seat, walk or leave. Once Serve returns a visitor it belongs to no line, so
 * the caller must give it a next state.
 */
#include "game/venue/TransferSteps.h"

#include "game/venue/CinemaHallsManager.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/INPCQueueNavigator.h"
#include "game/venue/QueueController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// Null comes from an empty result of the queue or from an object without a ClientAIController;
// callers treat both as nobody served.
ClientAIController* TransferSteps::Serve(QueueController& queueController) {
    engine::GameObject* served = queueController.RemoveClientsFromQueue();
    return served ? served->GetComponent<ClientAIController>() : nullptr;
}

void TransferSteps::SendToSeat(ClientAIController& client, const engine::Transform& seat) {
    // Of the marker's rotation just the yaw is passed on, so a tilted marker does not tilt the
    // visitor.
    client.SetClientDestination(seat.position(), 0.0f, seat.eulerAngles().y);
    client.SetClientState(ClientState::WalkToCinemaHall);
}

void TransferSteps::SendOutWithTips(ClientAIController& client) {
    if (ClientsExitController* exit = ClientsExitController::instance.get()) {
        exit->ClientsExitFromCinemaAfterRestroom(&client.gameObject(), nullptr);
        return;
    }
    engine::Debug::LogWarning("[TransferSteps] No ClientsExitController in the level; " +
                              client.gameObject().name() + " leaves without tips.");
    // Without this state the visitor, already out of the line, would be left with nowhere to go.
    client.SetClientState(ClientState::WalkToExit);
}

void TransferSteps::CarryProduct(ClientAIController& client, const QueueController& queueController) {
    client.SetCarryState(queueController.animationType, true);
}

void TransferSteps::SeatOrSendOut(const INPCQueueNavigator& strategy, ClientAIController& client,
                                  engine::Transform* seat, const QueueController* carryFrom) {
    if (seat) {
        SendToSeat(client, *seat);
        // Reached with a seat alone: a visitor sent out is not given the product, even when
        // carryFrom is set.
        if (carryFrom) CarryProduct(client, *carryFrom);
        strategy.ShowDebug("TransferClient", "ClientState.WalkToCinemaHall", true);
    } else {
        SendOutWithTips(client);
        strategy.ShowDebug("TransferClient", "ClientsExitFromCinemaAfterRestroom", false);
    }
}

ClientAIController* TransferSteps::ServeLogged(const INPCQueueNavigator& strategy,
                                               QueueController& queueController) {
    ClientAIController* client = Serve(queueController);
    if (!client) strategy.ShowDebug("TransferClient", "curClient == null", false);
    return client;
}

void TransferSteps::SeatFromHalls(const INPCQueueNavigator& strategy, QueueController& queueController,
                                  CinemaHallsManager* halls) {
    if (!halls || !halls->CheckFreeSeatsInCinemaHall()) {
        strategy.ShowDebug("TransferClient", "Cinema Halls is Full", false);
        return;
    }
    // The room check above does not promise a seat. GetFreeSeatPosition runs after serving and may
    // return null, which SeatOrSendOut turns into an exit with tips.
    if (ClientAIController* client = ServeLogged(strategy, queueController))
        SeatOrSendOut(strategy, *client, halls->GetFreeSeatPosition(client), &queueController);
}
