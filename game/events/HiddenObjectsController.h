#pragma once
// The level's hidden-objects hunt. So far whether a search runs, which holds back celebrity
// arrivals; the cycles, the objects and the window grow here.

#include "platform/core/Component.h"

class HiddenObjectsController : public engine::Behaviour {
public:
    static inline engine::Ref<HiddenObjectsController> instance; // the last one created wins

    bool isSearching = false; // a search window runs
    bool IsSearching() const { return isSearching; }

    void Awake() override { instance = engine::Ref<HiddenObjectsController>(this); }
};
