#pragma once
// Ticket desk to the indoor halls: ready while some bought hall is cleaned and has a free seat;
// the served visitor walks to the seat the halls choose, carrying the counter's product.

#include "game/venue/INPCQueueNavigator.h"

class ToCinemaHall : public INPCQueueNavigator {
public:
    // No hall cleaned: not ready, CinemaHallNotCleaned. A free seat: ready, BarBusy. Else not
    // ready, CinemaHallBusy. A level without a hall registry counts as no hall cleaned.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // No free seat: nothing. Else serves and seats the visitor; when the halls give no seat after
    // all (they skip halls not cleaned) the visitor leaves with tips.
    void TransferClient(QueueController& queueController, bool debugMode) override;
};
