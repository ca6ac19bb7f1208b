#pragma once
// Tells its parent group (UITransparency) each time this element is shown or hidden.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class OnEnableUIScript : public engine::Behaviour {
public:
    // ---- level data ----
    engine::EventSlot OnCheckParentTrasnparency;

    void OnEnable() override { OnCheckParentTrasnparency.Invoke(); }
    void OnDisable() override { OnCheckParentTrasnparency.Invoke(); }
};
