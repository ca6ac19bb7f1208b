#pragma once
// An on/off switch: a click flips it. In a ToggleGroup turning one on turns the others off, and
// unless the group allows it the last one on cannot be turned off.

#include "platform/level/EventSlot.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ToggleGroup.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    // Raised with the new state after each change (not when the state stays).
    EventSlotOf<bool> onValueChanged;
    // The checkmark: faded out while off.
    Ref<Graphic> graphic;

    bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    ToggleGroup* group() const { return group_.get(); }
    // Leaves the old group, joins `group` (null: none).
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend void RegisterUiTypes();
    friend class ToggleGroup;
    void Set(bool value, bool notify);
    void ShowState();

    bool isOn_ = true;
    Ref<ToggleGroup> group_;
};

} // namespace engine
