/*
 * Passive view of the bag's button: SoftBag supplies the click action, the elapsed time and the
 * price, and nothing is kept here.
 */
#include "game/player/SoftBagButton.h"

#include "game/state/Formatting.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

void SoftBagButton::OnButtonClick(std::function<void()> action) {
    engine::Button* target = button.get();
    if (!target) return;
    // Replaces earlier handlers, so setting an action twice still runs only the latest.
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener(std::move(action));
}

void SoftBagButton::UpdateTime(float time, float totalTime) {
    if (engine::Text* label = timeLeft.get()) label->SetText(Formatting::FormatTime(totalTime - time));
    // The bar drains: 10 s into 30 gives about 0.67. A zero total shows it empty.
    if (engine::Slider* bar = sliderTime.get())
        bar->SetValue(totalTime > 0.0f ? 1.0f - time / totalTime : 0.0f);
}

void SoftBagButton::UpdateValue(int value) {
    if (engine::Text* label = amount.get()) label->SetText("$" + Formatting::FormatPrice(value));
}
