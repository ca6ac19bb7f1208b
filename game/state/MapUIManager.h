#pragma once
// The cinema map screen. So far what other screens call: the refresh of the map's currency
// exchangers and the restart of the prestige tutorial at the end of a cinema's content; the map
// itself grows here.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <vector>

class PreciseCurrencyExchange;

class MapUIManager : public engine::Behaviour {
public:
    // Every new one takes the place.
    static inline engine::Ref<MapUIManager> instance;

    static constexpr float kWait = 0.75f; // seconds of game time before OnContentEnd

    // ---- level data ----
    std::vector<engine::Ref<PreciseCurrencyExchange>> preciseCurrencyExchanges;
    engine::EventSlot OnContentEnd; // raised when the prestige tutorial is restarted

    void Awake() override;

    // SetValues on every listed exchanger (gone ones skipped).
    void UpdateCurrencyExchanges();
    // Outside event levels: OnContentEnd after 0.75 s of game time. In an event level nothing.
    void RestartPrestigeTutorial();

private:
    engine::Sequence RestartPrestigeTutorialIE();
};
