/*
 * Moves a content rectangle behind a view in response to drags, the wheel, code and its own
 * coasting. UpdateBounds measures both rectangles into view_ and content_, and the offset and
 * normalized-position maths read only those two, so a measurement has to come first. Drag and
 * wheel handlers change the content's anchoredPosition between frames; LateUpdate then springs or
 * coasts it, learns the drag speed from the distance moved, and raises onValueChanged by comparing
 * with the previous frame. The velocity is shared: a drag builds it, and release leaves it for
 * LateUpdate to spend.
 */
#include "platform/ui/ScrollRect.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"

#include <cmath>

namespace engine {
namespace {

// How far an elastic edge gives when pulled `over` pixels past it.
float RubberDelta(float over, float viewSize) {
    // The result grows ever more slowly with `over` and stays below viewSize. With over = 100 and
    // viewSize = 200, 1 - 1 / 1.275 is about 0.216, so the edge gives about 43 pixels. A view
    // without size gives nothing, which also avoids the division by zero.
    if (!(viewSize > 0.0f)) return 0.0f;
    return (1.0f - 1.0f / (Mathf::Abs(over) * 0.55f / viewSize + 1.0f)) * viewSize * Mathf::Sign(over);
}

} // namespace

// Falls back to this object's own transform, and is null when that is not a RectTransform either.
RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return ComponentCast<RectTransform>(&transform());
}

// Without content, or with content that has no parent, the screen point is returned unconverted,
// just as UpdateBounds then measures in world space.
Vector2 ScrollRect::ScreenToContentSpace(const Vector2& screen) const {
    Vector3 p(screen.x, screen.y, 0.0f);
    RectTransform* c = content.get();
    if (c && c->parent()) p = c->parent()->InverseTransformPoint(p);
    return Vector2(p.x, p.y);
}

bool ScrollRect::UpdateBounds() {
    RectTransform* c = content.get();
    RectTransform* v = viewRect();
    if (!c || !v) return false;
    Transform* space = c->parent();
    auto measure = [space](RectTransform& rt) {
        Vector3 corners[4];
        rt.GetWorldCorners(corners);
        // Starts inverted, so the first corner sets both ends. Taking the extremes of four corners
        // also covers rotated rectangles.
        Bounds b{Vector2(Mathf::Infinity, Mathf::Infinity),
                 Vector2(Mathf::NegativeInfinity, Mathf::NegativeInfinity)};
        for (Vector3 p : corners) {
            if (space) p = space->InverseTransformPoint(p);
            b.min = Vector2::Min(b.min, Vector2(p.x, p.y));
            b.max = Vector2::Max(b.max, Vector2(p.x, p.y));
        }
        return b;
    };
    view_ = measure(*v);
    content_ = measure(*c);
    // Content smaller than the view counts as view-sized, placed by the content's pivot.
    for (int a = 0; a < 2; ++a) {
        // Example: view 100 wide, content from 0 to 60, so excess is 40. Pivot 0 moves the centre
        // from 30 to 50 and the padded content spans 0..100, keeping its left edge; pivot 1 gives
        // -40..60, keeping its right edge. Later code can therefore rely on content_ being at
        // least as large as view_.
        float excess = view_.size()[a] - content_.size()[a];
        if (excess <= 0.0f) continue;
        float centre = (content_.min[a] + content_.max[a]) * 0.5f - excess * (c->pivot[a] - 0.5f);
        float half = view_.size()[a] * 0.5f;
        content_.min[a] = centre - half;
        content_.max[a] = centre + half;
    }
    return true;
}

// Works on the last measured bounds, so `delta` must be relative to the content's place at that
// measurement. With view 0..100 and content 0..300, a delta of 20 would open a gap at the low
// edge, and the offset is -20. Because content_ is never smaller than view_, a gap can open at one
// end only. Disabled axes keep an offset of 0.
Vector2 ScrollRect::CalculateOffset(const Vector2& delta) const {
    Vector2 offset;
    if (movementType == MovementType::Unrestricted) return offset;
    bool enabled[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
        if (!enabled[a]) continue;
        float toMin = view_.min[a] - (content_.min[a] + delta[a]);
        float toMax = view_.max[a] - (content_.max[a] + delta[a]);
        if (toMin < -0.001f)
            offset[a] = toMin;
        else if (toMax > 0.001f)
            offset[a] = toMax;
    }
    return offset;
}

// A disabled axis keeps its present coordinate whatever the caller computed. The bounds are
// measured again after a move so that later reads in the same frame match the new place.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position == c->anchoredPosition) return;
    c->anchoredPosition = position;
    UpdateBounds();
}

// Example: view 0..100 and content -50..250 hide 200, of which 50 lie before the view, giving
// 0.25. When nothing is hidden the division is skipped and the answer is 0 or 1, by whether the
// content starts before the view.
float ScrollRect::GetNormalized(int axis) const {
    float hidden = content_.size()[axis] - view_.size()[axis];
    if (hidden < 0.001f) return view_.min[axis] > content_.min[axis] + 0.001f ? 1.0f : 0.0f;
    return (view_.min[axis] - content_.min[axis]) / hidden;
}

void ScrollRect::SetNormalized(float value, int axis) {
    RectTransform* c = content.get();
    // A NaN delta would not pass for a small step below and would be written into the content's
    // position.
    if (std::isnan(value)) {
        Debug::LogWarning("ScrollRect '" + gameObject().name() +
                          "': refused a position that is not a number");
        return;
    }
    if (!c || !UpdateBounds()) return;
    value = Mathf::Clamp01(value);
    float hidden = content_.size()[axis] - view_.size()[axis];
    // Inverse of GetNormalized: with view 0..100, content 0..300 and value 0.25, the content's low
    // edge belongs at -50, so delta is -50. The position is written directly, so this also works
    // on an axis that is disabled for dragging.
    float delta = (view_.min[axis] - value * hidden) - content_.min[axis];
    if (Mathf::Abs(delta) <= 0.01f) return;
    Vector2 position = c->anchoredPosition;
    position[axis] += delta;
    c->anchoredPosition = position;
    // Otherwise leftover coasting would carry the content away from the place just set.
    velocity_[axis] = 0.0f;
    UpdateBounds();
}

Vector2 ScrollRect::normalizedPosition() {
    if (!UpdateBounds()) return Vector2::zero;
    return Vector2(GetNormalized(0), GetNormalized(1));
}

void ScrollRect::SetNormalizedPosition(const Vector2& value) {
    SetNormalized(value.x, 0);
    SetNormalized(value.y, 1);
}

float ScrollRect::horizontalNormalizedPosition() {
    return UpdateBounds() ? GetNormalized(0) : 0.0f;
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalized(value, 0);
}
float ScrollRect::verticalNormalizedPosition() {
    return UpdateBounds() ? GetNormalized(1) : 0.0f;
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalized(value, 1);
}

// A press stops coasting content even if no drag follows.
void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) velocity_ = Vector2::zero;
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !UpdateBounds()) return;
    pointerStart_ = ScreenToContentSpace(eventData.position);
    contentStart_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !UpdateBounds())
        return;
    RectTransform* c = content.get();
    // Computed from where the drag began rather than step by step, so rounding does not build up
    // and the content returns exactly when the pointer does.
    Vector2 position = contentStart_ + (ScreenToContentSpace(eventData.position) - pointerStart_);
    Vector2 offset = CalculateOffset(position - c->anchoredPosition);
    // This puts the content back at the edge; the elastic case then lets it out again by the
    // damped amount. A pull of 100 past the edge of a 200 pixel view has offset -100, and
    // subtracting RubberDelta's -43 leaves it 43 pixels past.
    position += offset;
    if (movementType == MovementType::Elastic) {
        for (int a = 0; a < 2; ++a) {
            if (offset[a] != 0.0f) position[a] -= RubberDelta(offset[a], view_.size()[a]);
        }
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button == PointerButton::Left) dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!isActiveAndEnabled() || !UpdateBounds()) return;
    // Wheel up shows what is above: the content moves down.
    Vector2 delta(eventData.scrollDelta.x, -eventData.scrollDelta.y);
    // With one axis enabled, the stronger wheel direction drives it, so a sideways wheel still
    // scrolls a vertical list: (3, -1) becomes (0, 3).
    if (vertical && !horizontal) {
        if (Mathf::Abs(delta.x) > Mathf::Abs(delta.y)) delta.y = delta.x;
        delta.x = 0.0f;
    }
    if (horizontal && !vertical) {
        if (Mathf::Abs(delta.y) > Mathf::Abs(delta.x)) delta.x = delta.y;
        delta.y = 0.0f;
    }
    RectTransform* c = content.get();
    Vector2 position = c->anchoredPosition + delta * scrollSensitivity;
    // Elastic content may be wheeled past its edge; LateUpdate springs it back.
    if (movementType == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition);
    SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c || !UpdateBounds()) return;
    float dt = Time::unscaledDeltaTime;
    Vector2 offset = CalculateOffset(Vector2::zero);
    if (dt > 0.0f) {
        if (!dragging_ && (offset != Vector2::zero || velocity_ != Vector2::zero)) {
            Vector2 position = c->anchoredPosition;
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0.0f) {
                    float speed = velocity_[a];
                    // SmoothDamp updates the speed it is given, so a fling that crosses the edge
                    // carries its speed into the spring.
                    position[a] =
                        Mathf::SmoothDamp(c->anchoredPosition[a], c->anchoredPosition[a] + offset[a], speed,
                                          elasticity, Mathf::Infinity, dt);
                    if (Mathf::Abs(speed) < 1.0f) speed = 0.0f;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // Raising the rate to dt makes the slowdown independent of frame rate: at
                    // 0.135, a speed of 1000 falls to 135 after one second. Speeds below 1 become
                    // 0 so that coasting ends.
                    velocity_[a] *= Mathf::Pow(Mathf::Clamp01(decelerationRate), dt);
                    if (Mathf::Abs(velocity_[a]) < 1.0f) velocity_[a] = 0.0f;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0.0f;
                }
            }
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(position - c->anchoredPosition);
            SetContentAnchoredPosition(position);
        }
        // Needs the previous frame's position, so it must run before prevPosition_ is overwritten
        // below. Blending by dt * 10 smooths uneven pointer movement: a frame of 0.02 s takes a
        // fifth of the new measurement.
        if (dragging_ && inertia && hasPrev_) {
            Vector2 measured = (c->anchoredPosition - prevPosition_) / dt;
            velocity_ = Vector2::Lerp(velocity_, measured, dt * 10.0f);
        }
    }
    // A resized view or content counts as a move too. The first frame after enabling only records
    // the state and raises nothing.
    bool moved = !hasPrev_ || !(view_ == prevView_) || !(content_ == prevContent_) ||
                 c->anchoredPosition != prevPosition_;
    prevView_ = view_;
    prevContent_ = content_;
    prevPosition_ = c->anchoredPosition;
    bool first = !hasPrev_;
    hasPrev_ = true;
    if (moved && !first) onValueChanged.Invoke(Vector2(GetNormalized(0), GetNormalized(1)));
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = Vector2::zero;
    // Forgets the old place, so movement made while disabled gives neither an event nor a burst of
    // speed on return.
    hasPrev_ = false;
}

} // namespace engine
