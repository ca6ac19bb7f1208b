#pragma once
// An offer pop-up. So far what the purchase flow, the offline income and the interstitials read:
// which offer it is, whether it is ready, the time left of its active period, opening when its
// offer is available and closing on its own; the offer cycle grows here.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/services/TimeSpan.h"

#include <cstdint>

class PopUpsManager;

namespace engine {
class Animator;
}

class PopUp : public engine::Behaviour {
public:
    // ---- level data ----
    OfferType offerType = OfferType::premiumPackOffer;
    engine::Ref<engine::GameObject> popUpHolder; // shown while open; empty: the pop-up's own object
    engine::Ref<engine::GameObject> hudButton;   // the heads-up button, hidden while open
    engine::Ref<engine::Animator> animator;      // "Pop" on opening
    engine::EventSlot OnOfferOpen;
    bool checkMoreOffersOnClose = false; // closing asks the offer manager for the next offer
    engine::Ref<PopUpsManager> popUpsManager;

    // ---- state ----
    bool isPopupOpen = false;  // shown with checkMoreOffersOnClose; the automatic offers skip it
    bool isReady = false;      // the offer may show now (the interstitials show a ready weWorkHard)
    engine::TimeSpan timeLeft; // of the current active period
    PopupEntryPoint entryPoint = PopupEntryPoint::mainUI;
    PopupOpenType openType = PopupOpenType::requiredClick;

    // Whether the offer may be shown now (the offline income: OfflineIncomeScript::IsReady;
    // other offers: always).
    bool IsOfferAvailable() const;
    // Nothing when the offer is not available; otherwise haptic pulse, bonus sound, shown,
    // OnOfferOpen, heads-up button hidden, "Pop", the entry point and open type remembered and the
    // action "open" reported.
    void _ShowOffer(PopupEntryPoint entry, PopupOpenType open);
    // The heads-up button's form: entry point mainUI, open type requiredClick.
    void _ShowOfferFromButton();
    // Haptic pulse, click sound, hidden; open type auto; the action "close" reported.
    void CloseOfferAuto();
    void SendAnalytics_PopupAction(PopupActionType action) const;
    bool IsOpen() const;

private:
    engine::GameObject& Holder();
};
