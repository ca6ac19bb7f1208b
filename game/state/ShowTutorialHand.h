#pragma once
// A hint object shown on the game's first run only: its key is written the first time, and from
// then on the object switches itself off when it first runs.

#include "platform/core/Component.h"

#include <string>

class ShowTutorialHand : public engine::Behaviour {
public:
    // ---- level data ----
    std::string key; // integer preference key, shared by every cinema; done once it exists

    // True while the key does not exist.
    bool IsShowing() const;

    void Start() override;
};
