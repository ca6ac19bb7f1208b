#pragma once
// The root of a screen: its objects below are drawn and hit-tested as one layer. A root canvas in
// a screen-space mode sizes its RectTransform to the screen (Screen::width x Screen::height
// pixels divided by the scale factor), so its children lay out against the screen. Canvases draw
// in ascending sortingOrder (ties: the order they were enabled); a canvas below another canvas
// belongs to that one's layer unless it sets overrideSorting. Only canvases with an enabled
// GraphicRaycaster take pointer input. World-space canvases are not drawn on the screen list.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;
class Transform;

enum class RenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

class Canvas : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    int sortingOrder = 0;
    // Nested canvases: draw in a layer of their own at sortingOrder.
    bool overrideSorting = false;
    // Screen pixels per canvas unit; a CanvasScaler on the same object overwrites it.
    float scaleFactor = 1.0f;

    // Whether no enabled canvas sits above this one.
    bool isRootCanvas() const;
    // The top canvas of this one's hierarchy (itself when it is the root).
    Canvas& rootCanvas();
    // Null (with an error logged when the canvas enables) when the object has a plain Transform.
    RectTransform* rectTransform() const;
    bool isScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
    // The sorting order this canvas's layer draws with.
    int effectiveSortingOrder();

    // Lays out every canvas now (layout groups, positions, selectable looks). The engine does it
    // after LateUpdate each frame; call it when code needs the positions sooner.
    static void ForceUpdateCanvases();

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;
    // The canvases on the objects above this one, nearest first, kept while the hierarchy stays
    // as it was (its root and Transform::hierarchyStamp); their switches are read at each use.
    const std::vector<Canvas*>& CanvasesAbove() const;
    mutable const Transform* aboveRoot_ = nullptr;
    mutable uint64_t aboveStamp_ = 0;
    mutable std::vector<Canvas*> above_;
    // Sizes and places a root screen-space canvas over the screen. Returns whether it did.
    bool DriveRect();
};

} // namespace engine
