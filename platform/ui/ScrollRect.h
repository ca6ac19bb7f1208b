#pragma once
// A scroll view: dragging moves `content` inside `viewport` (its own rectangle when empty), with
// inertia after release and, by movement type, an elastic or hard stop at the edges. Normalized
// positions run 0..1: horizontal 0 shows the content's left edge, vertical 0 its bottom and 1 its
// top. Code may move the content itself (anchoredPosition or the Transform); the view reads the
// content's place anew each time.

#include "platform/level/EventSlot.h"
#include "platform/math/Vector2.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Elastic: seconds the content takes to spring back inside.
    float elasticity = 0.1f;
    bool inertia = true;
    // Share of the speed kept after one second of coasting (0..1).
    float decelerationRate = 0.135f;
    // Pixels per wheel step.
    float scrollSensitivity = 1.0f;
    // Raised with the normalized position when the content moves (checked after LateUpdate).
    EventSlotOf<Vector2> onValueChanged;

    Vector2 normalizedPosition();
    // Values are clamped to 0..1, so the content stays within the view's bounds.
    void SetNormalizedPosition(const Vector2& value);
    float horizontalNormalizedPosition();
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition();
    void SetVerticalNormalizedPosition(float value);

    // Content units per second.
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(const Vector2& value) { velocity_ = value; }
    void StopMovement() { velocity_ = Vector2::zero; }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    // Axis-aligned bounds in the content's parent space (the space of anchoredPosition).
    struct Bounds {
        Vector2 min, max;
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    RectTransform* viewRect() const;
    // Measures view and content; false without content or view.
    bool UpdateBounds();
    // How far the content must move to cover the view after moving by `delta`.
    Vector2 CalculateOffset(const Vector2& delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    // A screen point in the content's parent space.
    Vector2 ScreenToContentSpace(const Vector2& screen) const;
    float GetNormalized(int axis) const;
    void SetNormalized(float value, int axis);

    Bounds view_, content_;
    Bounds prevView_, prevContent_;
    Vector2 prevPosition_;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    bool dragging_ = false;
    bool hasPrev_ = false;
};

} // namespace engine
