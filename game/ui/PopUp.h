#pragma once
// An offer pop-up: a window selling one pack or announcing one offer, with an on-screen button that
// opens it while the offer is available. Regular offers run on a wall-clock cycle stored under
// "OfferCycleStart_" + the type's name (first delay after "first_launch_time", active period,
// cooldown, repeat); event offers follow the collectibles event's or the festival's schedule; the
// weWorkHard notice is armed once in the game's life and shown by the interstitials.
// Every wall-clock read goes through engine::Clock; stored times use OfferDateText.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/services/DateTime.h"
#include "platform/services/TimeSpan.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <string>

class GUIManager;
class PopUpsManager;
class SoundManager;
class TaskUIManager;

namespace engine {
class Animator;
class Slider;
class Text;
} // namespace engine

enum class PopupState : int32_t { FirstCooldown = 0, Active = 1, Cooldown = 2 };

class PopUp : public engine::Behaviour {
public:
    static constexpr const char* CycleStartKeyPrefix = "OfferCycleStart_";
    static constexpr const char* FirstLaunchKey = "first_launch_time";
    static constexpr const char* WeWorkHardKey = "we_work_hard";

    // ---- level data ----
    OfferType offerType = OfferType::premiumPackOffer;
    // Hours of the cycle; debugMode picks the debug set. Active plus cooldown must be above 0,
    // else the offer stays unavailable (an error line says so).
    float initialDelayHours = 24.0f;
    float activeDurationHours = 8.0f;
    float cooldownHours = 12.0f;
    bool debugMode = false;
    float debugInitialDelayHours = 0.01f;
    float debugActiveDurationHours = 0.02f;
    float debugCooldownHours = 0.01f;
    int32_t minTaskNumber = 0;
    bool isSelfClosing = false;          // hide window and button when the active period ends
    bool checkMoreOffersOnClose = false; // closing asks the offer manager for the next offer
    engine::Ref<engine::Text> countdownText;
    engine::Ref<engine::Text> countdownBtnText;
    engine::Ref<engine::Slider> countdownSlider;
    engine::Ref<engine::GameObject> offerUIHolder;    // the window; empty: the pop-up's own object
    engine::Ref<engine::GameObject> offerUIBtnHolder; // the on-screen button that opens it
    engine::Ref<engine::Animator> offerUIAnim;        // "Pop" on opening
    engine::Ref<PopUpsManager> popUpsManager;
    engine::EventSlot OnOfferOpen;
    engine::EventSlot OnOfferClose; // nothing raises it

    // ---- state ----
    bool isReady = false;     // available now (weWorkHard: armed, until the interstitials show it)
    bool isPurchased = false; // the product was owned when the pop-up started
    bool isPopupOpen = false; // shown with checkMoreOffersOnClose; the automatic offers skip it
    PopupEntryPoint _popupEntryPointCur = PopupEntryPoint::automatic;
    PopupOpenType _popupOpenTypeCur = PopupOpenType::auto_;
    engine::DateTime currentCycleStart;
    engine::DateTime currentActiveEnd;
    engine::TimeSpan timeLeft; // to the cycle start (cooldown) or to the active end
    PopupState _popupState = PopupState::FirstCooldown;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> guiManager;
    engine::Ref<TaskUIManager> taskUIManager;

    // Takes the references, then DelayStartTimers after 2 seconds of game time.
    void Start() override;
    // By type: regular and event offers read their purchase and start readiness and countdown;
    // weWorkHard arms itself when "we_work_hard" is absent.
    virtual void DelayStartTimers();
    // Sets the cycle, isReady and the on-screen button from the clock (and the event schedule).
    virtual void CheckIfReady();
    // Stops this pop-up's countdown and starts a new one: a pass now and every game second.
    virtual void StartCountdown();
    // One countdown pass.
    virtual void UpdateCountdown();
    // False when purchased; otherwise by type (offline income, event data, task range, or the
    // cycle and the task test), setting isReady for the offline, event and starter offers.
    virtual bool IsOfferAvailable();
    // The product key of the type exists (premium, collector, no adverts, starter pack).
    virtual bool IsOfferPurchased() const;
    // The on-screen button's form: entry point mainUI, open type requiredClick.
    virtual void _ShowOfferMainUI();
    // Nothing when the offer is not available (weWorkHard always shows); otherwise haptic pulse,
    // bonus sound, window shown, OnOfferOpen, button hidden, "Pop", context remembered, "open".
    virtual void _ShowOffer(PopupEntryPoint entry, PopupOpenType open);
    // Analytics "accepted" with open type requiredClick.
    virtual void _AcceptedOffer();
    // The close button: CloseOffer, open type requiredClick, "close".
    virtual void _CloseOffer();
    // CloseOffer, open type auto, "close".
    virtual void CloseOfferAuto();
    // Haptic pulse, click sound, window hidden; asks the manager for the next offer when set to.
    virtual void CloseOffer();

    void SendAnalytics_PopupAction(PopupActionType action) const;
    bool IsOpen() const;
    bool IsEventOffer() const;
    // The task test of the type (rebuilt cinema for event offers, the shop's starter-pack test).
    bool IsOverMinTaskNumber() const;
    // "OfferCycleStart_" + the type's name.
    std::string CycleStartKey() const;
    // "{h}<339> {mm}<340>": the hours within the day and two-digit minutes of a time left.
    static std::string CountdownText(engine::TimeSpan left);

private:
    engine::GameObject& Holder();
    void SetButton(bool shown);
    void SetWindow(bool shown);
    int CurrentTaskNumber() const;
    void CheckIfReadyRegular();
    void CheckIfReadyEvent();
    engine::Sequence CountdownLoop();

    engine::SequenceId countdown_;
    bool cycleErrorLogged_ = false;
};
