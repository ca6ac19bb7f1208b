#pragma once
// The stand-still pad of one booster: once the player has stood still in it for longer than
// `loadTime` (while the booster's panel is hidden), it raises OnPlayerStay, once until the player
// leaves. Walking inside pauses the count without resetting it.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

namespace engine {
class Image;
}

class BoosterTrigger : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> panelUI; // while shown, the pad does nothing
    engine::Ref<engine::Image> loadingUI;    // radial fill of the count
    float loadTime = 1.0f;                   // seconds; fires on the first step beyond it
    engine::EventSlot OnPlayerStay;
    engine::EventSlot OnPlayerExit;

    // ---- state ----
    float loadTimer = 0.0f;
    bool panelWasShown = false;

    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void OnDisable() override;

    // The fill shows loadTimer / loadTime.
    void UpdateLoadingUI();
};
