#pragma once
// The window shown after every interstitial: it pays a small share of the level's reference price
// in the level's cash. The steps run in real time, so they go on while the game is paused.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

#include <cstdint>

class CashDependObject;

namespace engine {
class Animator;
class Text;
} // namespace engine

class InterstitialRewardWindow : public engine::Behaviour {
public:
    static constexpr float kPayDelay = 0.5f;     // real seconds from opening to the payment
    static constexpr float kButtonsDelay = 0.8f; // real seconds from the payment to the buttons

    // ---- level data ----
    float cashMultiplier = 0.05f;                   // share of the reference price paid
    engine::Ref<engine::Text> cashText;             // "$" and the amount
    engine::Ref<CashDependObject> cashDependObject; // optional: flying cash icons
    engine::Ref<engine::GameObject> closeBtn;       // shown with the no-adverts button at the end
    engine::Ref<engine::GameObject> noAdsGO;
    engine::Ref<engine::Animator> myAnim; // optional: plays "Pop" on opening

    // ---- state ----
    int32_t cashValue = 0;

    // The value of this opening: cashMultiplier times the reference price (0 without a price
    // monitor), to the nearest integer with ties to even, and its text.
    void OnEnable() override;
    // Haptic pulse, reward sound, the window shown, the reward steps started, "Pop". Each call
    // pays once (an advert that ends while the window is still open pays again).
    void Open();
    // Haptic pulse, click sound, the window and both buttons hidden (a payment not yet made is
    // dropped with the window).
    void Close();

private:
    engine::Sequence RewardSteps();
};
