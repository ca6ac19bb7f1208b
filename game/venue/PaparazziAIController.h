#pragma once
// The level's paparazzi around an arriving celebrity. So far the call the arrival makes; the
// group, its places and its walk grow here.

#include "platform/core/Component.h"

class PaparazziAIController : public engine::Behaviour {
public:
    static inline engine::Ref<PaparazziAIController> instance; // the last one created wins

    int groupsCreated = 0; // arrivals that asked for a group

    // Creates the group of an arrival.
    void CreatePaparazzi() { ++groupsCreated; }

    void Awake() override { instance = engine::Ref<PaparazziAIController>(this); }
};
