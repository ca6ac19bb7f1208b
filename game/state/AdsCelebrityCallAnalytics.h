#pragma once
// Reports the pop-up analytics of the celebrity-call panel it sits on; the handlers are bound to
// the panel's buttons in the level data.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"

class AdsCelebrityCallAnalytics : public engine::Behaviour {
public:
    PopupEntryPoint popupEntryPoint = PopupEntryPoint::mainUI; // read by no operation

    // Opened: the pop-up report, then the advert offer unless the player holds a coupon.
    void OnEnable() override;
    void _ActionClose();
    void _ActionGems();
    void _ActionAds();
    void _ActionTickets();

private:
    void Accepted(OfferType used);
};
