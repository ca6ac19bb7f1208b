/*
 * Reports a failed advert and the opening of its error panel when enabled, and the closing when
 * disabled; the failure uses whatever advert context was last set.
 */
#include "game/state/AdsShowErrorAnalytics.h"

#include "game/state/AnalyticController.h"

void AdsShowErrorAnalytics::OnEnable() {
    AnalyticController::RvFailed();
    AnalyticController::PopupAction(OfferType::adsShowError, PopupOpenType::auto_, popupEntryPoint,
                                    PopupActionType::open);
}

void AdsShowErrorAnalytics::OnDisable() {
    AnalyticController::PopupAction(OfferType::adsShowError, PopupOpenType::requiredClick, popupEntryPoint,
                                    PopupActionType::close);
}
