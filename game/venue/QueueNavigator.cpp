/*
 * Turns a transfer type into its strategy object and forwards the readiness check and the hand-on
 * to it. Both calls go through Get, which builds a strategy the first time it is asked for.
 * Counters of the same type share one object, so the counter is passed in with each call.
 */
#include "game/venue/QueueNavigator.h"

namespace {
// The slot keeps ownership, so callers must not delete the returned pointer.
template <class T> T* Lazy(std::unique_ptr<T>& slot) {
    if (!slot) slot = std::make_unique<T>();
    return slot.get();
}
} // namespace

INPCQueueNavigator* QueueNavigator::Get(TransferType transferType) {
    switch (transferType) {
    case TransferType::ToBar:
        return Lazy(toBar);
    case TransferType::ToBar_Outdoor:
        return Lazy(toBar_Outdoor);
    case TransferType::ToCinemaHall:
        return Lazy(toCinemaHall);
    case TransferType::ToCinemaHall_Outdoor:
        return Lazy(toCinemaHall_Outdoor);
    case TransferType::FromCelebrityToExit:
        return Lazy(fromCelebrityToExit);
    case TransferType::ToPhotobooth:
        return Lazy(toPhotobooth);
    case TransferType::ToCoffeeTable:
        return Lazy(toCoffeeTable);
    case TransferType::None:
        break;
    }
    // None and numbers outside the enumeration end here, which is why both forwarding calls test
    // for null.
    return nullptr;
}

void QueueNavigator::IsTransferClientPossible(TransferType transferType, QueueController& queueController,
                                              bool debugMode) {
    if (INPCQueueNavigator* strategy = Get(transferType))
        strategy->IsTransferClientPossible(queueController, debugMode);
}

void QueueNavigator::TransferClient(TransferType transferType, QueueController& queueController,
                                    bool debugMode) {
    if (INPCQueueNavigator* strategy = Get(transferType))
        strategy->TransferClient(queueController, debugMode);
}
