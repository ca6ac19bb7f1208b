/*
 * Hands out path points of a place, either the first or a random one, and offers layout helpers
 * that switch marker children and spread the points over a square. Everything works on the ordered
 * pathScenePoints list, whose entries may be empty references.
 */
#include "game/events/GC_TargetScenePoint.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/services/Random.h"

#include <cmath>

engine::Transform* GC_TargetScenePoint::HiddenObjectSpawnPlace() const {
    return pathScenePoints.empty() ? nullptr : pathScenePoints.front().get();
}

engine::Transform* GC_TargetScenePoint::HiddenObjectRandomSpawnPlace() const {
    if (pathScenePoints.empty()) return nullptr;
    // Relies on the integer Range leaving out its upper bound: with five points the index must lie
    // in 0 to 4.
    const int index = engine::Random::Range(0, static_cast<int>(pathScenePoints.size()));
    return pathScenePoints[static_cast<size_t>(index)].get();
}

void GC_TargetScenePoint::ActivateVisuals() {
    SetVisuals(true);
}

void GC_TargetScenePoint::DisableVisual() {
    SetVisuals(false);
}

void GC_TargetScenePoint::SetVisuals(bool shown) {
    for (const engine::Ref<engine::Transform>& ref : pathScenePoints) {
        const engine::Transform* point = ref.get();
        if (!point) continue;
        // Looks at direct children only, so a "Visual" nested deeper is left alone.
        for (int i = 0; i < point->childCount(); ++i) {
            engine::GameObject& child = point->GetChild(i).gameObject();
            if (child.name() == "Visual") child.SetActive(shown);
        }
    }
}

void GC_TargetScenePoint::ArrangePathScenePointsInSquare() {
    const engine::Transform* centre = targetScenePoint.get();
    if (!centre || pathScenePoints.empty()) return;
    // Ten points give k = 3 and a step of 4/3; the tenth lands at i = 2, j = 1, about (0.67, 0,
    // -0.67) from the centre.
    const int k = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(pathScenePoints.size())))) - 1;
    const float step = k > 0 ? 4.0f / static_cast<float>(k) : 0.0f;
    size_t next = 0;
    for (int i = 0; i <= k; ++i) {
        for (int j = 0; j <= k; ++j) {
            if (next == pathScenePoints.size()) return;
            engine::Transform* point = pathScenePoints[next++].get();
            // An empty reference still uses up its grid cell, so the later points keep their
            // places.
            if (!point) continue;
            point->SetPosition(centre->position() + engine::Vector3(-2.0f + step * static_cast<float>(i),
                                                                    0.0f,
                                                                    -2.0f + step * static_cast<float>(j)));
        }
    }
}
