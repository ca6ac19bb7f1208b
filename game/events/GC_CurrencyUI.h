#pragma once
// The event ITEM counter: a balance counter with the parts bar, refreshed from the pass
// manager's parts notices while the counter is enabled.

#include "game/ui/CurrencyUI.h"

class GC_Pass_Manager;
class GC_Pass_Slider;
struct GC_Pass_SliderData;

class GC_CurrencyUI : public CurrencyUI {
public:
    // ---- level data ----
    engine::Ref<GC_Pass_Slider> _gcPassSlider; // the parts bar

    void OnEnable() override;
    void OnDisable() override;

    // The parts bar initialised with the record.
    void OnPartsCountChanged(const GC_Pass_SliderData& data);
    // The level's pass manager (its static instance).
    GC_Pass_Manager* GCPassManager() const;

private:
    engine::Ref<GC_Pass_Manager> subscribed_;
    engine::ListenerId listener_ = 0;
};
