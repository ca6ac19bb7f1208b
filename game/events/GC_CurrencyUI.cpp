/*
 * Relays parts records from the pass manager to the slider. If no manager exists when the counter
 * is enabled, no listener is added until it is enabled again.
 */
#include "game/events/GC_CurrencyUI.h"

#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_Pass_Slider.h"

void GC_CurrencyUI::OnEnable() {
    GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    if (!pass) return;
    engine::Ref<GC_CurrencyUI> self(this);
    listener_ = pass->OnPartsCountChanged.AddListener([self](const GC_Pass_SliderData& data) {
        if (GC_CurrencyUI* counter = self.get()) counter->OnPartsCountChanged(data);
    });
    subscribed_ = GC_Pass_Manager::instance;
}

void GC_CurrencyUI::OnDisable() {
    // Uses the manager remembered at subscription, because the static instance may have changed
    // and listener_ belongs to the earlier one.
    if (GC_Pass_Manager* pass = subscribed_.get()) pass->OnPartsCountChanged.RemoveListener(listener_);
    subscribed_ = {};
    listener_ = 0;
}

void GC_CurrencyUI::OnPartsCountChanged(const GC_Pass_SliderData& data) {
    if (GC_Pass_Slider* bar = _gcPassSlider.get()) bar->Init(data);
}

GC_Pass_Manager* GC_CurrencyUI::GCPassManager() const {
    return GC_Pass_Manager::instance.get();
}
