/*
 * Holds the registered toggles and turns the rest off when one of them goes on. Toggle calls in
 * when it is enabled, disabled, moved to another group or turned on; the group in turn writes the
 * toggles' private state or goes through their setters. References that have become null are
 * dropped at each register and unregister.
 */
#include "platform/ui/ToggleGroup.h"

#include "platform/ui/Toggle.h"

#include <algorithm>

namespace engine {

void ToggleGroup::RegisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(toggles_.begin(), toggles_.end(), Ref<Toggle>(toggle)) == toggles_.end())
        toggles_.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
    std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool sendCallback) {
    // An event handler may register or unregister toggles while the loop runs, so it walks a copy.
    std::vector<Ref<Toggle>> copy = toggles_;
    for (const Ref<Toggle>& ref : copy) {
        Toggle* t = ref.get();
        if (!t || t == &toggle || !t->isOn()) continue;
        // Straight to the state: another one is on, so the keep-one rule does not apply.
        t->isOn_ = false;
        t->ShowState();
        if (sendCallback) t->onValueChanged.Invoke(false);
    }
}

bool ToggleGroup::AnyTogglesOn() const {
    return GetFirstActiveToggle() != nullptr;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> out;
    for (const Ref<Toggle>& ref : toggles_) {
        if (Toggle* t = ref.get(); t && t->isOn()) out.push_back(t);
    }
    return out;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    std::vector<Toggle*> on = ActiveToggles();
    return on.empty() ? nullptr : on.front();
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    bool keep = allowSwitchOff;
    // While this is false, Set refuses to turn off the last toggle that is on, so the rule is
    // lifted for the loop and put back after it.
    allowSwitchOff = true;
    std::vector<Ref<Toggle>> copy = toggles_;
    for (const Ref<Toggle>& ref : copy) {
        if (Toggle* t = ref.get()) sendCallback ? t->SetIsOn(false) : t->SetIsOnWithoutNotify(false);
    }
    allowSwitchOff = keep;
}

} // namespace engine
