#pragma once
// Base of the widgets the player works (buttons, toggles, sliders): the interactable switch and
// the look of each state on a target graphic. A selectable takes input only when it is
// interactable and no canvas group above it says otherwise.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/PointerEvents.h"

#include <string>

namespace engine {

class Graphic;
class Image;

// Tints of the target graphic per state (multiplied by colorMultiplier).
struct ColorBlock {
    Color normalColor = Color::white;
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    // Kept for level data; looks change at once.
    float fadeDuration = 0.1f;
};

// Sprites shown by the target image per state (empty: its own sprite).
struct SpriteState {
    std::string highlightedSprite;
    std::string pressedSprite;
    std::string selectedSprite;
    std::string disabledSprite;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    enum class Transition { None = 0, ColorTint = 1, SpriteSwap = 2, Animation = 3 };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    SpriteState spriteState;
    // The graphic that shows the state; when empty at wake, the first graphic on this object.
    Ref<Graphic> targetGraphic;

    void SetInteractable(bool value) { interactable = value; }
    // Own flag, and every canvas group above allows interaction.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    // The target graphic when it is an image.
    Image* image() const;
    bool isPointerInside() const { return pointerInside_; }
    bool isPointerDown() const { return pointerDown_; }

    // Shows the current state on the target graphic (the engine calls it every frame).
    void UpdateLook();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    // Overriders call these first.
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    mutable CanvasGroupChain groups_; // asked every frame for the look
    bool pointerInside_ = false;
    bool pointerDown_ = false;
};

} // namespace engine
