#pragma once
// Shows the gems price button outside event levels and the film-ticket one inside them, where
// film tickets are the hard currency. With canSwitch off the gems button always shows.

#include "platform/core/Component.h"

class CheckHardCurrencyType : public engine::Behaviour {
public:
    // ---- level data ----
    bool canSwitch = true;
    engine::Ref<engine::GameObject> gemsBtn;
    engine::Ref<engine::GameObject> filmTicketsBtn;

    void OnEnable() override;
};
