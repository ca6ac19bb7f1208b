#pragma once
// A place of the level where an event's runners walk and hidden objects may lie: its centre and
// an ordered list of path points. So far the data the hall registries list; the editing aids and
// spawn-place queries grow here.

#include "game/events/GC_EventNames.h"
#include "platform/core/Component.h"

#include <vector>

class GC_TargetScenePoint : public engine::Behaviour {
public:
    GC_EventNames eventName = GC_EventNames::None;
    engine::Ref<engine::Transform> targetScenePoint;
    std::vector<engine::Ref<engine::Transform>> pathScenePoints;
};
