#pragma once
// The photobooth queue: the timer always runs; at its end the head visitor goes to the cabins
// only when one is free, otherwise it stays at the head for the next service.

#include "game/venue/INPCQueueNavigator.h"

class ToPhotobooth : public INPCQueueNavigator {
public:
    // Always ready, reason None.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // A free cabin: serve, state WalkToPhotobooths. Otherwise (or with no photobooths) nothing.
    void TransferClient(QueueController& queueController, bool debugMode) override;
};
