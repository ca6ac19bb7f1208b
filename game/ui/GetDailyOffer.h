#pragma once
// One daily offer block of the shop: a few free portions of one currency a day (gems, or the
// level's cash), each collected by watching a rewarded advert or by paying a skip ticket. The
// portions left and the next refill are stored per currency, so every block of that currency in
// every cinema shares them. The refill comes a day after the check that found it due, not at a
// fixed hour. Times are the local wall clock (engine::Clock).

#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"
#include "platform/services/DateTime.h"

#include <cstdint>
#include <string>

namespace engine {
class Text;
}
class GUIManager;
class ShopUIManager;
class SoundManager;

class GetDailyOffer : public engine::Behaviour {
public:
    static constexpr const char* FirstTimeDailyCashKey = "first_time_daily_cash";
    static constexpr const char* AdvertPlacement = "RV_dailyOffer";

    // ---- level data ----
    // gems, or a currency whose record is marked as cash (paid in the active level's cash).
    CurrencyType offerCurrencyType = CurrencyType::gems;
    int32_t offersStartAmount = 3;  // portions per day
    int32_t offerCurrencyValue = 0; // one portion; gems: as set, cash: sized from the reference price
    engine::Ref<engine::GameObject> offerBlocker; // shown while no portion is left
    engine::Ref<engine::Text> offersAmountText;   // "left/per day"
    engine::Ref<engine::Text> countdownText;      // time to the refill, "HH:mm:ss" within the day
    engine::Ref<engine::Text> offerCurrencyValueText;
    engine::Ref<engine::GameObject> shopBtnRedSign; // shown while every portion of the day is left
    engine::EventSlot OnOfferGet;                   // after each collected portion

    // ---- state ----
    int32_t offersCurAmount = 0; // portions left
    engine::DateTime nextOfferTime;
    bool useTicketCur = false; // the last portion was asked for with a ticket
    PopupActionType popupActionType = PopupActionType::accepted_used_Free;

    void Start() override;
    void OnDestroy() override;

    // The advert button (false) and the ticket button (true; the ticket button has already taken
    // the ticket). A currency that is neither gems nor cash logs an error and asks for no advert.
    void _TryGetOffer(bool useTicket);
    // Collects one portion when one is left; the rewarded-advert trigger of the offer's type calls
    // one of them. With none left only the pop-up and availability analytics go out.
    void _GetOffer();
    void _AdsGetOffer();

    // Every opening of the shop: the cash portion sized, the display, the availability analytics.
    void UpdatePrice();

    // Refills when the stored refill time is due, absent or unreadable.
    void CheckRefill();
    // One pass of the countdown: the time left, or the refill check once it is due.
    void CountdownTick();
    void RefreshDisplay();

    // "CurrentOffer{0}Amount" / "NextOffer{0}Time" of a currency.
    static std::string AmountKey(CurrencyType type);
    static std::string TimeKey(CurrencyType type);
    // The first cash portion: reference / 3 / 10 in single precision, halves to even, times 10.
    static int32_t FirstCashPortion(int32_t referencePrice);
    // "{0:D2}:{1:D2}:{2:D2}" of hours within the day, minutes and seconds.
    static std::string CountdownText(engine::TimeSpan left);

private:
    bool IsCashOffer() const;
    bool IsGemsOffer() const;
    // The first portion a third of the reference price (once ever), later ones the price itself.
    void CalculatePrice();
    void StartCountdown();
    void StorePortions() const;
    // Availability and advert-click analytics go out only while portions are left and the
    // player has no ticket; this sets the rewarded-advert context for them.
    bool SetAdvertContext() const;
    void SendAvailability() const;
    void SendIncome(int32_t amount) const;
    void SendAdvertWatched(int32_t reward) const;
    void Haptic() const;

    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    engine::Ref<ShopUIManager> shop_;
    engine::ListenerId openListener_ = 0;
    engine::ListenerId firstOpenListener_ = 0;
};
