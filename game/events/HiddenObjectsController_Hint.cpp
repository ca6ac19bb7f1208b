// The hunt's find, its hints (advert, skip ticket, gems) and its tutorial window.

#include "game/events/HiddenObject.h"
#include "game/events/HiddenObjectsController.h"
#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/ProjectilesUI.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"

namespace {

void Popup(OfferType offer, PopupOpenType openType, PopupEntryPoint entry, PopupActionType action) {
    AnalyticController::PopupAction(offer, openType, entry, action);
}

void ClickFeedback() {
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::buttonClick);
}

// Tickets and gems both report through here, so the two kinds of spending differ only in currency
// and amount. A ticket hint is reported as 1 coupon, a gem hint as the button's price.
void HintSpent(CurrencyType currency, int amount) {
    AnalyticController::SpentTransaction(currency, amount, TransactionCategories::HiddenObject,
                                         TransactionCategories::HiddenObject, SourceType::Optional,
                                         TransactionCategories::HiddenObject);
}

} // namespace

// ---- the find ----

void HiddenObjectsController::OnHiddenObjectFoundBy(HiddenObject& found) {
    // Type and sprite are read now and passed by value, because the sequence waits a second before
    // its last steps and must not depend on the object still existing by then.
    StartCoroutine(FoundSequence(found.Type(), found.Sprite()));
}

// The same find, started without naming an object: it takes whichever one is current and does
// nothing when there is none.
void HiddenObjectsController::OnHiddenObjectCollected() {
    if (const HiddenObject* current = _currentHiddenObject.get())
        StartCoroutine(FoundSequence(current->Type(), current->Sprite()));
}

engine::Sequence HiddenObjectsController::FoundSequence(HiddenObjectType type, std::string sprite) {
    if (engine::Animator* tick = _checkBoxAnim.get()) {
        tick->gameObject().SetActive(true);
        tick->Play("Pop");
    }
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::reward);
    if (ProjectilesUI* projectiles = ProjectilesUI::Instance.get()) {
        engine::Image* picture = _windowObjectUI.get();
        projectiles->Show(picture ? picture->rectTransform() : nullptr, sprite);
    }
    co_await engine::Seconds(1.0f);
    // Listeners are told the type while the current object is still in place; only then is it
    // deleted. The one-second wait before this leaves the tick and the flying picture time to
    // show.
    OnHiddenObjectFound.Invoke(static_cast<int>(type));
    DeleteCurrentHiddenObject();
    _currentCollectWindowSeconds = 0; // the search ends at its next tick
}

// ---- hints ----

void HiddenObjectsController::_ShowRewardAd(bool useTicket) {
    // Starting the advert or ticket gives no hint yet. The callback passed below only reports to
    // analytics; the hint itself comes through _OnRewardAdSuccess.
    useTicketCur = useTicket;
    ClickFeedback();
    RewardedAdvManager* adverts = RewardedAdvManager::instance.get();
    if (adverts) {
        // The callback captures the flag by value and not the controller, so it does not touch
        // this object if it runs later.
        adverts->ShowRewardedAds(RewardedAdvType::HiddenObjectsHint, kHintPlacement, useTicket, [useTicket] {
            if (useTicket) {
                HintSpent(CurrencyType::coupons, 1);
                // A ticket takes the place of the advert, so it leaves before RvWatched and is not
                // counted as a watched one.
                return;
            }
            AnalyticController::reward_Rv = 0;
            AnalyticController::currencyName_Rv = CurrencyType::None;
            AnalyticController::currency_Rv = "None";
            AnalyticController::RvWatched();
        });
    } else {
        engine::Debug::LogWarning("[HiddenObjectsController] No RewardedAdvManager in the level; no hint.");
    }
    // The click is reported whether or not an advert manager was found, so it counts presses and
    // not hints given.
    Popup(useTicket ? OfferType::hiddenObjectHint_used_Tickets : OfferType::hiddenObjectHint_used_Ads,
          PopupOpenType::auto_, PopupEntryPoint::automatic, PopupActionType::click);
}

void HiddenObjectsController::_OnRewardAdSuccess() {
    GiveHint();
}

void HiddenObjectsController::_OnGemsClick() {
    Popup(OfferType::hiddenObjectHint_used_Gems, PopupOpenType::auto_, PopupEntryPoint::automatic,
          PopupActionType::click);
}

// The gems are reported as spent only here, once the gem button has taken them: its click may
// open the shop instead.
void HiddenObjectsController::_OnRewardGemsSuccess() {
    const HardCurrencyButton* button = hardCurrencyButton.get();
    // The price is read from the button at the moment of success. Without a button the amount is
    // reported as 0 and the hint still goes ahead.
    HintSpent(CurrencyType::gems, button ? button->needAmount : 0);
    GiveHint();
}

// Common end of the advert, ticket and gem paths. It needs both a current object and a running
// search, since the path must lead somewhere and the refilled time must belong to a search.
void HiddenObjectsController::GiveHint() {
    HiddenObject* current = _currentHiddenObject.get();
    if (!current || !isSearching) {
        engine::Debug::LogWarning(
            "[HiddenObjectsController] A hint came with no object to find; nothing given.");
        return;
    }
    GUIManager::Haptic();
    SoundManager::Play(&SoundManager::bonus, true);
    ShowLowTime(false);
    // The window is set back to its full length, not extended: with 10 seconds left it becomes
    // COLLECT_WINDOW_SECONDS, not that plus 10. The low-time display is switched off just before,
    // as it no longer applies.
    _currentCollectWindowSeconds = COLLECT_WINDOW_SECONDS;
    if (PlayerController* player = PlayerController::instance.get())
        player->ActivateTutorialPath(&current->transform());
    if (engine::GameObject* offer = _adsHintHolder.get()) offer->SetActive(false);
}

// ---- tutorial window ----

void HiddenObjectsController::_OpenTutorHiddenObject() {
    // The window opens half a second after the request, so the click sound, the haptic and the
    // open report in ShowTutorialWindow come with the window and not with the press.
    Invoke(&HiddenObjectsController::ShowTutorialWindow, 0.5f);
}

void HiddenObjectsController::ShowTutorialWindow() {
    ClickFeedback();
    if (engine::Animator* window = _tutorialWindowAnim.get()) {
        window->gameObject().SetActive(true);
        window->Play("Pop");
    }
    Popup(OfferType::hiddenObjectBattlePassTutorial, PopupOpenType::requiredClick, PopupEntryPoint::windowUI,
          PopupActionType::open);
}

void HiddenObjectsController::_CloseTutorial() {
    ClickFeedback();
    if (engine::Animator* window = _tutorialWindowAnim.get()) window->gameObject().SetActive(false);
    Popup(OfferType::hiddenObjectBattlePassTutorial, PopupOpenType::requiredClick, PopupEntryPoint::windowUI,
          PopupActionType::close);
}
