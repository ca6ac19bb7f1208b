#pragma once
// The celebrity's signing queue: the head fan may be served only while the celebrity sits; the
// served fan leaves by the celebrity exit carrying the counter's product.

#include "game/venue/INPCQueueNavigator.h"

class FromCelebrityToExit : public INPCQueueNavigator {
public:
    // Ready exactly when the head visitor stands at its slot, a celebrity is current and it sits;
    // the reason is CelebrityWait either way.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // Serves; the fan walks to the celebrity exit in state WalkToExit, carrying the product. A
    // level without a celebrity controller has no celebrity exit: nothing happens.
    void TransferClient(QueueController& queueController, bool debugMode) override;
};
