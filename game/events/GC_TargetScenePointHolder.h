#pragma once
// The level's target places for the runaway targets, read from the hall registry: every place,
// the reachable ones (outside the halls and in bought halls), and the reachable ones of one event.

#include "game/events/GC_EventNames.h"
#include "platform/core/Component.h"

#include <vector>

class GC_TargetScenePoint;

class GC_TargetScenePointHolder : public engine::Behaviour {
public:
    // A new list of the reachable places whose eventName matches, in the registry's order; empty
    // without a hall registry.
    std::vector<GC_TargetScenePoint*> ReachableTargetsScenePointByEventName(GC_EventNames eventName) const;
    // The hall registry's lists unfiltered; empty without one.
    std::vector<GC_TargetScenePoint*> GetAllTargetScenePoints() const;
    std::vector<GC_TargetScenePoint*> GetReachableTargetScenePoints() const;
};
