#pragma once
// The busy sign above a counter: one entry per reason; the entry of the current reason shows and
// every other one hides. A repeated request with the same reason costs nothing.

#include "game/venue/BusyTypes.h"
#include "platform/core/Component.h"

#include <vector>

class BusyUI : public engine::Behaviour {
public:
    // ---- level data ----
    BusyTypes curBusyType = BusyTypes::BarBusy;
    std::vector<engine::Ref<engine::GameObject>> busyObjects;
    std::vector<BusyTypes> busyTypes; // parallel to busyObjects

    // Same reason as now: nothing. Otherwise the reason becomes `type` and entry i shows exactly
    // when busyTypes[i] is `type` (an entry without a reason in busyTypes hides; a reason no entry
    // has hides them all). An entry with an AnimatorUIStateController shows and hides through it,
    // any other is switched on and off.
    void SetupBusyViewUI(BusyTypes type);

    // The sign starts showing the entry of its initial reason, unless a reason was set before.
    void Awake() override;

private:
    void ApplyView();
    bool viewApplied_ = false;
};
