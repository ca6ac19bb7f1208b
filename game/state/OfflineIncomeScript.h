#pragma once
// Income earned while the player was away: one wall-clock timer measures the time since the last
// pause, disable (leaving the level included) or claim; after 30 minutes the offline-income pop-up
// offers the cash the cinema would have made within the collection window (60 minutes, 180 once
// bought), sized by the level's clear price and paid in the level cash.
//
// The advert and coupon claims pay adsIncome, which the calculation sets to the gems claim's
// amount: a watched advert or a spent coupon is worth as much as the gems.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/services/TimeSpan.h"

#include <cstdint>
#include <string>

namespace engine {
class CanvasGroup;
class Text;
} // namespace engine
class HardCurrencyButton;
class PopUp;

class OfflineIncomeScript : public engine::Behaviour {
public:
    // The last one to run wins.
    static inline engine::Ref<OfflineIncomeScript> instance;

    static constexpr const char* SAVE_PREF_TIME = "OfflineIncomeCollectionTime";
    static constexpr const char* SAVE_PREF_TIMER = "OfflineIncomeCollectionTimer";
    static constexpr const char* RV_offlineIncome = "RV_offlineIncome";
    static constexpr float kCloseDelay = 1.5f; // seconds of game time from a claim to the close
    static constexpr float kShare = 0.3f;
    static constexpr float kPremiumShare = 0.9f;

    // ---- level data ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<PopUp> popUp;
    engine::Ref<engine::Text> normalIncomeText;
    engine::Ref<engine::Text> gemsIncomeText;
    engine::Ref<engine::Text> passedTimeMaxText;
    engine::Ref<engine::Text> totalTimeMaxText;
    engine::Ref<engine::GameObject> IAP_Block;
    int32_t _collectionTimeMinutes = 60;
    int32_t _collectionTimePremiumMinutes = 180;
    int32_t _minTimeToShowPopUp = 30;
    bool _isForceInvoke = false;
    engine::Ref<HardCurrencyButton> gemsButton;
    engine::Ref<HardCurrencyButton> filmTicketsButton; // not read
    bool isLoad = true;
    int32_t amountMultiplier = 2; // film tickets per gem, for the spending report
    engine::EventSlot OnReceivedReward;

    // ---- state ----
    CurrencyType currencyType = CurrencyType::greenCash; // the level cash, from the first run
    int32_t baseIncome = 0;
    int32_t normalIncome = 0;
    int32_t adsIncome = 0;
    int32_t gemsIncome = 0;

    // Publishes the instance; a stored window replaces the default; takes the level cash type.
    void Start() override;
    // Leaving the level or switching the object off restarts the timer, so travel earns nothing.
    void OnDisable() override;
    // Pause restarts the timer; resume asks the pop-up to open (automatic, auto) unless isLoad.
    void OnApplicationPause(bool paused) override;

    // Forced, or at least _minTimeToShowPopUp minutes away.
    bool IsReady() const;
    // Minutes away (0 for a missing or unreadable timer, negative after the clock went back),
    // capped at the window.
    float GetPassedTimeInMinutes() const;
    // Sizes the claims from the minutes away and the clear price; fills the texts, makes the
    // buttons interactable and shows the purchase block unless the window is the premium one.
    void _CalculateIncomeAmounts();
    // The longer window, bought: stored and flushed at once (it is a purchase), then recalculated.
    void IncreaseCollectionTime();
    void ResetTimer();
    void _IsLoadStatus(bool status);

    // ---- claims (level data) ----
    void _ReceiveRewardNormal();
    void _ReceiveRewardGems();
    void _ReceiveRewardFilmTickets();
    void _ReceiveRewardTicket();
    void _TryRewardAds();
    void _ReceiveRewardAds(); // the advert's success
    void _TryIncreaseCollectionTime();

    // "0 <minutes unit>" for less than a minute; else "<h> <hours unit>" and/or "<m> <minutes
    // unit>" joined by a blank; the hours of the day only, seconds dropped; negative spans
    // give an empty text.
    static std::string FormatTimeSpan(const engine::TimeSpan& timeSpan);

private:
    void ReceiveReward();
    engine::Sequence CloseAfterReward();
    bool receiving_ = false;
};
