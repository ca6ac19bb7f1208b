#pragma once
// A place of the level where an event's runners walk and hidden objects may lie: its centre and
// an ordered list of path points (children of the place, so runners can tell which place a point
// belongs to by its parent). Carries the level-editing aids for laying the points out.

#include "game/events/GC_EventNames.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}

class GC_TargetScenePoint : public engine::Behaviour {
public:
    // ---- level data ----
    GC_EventNames eventName = GC_EventNames::None;
    engine::Ref<engine::Transform> targetScenePoint; // the place's centre
    std::vector<engine::Ref<engine::Transform>> pathScenePoints;

    // The first path point; null without one.
    engine::Transform* HiddenObjectSpawnPlace() const;
    // A uniformly random path point (engine::Random); null without one.
    engine::Transform* HiddenObjectRandomSpawnPlace() const;

    // ---- editing aids ----
    // Switch the editor sphere (a child named "Visual") of every path point that has one.
    void ActivateVisuals();
    void DisableVisual();
    // Lays the path points on a 4 x 4 square grid around the centre, column by column: with
    // k = ceil(sqrt(count)) - 1, point (i, j) goes to centre + (-2 + 4i/k, 0, -2 + 4j/k). A single
    // point (k = 0) goes to the grid's corner. Nothing without a centre.
    void ArrangePathScenePointsInSquare();

private:
    void SetVisuals(bool shown);
};
