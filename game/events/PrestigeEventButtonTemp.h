#pragma once
// A plain button that runs the festival switch of the level directly.

#include "platform/core/Component.h"

class PrestigeEventButtonTemp : public engine::Behaviour {
public:
    // Adds the switch of the current ScenesPrestigeEvent::instance to this object's button.
    void Start() override;
};
