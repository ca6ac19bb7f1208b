/*
 * Keeps a number within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * input becomes a fraction of the track in UpdateDrag, then a value in SetNormalizedValue, and
 * ends in Set, which clamps, stores, redraws and notifies in that order. Awake and OnEnable write
 * the value directly, so bringing loaded data into range raises no event.
 */
#include "platform/ui/Slider.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Image.h"

#include <cmath>

namespace engine {

float Slider::ClampValue(float input) const {
    // The ends may be given in reverse: with minimum 10 and maximum 0, an input of 12 still clamps
    // to 10.
    float lo = Mathf::Min(minValue_, maxValue_);
    float hi = Mathf::Max(minValue_, maxValue_);
    float v = Mathf::Clamp(input, lo, hi);
    if (wholeNumbers_) v = Mathf::Round(v);
    return v;
}

namespace {
// NaN equals nothing, itself included, so the unchanged-value test in Set could not stop it.
bool Refused(const Slider& slider, float value, const char* what) {
    if (!std::isnan(value)) return false;
    Debug::LogWarning("Slider '" + slider.gameObject().name() + "': refused a " + what +
                      " that is not a number");
    return true;
}
} // namespace

void Slider::Set(float input, bool notify) {
    if (Refused(*this, input, "value")) return;
    float v = ClampValue(input);
    if (v == value_) return;
    value_ = v;
    // The value and visuals are in place before listeners run, so a listener that sets the same
    // value again stops at the equality test above.
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float value) {
    if (value == minValue_ || Refused(*this, value, "minimum")) return;
    minValue_ = value;
    Set(value_, true);
    // Set returns early when the value itself stays, yet its place in the range has changed: 5 in
    // 0..10 sits at 0.5, but in -10..10 at 0.75.
    UpdateVisuals();
}

void Slider::SetMaxValue(float value) {
    if (value == maxValue_ || Refused(*this, value, "maximum")) return;
    maxValue_ = value;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool value) {
    if (value == wholeNumbers_) return;
    wholeNumbers_ = value;
    // Turning rounding on can change the value at once, for example 2.6 to 3, and then notifies.
    Set(value_, true);
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    if (Mathf::Approximately(minValue_, maxValue_)) return 0.0f;
    return Mathf::InverseLerp(minValue_, maxValue_, value_);
}

void Slider::SetNormalizedValue(float value) {
    // SetValue still rounds: 0.37 of 0..10 gives 3.7, stored as 4 with whole numbers.
    SetValue(Mathf::Lerp(minValue_, maxValue_, value));
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (RectTransform* fill = fillRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        Image* image = fill->gameObject().GetComponent<Image>();
        if (image && image->type == Image::Type::Filled) {
            // The image shows the fraction itself, so its rectangle keeps the full anchors.
            image->SetFillAmount(n);
        } else if (reversed()) {
            // A reversed slider fills from the far end: at n = 0.25 the fill spans 0.75..1 and the
            // handle sits at 0.75.
            lo[a] = 1.0f - n;
        } else {
            hi[a] = n;
        }
        fill->anchorMin = lo;
        fill->anchorMax = hi;
    }
    if (RectTransform* handle = handleRect.get()) {
        Vector2 lo = Vector2::zero, hi = Vector2::one;
        lo[a] = hi[a] = reversed() ? 1.0f - n : n;
        handle->anchorMin = lo;
        handle->anchorMax = hi;
    }
}

void Slider::UpdateDrag(const Vector2& screenPoint) {
    // The area the handle (else the fill) moves in, else the slider itself.
    RectTransform* area = nullptr;
    // Handle anchors are fractions of the parent, so measuring along that parent puts the handle
    // where the pointer is.
    if (RectTransform* h = handleRect.get()) area = h->parentRect();
    if (!area) {
        if (RectTransform* f = fillRect.get()) area = f->parentRect();
    }
    if (!area) area = ComponentCast<RectTransform>(&transform());
    if (!area) return;
    Rect r = area->ScreenRect();
    int a = axis();
    float extent = a == 0 ? r.width : r.height;
    if (!(extent > 0.0f)) return;
    // Example: a track starting at x = 100 and 200 wide, pressed at 150, gives 0.25, or 0.75 when
    // reversed. Points beyond the ends clamp to 0 or 1.
    float n = Mathf::Clamp01(((a == 0 ? screenPoint.x : screenPoint.y) - (a == 0 ? r.x : r.y)) / extent);
    SetNormalizedValue(reversed() ? 1.0f - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base call comes first so the press is recorded even when the slider refuses the input.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    // Checked on each drag event, since the slider may be disabled while the button is held.
    if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
    UpdateDrag(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    // Small movements should move the value at once.
    eventData.useDragThreshold = false;
}

void Slider::Awake() {
    Selectable::Awake();
    // Level data writes the fields one by one; bring the value into its range once they are all in.
    if (std::isnan(value_)) value_ = minValue_;
    value_ = ClampValue(value_);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Repeated here because the fields may have been written since Awake.
    value_ = ClampValue(std::isnan(value_) ? minValue_ : value_);
    UpdateVisuals();
}

} // namespace engine
