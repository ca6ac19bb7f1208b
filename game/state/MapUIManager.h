#pragma once
// The cinema map screen. So far what other screens call: the refresh of the map's currency
// exchangers, the restart of the prestige tutorial at the end of a cinema's content and the map
// button's check when the task chain loads; the map itself grows here.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/level/EventSlot.h"

#include <vector>

class PreciseCurrencyExchange;

class MapUIManager : public engine::Behaviour {
public:
    // Every new one takes the place.
    static inline engine::Ref<MapUIManager> instance;

    static constexpr float kWait = 0.75f; // seconds of game time before OnContentEnd
    static constexpr const char* SAVE_PREF_ENABLED_MAP_BUTTON = "EnabledMapButton";

    // ---- level data ----
    engine::Ref<engine::GameObject> mapBtn; // the HUD's map button
    std::vector<engine::Ref<PreciseCurrencyExchange>> preciseCurrencyExchanges;
    engine::EventSlot OnContentEnd; // raised when the prestige tutorial is restarted

    void Awake() override;

    // Without SAVE_PREF_ENABLED_MAP_BUTTON the map button is hidden; with it, shown unless the
    // active level is an event level.
    void CheckToOpenMap();
    // SetValues on every listed exchanger (gone ones skipped).
    void UpdateCurrencyExchanges();
    // Outside event levels: OnContentEnd after 0.75 s of game time. In an event level nothing.
    void RestartPrestigeTutorial();

private:
    engine::Sequence RestartPrestigeTutorialIE();
};
