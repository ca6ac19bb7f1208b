#pragma once
// The sizes a layout reads from an element: its LayoutElement's values where set, else what the
// element offers itself (a layout group its children's totals, a label its text size), else 0.
// Axis 0 is the width, 1 the height. Preferred is never below min; flexible is never below 0.

namespace engine {

class GameObject;
class RectTransform;

class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    // Whether an enabled LayoutElement takes the object out of its parent's layout.
    static bool IgnoresLayout(const GameObject& object);
};

} // namespace engine
