/*
 * Turns the life of the celebrity-call panel into analytics events. Enabling it reports the
 * opening and, without a coupon, an available advert; each way of accepting goes through Accepted,
 * which sends two reports.
 */
#include "game/state/AdsCelebrityCallAnalytics.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"

void AdsCelebrityCallAnalytics::OnEnable() {
    AnalyticController::PopupAction(OfferType::celebrityCall, PopupOpenType::entryZone,
                                    PopupEntryPoint::automatic, PopupActionType::open);
    if (EconomicManager::IsEnoughCurrency(CurrencyType::coupons, 1)) return;
    // RvAvailable takes no arguments and reads this shared context, so all of it must be written
    // first. It stays in place for later advert reports until another feature overwrites it.
    AnalyticController::area_Rv = TransactionSources::PremierZone;
    AnalyticController::location_Rv = "RV_starSummon";
    AnalyticController::locationDetailed_Rv = "None";
    AnalyticController::reward_Rv = 0;
    AnalyticController::currencyName_Rv = CurrencyType::None;
    AnalyticController::currency_Rv = "None";
    AnalyticController::RvAvailable();
}

void AdsCelebrityCallAnalytics::_ActionClose() {
    AnalyticController::PopupAction(OfferType::celebrityCall, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::close);
}

void AdsCelebrityCallAnalytics::_ActionGems() {
    Accepted(OfferType::celebrityCall_used_Gems);
}
void AdsCelebrityCallAnalytics::_ActionAds() {
    Accepted(OfferType::celebrityCall_used_Ads);
}
void AdsCelebrityCallAnalytics::_ActionTickets() {
    Accepted(OfferType::celebrityCall_used_Tickets);
}

void AdsCelebrityCallAnalytics::Accepted(OfferType used) {
    // The acceptance goes out under the offer type of the payment used, while the close goes under
    // celebrityCall, the type OnEnable opened with, so that open and close match.
    AnalyticController::PopupAction(used, PopupOpenType::requiredClick, PopupEntryPoint::windowUI,
                                    PopupActionType::accepted);
    AnalyticController::PopupAction(OfferType::celebrityCall, PopupOpenType::auto_, PopupEntryPoint::windowUI,
                                    PopupActionType::close);
}
