/*
 * Searches the tree below a transform by recursion, one call per visited node; the starting node's
 * own name is never compared, so it cannot match.
 */
#include "tools/editor/TransformExtensions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

engine::Transform* TransformExtensions::FindDeepChild(const engine::Transform& parent,
                                                      std::string_view name) {
    for (engine::Transform* child : parent.children()) {
        if (child->gameObject().name() == name) return child;
        if (engine::Transform* found = FindDeepChild(*child, name)) return found;
    }
    return nullptr;
}
