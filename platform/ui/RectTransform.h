#pragma once
// The transform of a screen element: a rectangle placed by anchors in its parent's rectangle.
// It replaces the object's Transform in level data:
//   "transform": {"type": "RectTransform", "fields": {"anchorMin": [0, 1], "sizeDelta": [200, 80]}}
//
// The rectangle is the source of truth and the Transform's local position follows it: the pivot
// sits at the anchor reference point plus `anchoredPosition`. Moving the object through the
// Transform (SetLocalPosition, SetPosition, SetParent keeping the world pose) is folded back into
// `anchoredPosition` at the next sync; after a parent change the object keeps its place on screen
// when the change kept its world position, else its anchoring. A sync happens on every corner or
// screen-rectangle query, at the frame's UI pass when its canvas is laid out or when it or a
// rectangle above it moved, and when the object wakes; at wake the fields win, so a level's
// "position" entry does not place a RectTransform.
//
// On a screen-space canvas world units are screen pixels (origin bottom-left, y up).

#include "platform/core/Transform.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <string>

namespace engine {

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    // Creates an active object with a RectTransform in the running world, awake at once; the
    // way to build a screen element in code (replacing the Transform of a live object is not).
    static RectTransform& Create(std::string name, Transform* parent = nullptr);

    // Fractions (0..1) of the parent rectangle. Equal anchors pin a point; apart they stretch.
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    // The pivot's offset from the anchor reference point, in parent units.
    Vector2 anchoredPosition{0.0f, 0.0f};
    // Size minus the size spanned by the anchors (the size itself when the anchors are equal).
    Vector2 sizeDelta{100.0f, 100.0f};
    // The point the rectangle is placed and scaled about, as a fraction of its own size.
    Vector2 pivot{0.5f, 0.5f};

    // Lower-left and upper-right corners relative to the lower-left and upper-right anchors.
    Vector2 offsetMin() const { return anchoredPosition - Vector2::Scale(sizeDelta, pivot); }
    Vector2 offsetMax() const { return anchoredPosition + Vector2::Scale(sizeDelta, Vector2::one - pivot); }
    // Moves one corner, keeping the other where it is.
    void SetOffsetMin(const Vector2& value);
    void SetOffsetMax(const Vector2& value);

    // The rectangle in its own space (the pivot at the origin). Needs no sync.
    Rect rect() const;
    // Corners in world space: lower-left, upper-left, upper-right, lower-right. Syncs first.
    void GetWorldCorners(Vector3 corners[4]);
    // Corners in its own space, same order.
    void GetLocalCorners(Vector3 corners[4]) const;
    // The axis-aligned bounds of the world corners: the screen rectangle in pixels for elements of
    // a screen-space canvas (origin bottom-left). Syncs first.
    Rect ScreenRect();

    // Whether a screen point falls inside the rectangle (rotation and scale considered). Syncs.
    bool ContainsScreenPoint(const Vector2& screenPoint);
    // The screen point in the rectangle's own space (pivot at the origin). Syncs. False, with
    // `local` untouched, when the rectangle is collapsed to nothing (a scale of 0).
    bool ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local);

    // Sets the size along an axis, keeping the anchors (sizeDelta absorbs the anchor span).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Pins one edge of the parent: anchors on that edge, `inset` pixels in, `size` across.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // The parent when it is a RectTransform, else null.
    RectTransform* parentRect() const;

    // Brings the local position in line with the anchors, after syncing every RectTransform above.
    void SyncPosition();

    void Awake() override;

private:
    friend class CanvasUpdateSystem;
    friend class LayoutRebuilder;
    friend class LayoutNodes;
    // Syncs this one only; the parent must be in sync already.
    void SyncSelf();
    // Where the pivot sits with anchoredPosition zero, relative to the parent's pivot.
    Vector2 AnchorReference() const;

    // What the last sync left, to tell who moved the object since.
    bool baseline_ = false;
    Vector2 lastAnchored_{0.0f, 0.0f};
    Vector2 lastLocal_{0.0f, 0.0f};
    Vector2 lastWorld_{0.0f, 0.0f};
    const Transform* lastParent_ = nullptr;
};

} // namespace engine
