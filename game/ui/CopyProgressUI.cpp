/*
 * Passes a fill amount to a second image on request; an empty reference leaves it as it was.
 */
#include "game/ui/CopyProgressUI.h"

#include "platform/ui/Image.h"

void CopyProgressUI::Copy() {
    const engine::Image* original = originalProgress.get();
    engine::Image* copy = copyProgress.get();
    if (original && copy) copy->SetFillAmount(original->fillAmount());
}

void CopyProgressUI::Set(float value) {
    if (engine::Image* copy = copyProgress.get()) copy->SetFillAmount(value);
}
