#pragma once
// Transparency and input switches for an object and everything below it. Groups nest: alphas
// multiply, and any group above that is not interactable (or does not block raycasts) turns that
// off for its subtree, up to a group with ignoreParentGroups. Disabled groups have no effect.

#include "platform/core/Component.h"

namespace engine {

class GameObject;

class CanvasGroup : public Behaviour {
public:
    // 0..1 (clamped when applied).
    float alpha = 1.0f;
    // Selectables below take input.
    bool interactable = true;
    // Graphics below can be hit by the pointer; false lets clicks through to what is beneath.
    bool blocksRaycasts = true;
    // Stops the walk up: groups above this one do not apply to its subtree.
    bool ignoreParentGroups = false;

    // The effects of the groups on `object` and above it.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);
};

} // namespace engine
