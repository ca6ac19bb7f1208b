#pragma once
// Ticket desk to the bars: while some bar of the bar group is bought the served visitor walks to
// the bars (the group's join rule picks one); with no bar bought it behaves as ToCinemaHall.

#include "game/venue/INPCQueueNavigator.h"
#include "game/venue/ToCinemaHall.h"

#include <memory>

class ToBar : public INPCQueueNavigator {
public:
    // A bar bought: ready exactly when the bar group has a free slot, reason BarBusy. Otherwise
    // the ToCinemaHall rule. A level without a bar group counts as no bar bought.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // No bar bought: the ToCinemaHall hand-on. A free bar slot: serve, state WalkToBar (nothing new
    // carried). Otherwise nothing.
    void TransferClient(QueueController& queueController, bool debugMode) override;

    // The hall strategy this one falls back to, created on first use.
    ToCinemaHall& toCinemaHall();

private:
    std::unique_ptr<ToCinemaHall> toCinemaHall_;
};
