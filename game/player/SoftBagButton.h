#pragma once
// The HUD button of a cash bag: its remaining time, bar and value.

#include "platform/core/Component.h"

#include <functional>

namespace engine {
class Button;
class Slider;
class Text;
} // namespace engine

class SoftBagButton : public engine::Behaviour {
public:
    engine::Ref<engine::Text> timeLeft;
    engine::Ref<engine::Text> amount;
    engine::Ref<engine::Slider> sliderTime;
    engine::Ref<engine::Button> button;

    // The click runs `action` alone.
    void OnButtonClick(std::function<void()> action);
    // The remaining time (totalTime - time) and the bar at 1 - time / totalTime.
    void UpdateTime(float time, float totalTime);
    // "$" and the value in the price format.
    void UpdateValue(int value);
};
