/*
 * Slides a line's texture by setting its offset from total game time rather than adding steps;
 * without a material it does nothing.
 */
#include "game/state/PathAnimation.h"

#include "platform/time/Time.h"

void PathAnimation::Start() {
    if (!lineRenderer) lineRenderer = GetComponent<engine::LineRenderer>();
    if (engine::LineRenderer* line = lineRenderer.get()) lineMaterial = line->material();
}

void PathAnimation::Update() {
    engine::Material* material = lineMaterial.get();
    if (!material) return;
    material->mainTextureOffset = engine::Vector2(engine::Time::time * scrollSpeed, 0.0f);
}
