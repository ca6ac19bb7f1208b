#pragma once
// Icons flown from level data (a collected cinema's cash, a catalogue reward): `count` fresh copies
// of its own icon template, one every 1/12 s of game time, from its start rectangle to its target
// rectangle. The copies are not pooled: each is destroyed when it lands.

#include "platform/core/Component.h"

#include <cstdint>

class MoveUIObject;

namespace engine {
class RectTransform;
}

class FlyingUIProjectiles : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<MoveUIObject> projectile; // template; its picture is kept
    engine::Ref<engine::RectTransform> startRectTransform;
    engine::Ref<engine::RectTransform> targetRectTransform;
    engine::Ref<engine::RectTransform> parentRectTransform; // parent of the copies
    int32_t count = 0;

    // Icon k after k/12 s: from the start's point displaced at random by up to 60 pixels per
    // axis to the target's point at that moment. Nothing without a template, start or target.
    void _ShowFlyingProjetiles();

private:
    engine::Sequence DelayedLaunch(float delay);
    void Launch();
};
