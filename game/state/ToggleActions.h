#pragma once
// Relays its object's switching on and off to the level data's wiring.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class ToggleActions : public engine::Behaviour {
public:
    // ---- level data ----
    engine::EventSlot OnObjectEnabled;  // raised every time the object is enabled
    engine::EventSlot OnObjectDisabled; // raised every time the object is disabled

    void OnEnable() override { OnObjectEnabled.Invoke(); }
    void OnDisable() override { OnObjectDisabled.Invoke(); }
};
