#pragma once
// Outdoor ticket desk to the outdoor bars (or to the particular bars it lists, IsConcreteQueue);
// with no bar bought it sends visitors to the outdoor halls as ToCinemaHall_Outdoor does.

#include "game/venue/INPCQueueNavigator.h"
#include "game/venue/ToCinemaHall_Outdoor.h"

#include <memory>

class ToBar_Outdoor : public INPCQueueNavigator {
public:
    // A bar bought (listed bars with IsConcreteQueue, else the outdoor bar group): listed bars:
    // ready (None) when a listed bar is bought and has a free slot, else not ready, BarBusy;
    // group: ready exactly when it has a free slot, BarBusy. No bar bought: listed halls
    // (IsConcreteCinemaHall) or else the outdoor halls: ready (None) on a free seat, else not
    // ready, CinemaHallBusy; cleaning is not tested here.
    void IsTransferClientPossible(QueueController& queueController, bool debugMode) override;
    // A bar bought: serves into state ToBar_Outdoor when the first bought listed bar with a free
    // slot (IsConcreteQueue) or the group has room; nothing new carried. No bar bought: the
    // ToCinemaHall_Outdoor hand-on.
    void TransferClient(QueueController& queueController, bool debugMode) override;

    // The hall strategy this one falls back to, created on first use.
    ToCinemaHall_Outdoor& toCinemaHall_Outdoor();

private:
    std::unique_ptr<ToCinemaHall_Outdoor> toCinemaHall_Outdoor_;
};
