/*
 * Turns pointer events and the interactable switch into a visible state. The pointer handlers only
 * record flags; UpdateLook derives the state from them afresh and applies it to the target
 * graphic, so a change in a canvas group shows without any notification. Enabling registers the
 * widget with CanvasUpdateSystem and disabling removes it.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && groups_.AllowsInteraction(gameObject());
}

// The order of the tests is the priority: disabled hides a press, and a press hides hovering. A
// held button stays Pressed when the pointer leaves, until the button is released.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Image* Selectable::image() const {
    return targetGraphic.As<Image>().get();
}

// Does nothing without a target graphic. None and Animation leave the graphic untouched, and
// SpriteSwap has an effect only when the graphic is an Image.
void Selectable::UpdateLook() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic) return;
    SelectionState state = currentSelectionState();
    if (transition == Transition::ColorTint) {
        Color tint = colors.normalColor;
        switch (state) {
        case SelectionState::Normal:
            tint = colors.normalColor;
            break;
        case SelectionState::Highlighted:
            tint = colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            tint = colors.pressedColor;
            break;
        case SelectionState::Selected:
            tint = colors.selectedColor;
            break;
        case SelectionState::Disabled:
            tint = colors.disabledColor;
            break;
        }
        graphic->CrossFadeColor(tint * colors.colorMultiplier, colors.fadeDuration, true, true);
    } else if (transition == Transition::SpriteSwap) {
        if (Image* img = image()) {
            switch (state) {
            case SelectionState::Normal:
                // Dropping the override brings back the image's own sprite.
                img->overrideSprite.clear();
                break;
            case SelectionState::Highlighted:
                img->overrideSprite = spriteState.highlightedSprite;
                break;
            case SelectionState::Pressed:
                img->overrideSprite = spriteState.pressedSprite;
                break;
            case SelectionState::Selected:
                img->overrideSprite = spriteState.selectedSprite;
                break;
            case SelectionState::Disabled:
                img->overrideSprite = spriteState.disabledSprite;
                break;
            }
        }
    }
}

// The flag is set even while the widget is not interactable; currentSelectionState hides it until
// interaction is allowed again.
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
}
void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
}

void Selectable::Awake() {
    // A graphic that is already assigned wins over the search.
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    CanvasUpdateSystem::Of().Register(*this);
}

// Both flags are cleared so that a widget disabled in mid-press does not come back looking pressed
// or hovered.
void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    // Uses Find and accepts null, since the system may not exist at this point; there is then
    // nothing to unregister from.
    if (CanvasUpdateSystem* system = CanvasUpdateSystem::Find()) system->Unregister(*this);
}

} // namespace engine
