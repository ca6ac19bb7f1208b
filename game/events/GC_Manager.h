#pragma once
// The collectibles event's scene hook: when it starts it asks the level's pass manager to
// start; its developer buttons add event items, tokens and parts.

#include "platform/core/Component.h"

class GC_Pass_Manager;

class GC_Manager : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<GC_Pass_Manager> _gcPassManager; // the level's manager when unset

    void Start() override;

    // Developer buttons: 1 ITEM (shown), one catch, 10 PARTs (shown), all with source UI.
    void AddItem();
    void AddToken();
    void AddPart();
    GC_Pass_Manager* GCPassManager() const;
};
