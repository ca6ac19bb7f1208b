#pragma once
// The level's celebrity signing controller. So far only what others reach through it: the
// level's cash bag and the point unseen fans are moved to. The signing visit grows here.

#include "platform/core/Component.h"

class SoftBag;

class CelebrityWorkController : public engine::Behaviour {
public:
    // The last controller created wins.
    static inline engine::Ref<CelebrityWorkController> instance;

    engine::Ref<SoftBag> softbag; // the level's cash bag
    // Where fans walking to the celebrity queue are moved while neither they nor it are on screen.
    engine::Ref<engine::Transform> teleportTransform;

    void Awake() override;
};
