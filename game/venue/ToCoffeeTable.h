#pragma once
// The coffee counter: its readiness is set by the level data (SetNextAreaReady); the served
// visitor walks to a coffee table carrying its coffee.

#include "game/venue/INPCQueueNavigator.h"

class ToCoffeeTable : public INPCQueueNavigator {
public:
    // Sets nothing.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // A free table: serve, state WalkToCoffeeTable, carry the product. Otherwise nothing.
    void TransferClient(QueueController& queueController, bool debugMode) override;
};
