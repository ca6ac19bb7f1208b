#pragma once
// Steps every transfer strategy shares: serving the head visitor through its counter, sending it
// to a hall seat or out with tips, and letting it carry the counter's product.

#include "game/venue/ClientState.h"

namespace engine {
class GameObject;
class Transform;
} // namespace engine
class CinemaHallsManager;
class ClientAIController;
class INPCQueueNavigator;
class QueueController;

struct TransferSteps {
    // The counter's serve step (pays, flies cash, moves the line up). Null when the head is not at
    // its slot, is no visitor, or the counter is closed: nothing changed then.
    static ClientAIController* Serve(QueueController& queueController);
    // Walk to the seat marker's position, turned to its yaw on arrival, in state WalkToCinemaHall.
    static void SendToSeat(ClientAIController& client, const engine::Transform& seat);
    // Out of the venue with tips through the level's exit controller; a level without one sends
    // the visitor to its exit state (logged), which takes it back to its pool.
    static void SendOutWithTips(ClientAIController& client);
    // The visitor carries the counter's product (its animationType).
    static void CarryProduct(ClientAIController& client, const QueueController& queueController);
    // A served visitor given `seat` walks there (carrying `carryFrom`'s product when set); with no
    // seat it leaves with tips. The strategy's debug line says which.
    static void SeatOrSendOut(const INPCQueueNavigator& strategy, ClientAIController& client,
                              engine::Transform* seat, const QueueController* carryFrom);
    // Serve, logging through the strategy when the head could not be served (null then).
    static ClientAIController* ServeLogged(const INPCQueueNavigator& strategy,
                                           QueueController& queueController);
    // The hall hand-on: when `halls` (may be null) has a free seat, serve and seat the visitor there
    // carrying the counter's product, or send it out with tips when no seat is given after all.
    static void SeatFromHalls(const INPCQueueNavigator& strategy, QueueController& queueController,
                              CinemaHallsManager* halls);
};
