/*
 * Copies a target's position into a path drawer, with one immediate draw at start and plain
 * copying on each physics step; a missing drawer or target skips the work.
 */
#include "game/player/DrawAndStopInputs.h"

#include "game/player/NavmeshPathDraw.h"
#include "platform/core/Transform.h"

void DrawAndStopInputs::Start() {
    NavmeshPathDraw* drawer = navmeshDraw.get();
    engine::Transform* target = destinationTransform.get();
    if (!drawer || !target) return;
    drawer->destination = target->position();
    drawer->Draw();
}

void DrawAndStopInputs::FixedUpdate() {
    NavmeshPathDraw* drawer = navmeshDraw.get();
    engine::Transform* target = destinationTransform.get();
    if (drawer && target) drawer->destination = target->position();
}
