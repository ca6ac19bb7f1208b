/*
 * Shows and hides the pop-up and handles each way of accepting its offer. The three currency
 * handlers report the action, make everyone happy and close at once. The advert way is split:
 * _TryWithAds requests the advert, and _MakeEveryoneHappyAds applies the effect in a separate
 * call.
 */
#include "game/venue/CinemaHallsEmotionsPopUp.h"

#include "game/state/AnalyticController.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/venue/ClientEmotionsManager.h"
#include "platform/core/GameObject.h"

namespace {
void ReportAction(PopupActionType action) {
    AnalyticController::PopupAction(OfferType::makeEveryoneHappyCinemaHalls, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, action);
}
void HappyAndClose(CinemaHallsEmotionsPopUp& popUp) {
    // Without a manager nobody is made happy, but the pop-up still closes.
    if (ClientEmotionsManager* manager = ClientEmotionsManager::instance.get()) manager->MakeEveryoneHappy();
    popUp.CloseEmotionsPopUp();
}
} // namespace

void CinemaHallsEmotionsPopUp::ToggleEmotionsPopUp(bool shown) {
    if (popUp) popUp->SetActive(shown);
}

bool CinemaHallsEmotionsPopUp::IsShown() const {
    // Reads the object's own switch, so it can be true while a parent is inactive.
    return popUp && popUp->activeSelf();
}

void CinemaHallsEmotionsPopUp::_CloseEmotionsPopUp() {
    CloseEmotionsPopUp();
    // Only this way of closing resets the manager's pop-up state; closing after an accepted offer
    // does not.
    if (ClientEmotionsManager* manager = ClientEmotionsManager::instance.get()) manager->ResetShowPopUp();
}

void CinemaHallsEmotionsPopUp::_TryWithAds() {
    ReportAction(PopupActionType::accepted_used_Ads);
    AnalyticController::area_Rv = TransactionSources::None;
    AnalyticController::location_Rv = kPlacement;
    AnalyticController::locationDetailed_Rv = "None";
    AnalyticController::RvClicked();
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        // The callback reports the watched advert and grants nothing. It captures nothing either,
        // so it does not depend on this pop-up still existing.
        adverts->ShowRewardedAds(RewardedAdvType::MakeEveryoneHappyInCinemaHalls, kPlacement, false, [] {
            AnalyticController::reward_Rv = 0;
            AnalyticController::currencyName_Rv = CurrencyType::None;
            AnalyticController::currency_Rv = "None";
            AnalyticController::RvWatched();
        });
    }
    AnalyticController::RvOffer("EmotionsPopUp", "EmotionsUp", "", "unlimited");
}

void CinemaHallsEmotionsPopUp::_MakeEveryoneHappyAds() {
    HappyAndClose(*this);
}

void CinemaHallsEmotionsPopUp::_TryWithTickets() {
    ReportAction(PopupActionType::accepted_used_Tickets);
    HappyAndClose(*this);
}

void CinemaHallsEmotionsPopUp::_TryWithGems() {
    ReportAction(PopupActionType::accepted_used_Gems);
    HappyAndClose(*this);
}

void CinemaHallsEmotionsPopUp::_TryWithFilmTickets() {
    ReportAction(PopupActionType::accepted_used_FilmTickets);
    HappyAndClose(*this);
}
