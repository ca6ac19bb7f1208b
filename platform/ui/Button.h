#pragma once
// A button: a pointer click (press and release on it, see EventSystem) runs onClick, the calls
// wired in level data first, then listeners added by code. A button that is not interactable, or
// sits under a group that is not, swallows the click without running anything.

#include "platform/level/EventSlot.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventSlot onClick;

    // Runs onClick when the button is active, enabled and interactable (code's own press; the
    // pointer goes through EventSystem). Returns whether it ran.
    bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
};

} // namespace engine
