/*
 * Counts a list's children and sets a slider's range and value from that count.
 */
#include "game/events/SliderCoverController.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

void SliderCoverController::Init() {
    engine::RectTransform* list = content.get();
    if (!list) return;
    totalItems = list->childCount();
    // A height of 500 with 4 children gives 125.
    itemHeight = totalItems > 0 ? list->rect().height / static_cast<float>(totalItems) : 0.0f;
    if (engine::Slider* bar = coverSlider.get()) {
        bar->SetMaxValue(static_cast<float>(totalItems));
        bar->SetValue(static_cast<float>(itemsToCover));
    }
}
