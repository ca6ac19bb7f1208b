#pragma once
// Passes a counter's readiness check and hand-on to the shared strategy of its transfer type.

#include "game/venue/FromCelebrityToExit.h"
#include "game/venue/ToBar.h"
#include "game/venue/ToBar_Outdoor.h"
#include "game/venue/ToCinemaHall.h"
#include "game/venue/ToCinemaHall_Outdoor.h"
#include "game/venue/ToCoffeeTable.h"
#include "game/venue/ToPhotobooth.h"
#include "game/venue/TransferType.h"

#include <memory>

class QueueController;

class QueueNavigator {
public:
    // One shared strategy per type, each created on first use and kept for the run.
    static inline std::unique_ptr<ToBar> toBar;
    static inline std::unique_ptr<ToCinemaHall> toCinemaHall;
    static inline std::unique_ptr<ToPhotobooth> toPhotobooth;
    static inline std::unique_ptr<FromCelebrityToExit> fromCelebrityToExit;
    static inline std::unique_ptr<ToCoffeeTable> toCoffeeTable;
    static inline std::unique_ptr<ToBar_Outdoor> toBar_Outdoor;
    static inline std::unique_ptr<ToCinemaHall_Outdoor> toCinemaHall_Outdoor;

    // Sets the counter's readiness through the strategy of `transferType`. None (or a number that
    // names no strategy) does nothing.
    static void IsTransferClientPossible(TransferType transferType, QueueController& queueController,
                                         bool debugMode);
    // Hands the counter's head visitor on through the strategy of `transferType`. None (or a number
    // that names no strategy) does nothing.
    static void TransferClient(TransferType transferType, QueueController& queueController, bool debugMode);

    // The shared strategy of a type, created when first asked for; null for None and unknown numbers.
    static INPCQueueNavigator* Get(TransferType transferType);
};
