#pragma once
// The level's celebrity signing controller. So far only what others reach through it: the
// level's cash bag. The signing visit grows here.

#include "platform/core/Component.h"

class SoftBag;

class CelebrityWorkController : public engine::Behaviour {
public:
    // The last controller created wins.
    static inline engine::Ref<CelebrityWorkController> instance;

    engine::Ref<SoftBag> softbag; // the level's cash bag

    void Awake() override;
};
