#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along it. With
// wholeNumbers the value is rounded (halves to even). onValueChanged runs once per actual change
// of the value, never when a set leaves it as it was. The fill rectangle stretches from the
// start to the value (or a Filled fill image shows it as its fill amount) and the handle sits at
// the value.

#include "platform/level/EventSlot.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    EventSlotOf<float> onValueChanged;

    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    bool wholeNumbers() const { return wholeNumbers_; }
    // Each setter clamps (and rounds) the value again, raising onValueChanged if it moves.
    void SetMinValue(float value);
    void SetMaxValue(float value);
    void SetWholeNumbers(bool value);

    float value() const { return value_; }
    // Clamped to the range and rounded when wholeNumbers; a NaN is refused with a warning.
    void SetValue(float value) { Set(value, true); }
    void SetValueWithoutNotify(float value) { Set(value, false); }
    // 0..1 along the range (0 when the range is empty).
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void Awake() override;
    void OnEnable() override;

private:
    friend void RegisterUiTypes();
    void Set(float input, bool notify);
    float ClampValue(float input) const;
    void UpdateVisuals();
    // Moves the value to where the pointer is along the slider.
    void UpdateDrag(const Vector2& screenPoint);
    bool reversed() const {
        return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
    }
    int axis() const {
        return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
    }

    float minValue_ = 0.0f;
    float maxValue_ = 1.0f;
    bool wholeNumbers_ = false;
    float value_ = 0.0f;
};

} // namespace engine
