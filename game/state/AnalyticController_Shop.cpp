// Events of pop-ups, the shop, purchases and rewarded adverts.
#include "game/state/AnalyticController.h"

// Common end of the PopupAction overloads, which differ in how they form the name and result
// texts. A key added here reaches all of them.
void AnalyticController::SendPopupAction(const std::string& popupName, const std::string& popupResult,
                                         PopupOpenType openType, PopupEntryPoint entryPoint) {
    AnalyticsParameters p;
    p.Set("popupName", popupName);
    p.Set("popupResult", popupResult);
    p.Set("popupOpenType", openType);
    p.Set("missionID", GetMissionID());
    p.Set("cinemaName", CinemaName());
    p.Set("entryPoint", entryPoint);
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    p.Set("replayNumber", GetReplayNumber());
    AddCustomerSatisfaction(p);
    SendAnalytics("popupAction", p, false);
}

// additionalData, when present, replaces the action's name as the result instead of being sent
// beside it. Presence is what counts: an empty string also replaces it, and std::nullopt keeps the
// enum's name.
void AnalyticController::PopupAction(OfferType offerType, PopupOpenType openType, PopupEntryPoint entryPoint,
                                     PopupActionType popupActionType,
                                     const std::optional<std::string>& additionalData) {
    SendPopupAction(AnalyticsArg(offerType).Text(),
                    additionalData ? *additionalData : AnalyticsArg(popupActionType).Text(), openType,
                    entryPoint);
}

// For results that have no PopupActionType value: the text is sent as it is, with no check against
// the enum's names.
void AnalyticController::PopupAction(OfferType offerType, PopupOpenType openType, PopupEntryPoint entryPoint,
                                     const std::string& popupActionType) {
    SendPopupAction(AnalyticsArg(offerType).Text(), popupActionType, openType, entryPoint);
}

void AnalyticController::PopupAction(TransactionSources transactionSources, PopupOpenType openType,
                                     PopupEntryPoint entryPoint, PopupActionType popupActionType,
                                     const std::optional<std::string>& additionalData) {
    // The prefix separates upgrade pop-ups from offers in the shared popupName key: a source whose
    // text is Bar is sent as UpgradeBar. The result follows the same replacement rule as in the
    // offer overload.
    SendPopupAction("Upgrade" + AnalyticsArg(transactionSources).Text(),
                    additionalData ? *additionalData : AnalyticsArg(popupActionType).Text(), openType,
                    entryPoint);
}

void AnalyticController::ShopEntered(ShopEnteredSources enteredSources, ShopSources shopName) {
    AnalyticsParameters p;
    p.Set("shopSource", enteredSources);
    // The shop is sent both as a number and by name. Renumbering ShopSources would change shopId
    // for the same shop, so add new values without shifting the old ones.
    p.Set("shopId", static_cast<int32_t>(shopName));
    p.Set("shopName", shopName);
    SendAnalytics("shopEntered", p, false);
}

// Sent at once from its arguments, with no link to the record that IapTransaction_Set stores. The
// shop goes out by name alone, without the numeric shopId.
void AnalyticController::IAPLocationPurchased(const std::string& productName, const std::string& productID,
                                              ShopSources shop, const std::string& button_id,
                                              int sale_option_timer) {
    AnalyticsParameters p;
    p.Set("productName", productName);
    p.Set("productID", productID);
    p.Set("missionID", GetMissionID());
    p.Set("shopName", shop);
    p.Set("button_id", button_id);
    p.Set("sale_option_timer", sale_option_timer);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("iapLocationPurchased", p, false);
}

// First half of a two-step report: it stores the purchase details and sends nothing. The record is
// replaced as a whole, so a second call before IapTransaction_Send discards the first purchase's
// details.
void AnalyticController::IapTransaction_Set(ShopSources shopName, const std::string& buttonName,
                                            const std::string& transactionId, const std::string& gameLocation,
                                            const std::string& sourceButtonToShop,
                                            const std::string& productName) {
    AnalyticsParameters p;
    p.Set("shopId", static_cast<int32_t>(shopName));
    p.Set("shopName", shopName);
    p.Set("buttonName", buttonName);
    p.Set("transactionId", transactionId);
    p.Set("gameLocation", gameLocation);
    p.Set("SourceButtonToShop", sourceButtonToShop);
    p.Set("productName", productName);
    iapTransactionData = std::move(p);
}

// Second half of the report. Without an earlier IapTransaction_Set it does nothing. The stored
// record is not cleared, so another call sends it again until a new Set replaces it.
void AnalyticController::IapTransaction_Send() {
    if (!iapTransactionData) return;
    // The record itself is the sent map (and is rewritten in an event level, like any map).
    SendAnalytics("iapTransaction", *iapTransactionData, false);
}

// Describes the offer entirely through its arguments. It does not read the stored rewarded place
// that the other Rv events use, so calling it does not prepare them.
void AnalyticController::RvOffer(const std::string& gameLocation, const std::string& rvType,
                                 const std::string& rvVariant, const std::string& timeLimited) {
    AnalyticsParameters p;
    p.Set("gameLocation", gameLocation);
    p.Set("rvType", rvType);
    p.Set("rvVariant", rvVariant);
    p.Set("timeLimited", timeLimited);
    SendAnalytics("rvOffer", p, false);
}

namespace {

// Takes the place of the advert from the controller's shared static fields. They must be set
// before the event is reported, and they keep their values between events, so a new placement that
// skips this is reported under the previous one.
void AddRewardedPlace(AnalyticsParameters& p) {
    p.Set("missionID", AnalyticController::GetMissionID());
    p.Set("area", AnalyticController::area_Rv);
    p.Set("location", AnalyticController::location_Rv);
    p.Set("locationDetailed", AnalyticController::locationDetailed_Rv);
}

} // namespace

void AnalyticController::RvAvailable() {
    AnalyticsParameters p;
    AddRewardedPlace(p);
    // Asked at the moment of the report, so it tells whether an advert was ready when the offer
    // appeared, which may differ by the time of the click.
    p.Set("adReady", IsRewardedReady());
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    AddCustomerSatisfaction(p);
    SendAnalytics("rvAvailable", p, false);
}

void AnalyticController::RvClicked() {
    AnalyticsParameters p;
    AddRewardedPlace(p);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    AddCustomerSatisfaction(p);
    SendAnalytics("rvClicked", p, false);
}

// Besides the place, this needs the reward, currency and currency name fields set beforehand. They
// are read here and not reset, so values from an earlier advert remain until they are overwritten.
void AnalyticController::RvWatched() {
    AnalyticsParameters p;
    AddRewardedPlace(p);
    p.Set("reward", reward_Rv);
    p.Set("currency", currency_Rv);
    p.Set("currencyName", currencyName_Rv);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    AddCustomerSatisfaction(p);
    SendAnalytics("rvWatched", p, false);
}

// Sends the place and balances but no reward fields, as nothing was earned. It gives no cause for
// the failure, and customerSatisfaction is not added here, unlike in the other events that use the
// stored place.
void AnalyticController::RvFailed() {
    AnalyticsParameters p;
    AddRewardedPlace(p);
    AddBalancesAndCinema(p);
    p.Set("replayNumber", GetReplayNumber());
    SendAnalytics("rvFailed", p, false);
}
