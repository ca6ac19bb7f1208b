#pragma once
// The offer pop-ups' scheduler. So far what a cinema's start needs: a moment after the level has
// started it opens the first listed pop-up whose offer is available (entry point automatic, open
// type auto), then raises OnStartOffersChecked; the offer cycle grows here.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/level/EventSlot.h"

#include <vector>

class PopUp;

class PopUpsManager : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<PopUpsManager> instance;

    // ---- level data ----
    std::vector<engine::Ref<PopUp>> popUps; // in priority order; empty entries are skipped
    float startDelay = 1.0f; // seconds of game time after the first run (the save loads at 0.5 s)
    engine::EventSlot OnStartOffersChecked;
    // Raised when there is nothing more to open (the season pass reopens its preview then).
    engine::Event<> OnLastOffferShow;

    void Awake() override;
    void Start() override;

    // Opens the first available pop-up; true when one opened.
    bool CheckOffers();
    // Opens the next allowed and available offer, or raises OnLastOffferShow; a pop-up calls it
    // when it closes.
    void CheckAvailableOffer();

private:
    void CheckStartOffers();
};
