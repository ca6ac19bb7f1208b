#pragma once
// Routes the pointer to the screens. The input layer (or a test) reports presses, moves and
// releases in screen pixels (origin bottom-left); the system hit-tests the graphics of canvases
// that have a GraphicRaycaster and sends the events to handlers (PointerEvents.h):
//  - down goes to the nearest down handler above the topmost hit; the press belongs to that
//    object, or, without one, to the nearest click handler;
//  - a click is a release over the same click handler that took the press, with the pointer
//    never more than dragThreshold pixels from where it was pressed;
//  - a move beyond the threshold starts a drag on the nearest drag handler (the press then gets
//    its up event and loses the click when it is another object).
// Handlers that are not interactable still take their events, so a disabled button swallows
// the click. IsPointerOverGameObject tells game code (the joystick, camera swipes) whether the
// pointer is on a screen element; it is refreshed at every pointer event and at the start of each
// frame, and handed to Input::SetPointerOverUI at the same moments.
// Pointer events and RaycastAll come from code that may just have changed a screen, so they lay
// out the changed canvases first; the refresh at the start of a frame hit-tests the layout the
// last frame's pass left, as nothing but the frame's end ran since.

#include "platform/core/Engine.h"
#include "platform/ui/PointerEvents.h"

#include <map>
#include <vector>

namespace engine {

class EventSystem : public EngineSystem {
public:
    // The running engine's event system (created on first use); current() is null without one.
    static EventSystem& Of();
    static EventSystem* current();
    // Whether any pointer the current engine knows is over a raycast target (false without one).
    static bool IsPointerOverGameObject();
    static bool IsPointerOverGameObject(int pointerId);

    // Pixels a pressed pointer may travel and still click; beyond it a drag starts.
    float dragThreshold = 10.0f;
    // Seconds (real time) between presses that count as one multi-click.
    float multiClickTime = 0.3f;

    // Raycast targets under the point, topmost first: by canvas layer, then hierarchy order
    // (later siblings on top). Skips inactive objects, disabled graphics, graphics with
    // raycastTarget off, those under a group that does not block raycasts, and points clipped
    // away by a mask. Lays the canvases out first.
    std::vector<RaycastResult> RaycastAll(const Vector2& screenPoint);

    // Pointer input. `pointerId` tells fingers apart (0: the mouse or first finger).
    void PointerDown(const Vector2& position, PointerButton button = PointerButton::Left, int pointerId = 0);
    void PointerMove(const Vector2& position, int pointerId = 0);
    void PointerUp(const Vector2& position, PointerButton button = PointerButton::Left, int pointerId = 0);
    // A wheel step over `position` (positive y: up).
    void Scroll(const Vector2& position, const Vector2& delta);
    // Press and release at one point.
    void Click(const Vector2& position, PointerButton button = PointerButton::Left);
    // Press at `from`, move there in `steps` (at least 1) even moves, release at `to`.
    void Drag(const Vector2& from, const Vector2& to, int steps = 5);

    // The selectable the last press landed on (null after a press on anything else).
    GameObject* currentSelectedGameObject() const;
    void SetSelectedGameObject(GameObject* object);

    void BeginFrame() override;
    void OnLevelUnloaded() override;

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
        bool known = false;
        Ref<GameObject> lastPress;
        bool overUi = false;
    };
    // The topmost raycast target under the point (none: an invalid result). With `layOut` the
    // changed canvases are laid out first.
    RaycastResult RaycastTop(const Vector2& screenPoint, bool layOut);
    // Moves the pointer: hover changes, drag start and drag events.
    void MoveTo(Pointer& pointer, const Vector2& position);
    void UpdateHover(Pointer& pointer, GameObject* over);

    std::map<int, Pointer> pointers_;
    Ref<GameObject> selected_;
};

} // namespace engine
