#pragma once
// An offer pop-up. So far what the purchase flow reads: which offer it is and the time left of
// its active period; the offer cycle and its window grow here.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/services/TimeSpan.h"

class PopUp : public engine::Behaviour {
public:
    // ---- level data ----
    OfferType offerType = OfferType::premiumPackOffer;

    // ---- state ----
    engine::TimeSpan timeLeft; // of the current active period
};
