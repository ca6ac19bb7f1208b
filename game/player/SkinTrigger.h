#pragma once
// The skins window's pad: the player standing still on it fills a ring over `loadTime` seconds,
// then the window opens, once until the player leaves the pad. The player's ground ring is hidden
// while it fills.

#include "platform/core/Component.h"
#include "platform/ui/Image.h"

class SkinTrigger : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Image> loadingUI; // radial fill
    float loadTime = 1.0f;                // seconds; the window opens once the timer exceeds it

    // ---- state ----
    float loadTimer = 0.0f;
    bool panelWasShown = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;
};
