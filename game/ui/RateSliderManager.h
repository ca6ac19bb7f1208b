#pragma once
// The rate window's slider: while it opens it invites the player (the hand shows and the player
// character, on its close-up camera, acts out the value); once the player takes it over, the
// submit button shows. Submitting leads to the feedback window for 1 to 3 stars and to the
// store-page window otherwise.

#include "game/state/AnalyticsTypes.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <cstdint>
#include <string>

namespace engine {
class Animator;
class GameObject;
class Slider;
class Text;
} // namespace engine
class GUIManager;
class PlayerController;

class RateSliderManager : public engine::Behaviour {
public:
    static constexpr float kSubmitDelay = 0.25f; // game seconds before the outcome
    static constexpr float kCloseDelay = 0.5f;   // game seconds before the rate window hides

    // ---- level data ----
    engine::Ref<engine::Slider> slider; // its range and whole-number steps come from level data
    engine::Ref<engine::Text> rateValueText;
    engine::Ref<engine::GameObject> submitBtn;
    engine::Ref<engine::GameObject> hand;
    engine::Ref<GUIManager> gUIManager;
    int32_t animationLayerIndex = 1;

    // ---- state ----
    int32_t rateValue = 0;
    bool autoCycling = true;

    // The slider value rounded halves to even: the rating a value stands for.
    static int32_t RatingOf(float value);
    // The submit analytics action of a rating (accepted_OneStar for anything but 2 to 5).
    static PopupActionType AcceptedActionOf(int32_t rating);
    // The rating label's text: the rating followed by ".0".
    static std::string RatingText(int32_t rating);

    // Takes the level's player controller.
    void Start() override;

    // Auto cycling, the player's animator and close-up camera on, the slider set to 5 (and
    // watched from the first opening on), submit hidden, hand shown, the open analytics.
    void StartMovingSlider();
    // Click feedback, the rating from the slider, its label and "Star_n" state; submit shown once
    // the player has taken the slider.
    void ValueChangeCheck();
    // The player takes the slider: submit shown, hand hidden.
    void StopAutoCycling();
    // Click feedback, submit hidden, DelayAction after kSubmitDelay, the accepted analytics.
    void SumbitRate();
    // Click feedback, submit hidden, the window closed on the next frame, the close analytics.
    void SimplyCloseRate();
    // The outcome window of rateValue, with the rate window closing after kCloseDelay.
    void DelayAction();

private:
    void ClickFeedback() const;
    GUIManager* Hub() const;

    engine::Ref<PlayerController> player;
    engine::Ref<engine::Animator> playerAnimator;
    bool listening_ = false;
};
