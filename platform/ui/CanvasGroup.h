#pragma once
// Transparency and input switches for an object and everything below it. Groups nest: alphas
// multiply, and any group above that is not interactable (or does not block raycasts) turns that
// off for its subtree, up to a group with ignoreParentGroups. Disabled groups have no effect.

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

class GameObject;
class Transform;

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

// The canvas groups on an object and above it, kept while its hierarchy stays as it was (the
// root and its Transform::hierarchyStamp), for code that asks every frame. Their switches and
// values are read as they stand at each call.
class CanvasGroupChain {
public:
    // CanvasGroup::AllowsInteraction(object), without walking the parents while the hierarchy
    // holds. `object` must be the same object at every call.
    bool AllowsInteraction(const GameObject& object);

private:
    struct Entry {
        const CanvasGroup* group;
        bool lastOnObject; // the object's last group: where an ignoreParentGroups stops the walk
    };
    const Transform* root_ = nullptr;
    uint64_t stamp_ = 0;
    std::vector<Entry> entries_;
};

} // namespace engine
