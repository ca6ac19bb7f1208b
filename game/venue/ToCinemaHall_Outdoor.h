#pragma once
// Outdoor ticket desk (or popcorn stand) to the outdoor halls, or to the particular halls the
// counter lists (IsConcreteCinemaHall).

#include "game/venue/INPCQueueNavigator.h"

class ToCinemaHall_Outdoor : public INPCQueueNavigator {
public:
    // Listed halls: ready (BarBusy) when one has a free seat, else (also for an empty list) not
    // ready, CinemaHallBusy. Otherwise the outdoor halls: none cleaned (or no outdoor registry):
    // not ready, CinemaHallNotCleaned; a free seat: ready, BarBusy; else not ready, CinemaHallBusy.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // Listed halls: an empty list sets not ready, CinemaHallBusy; else serves into the first
    // listed hall with a free seat (none: nothing), nothing new carried. Otherwise, when the
    // outdoor halls have a free seat, serves into the seat they choose, carrying the product. A
    // visitor that gets no seat after all leaves with tips.
    void TransferClient(QueueController& queueController, bool debugMode) override;
};
