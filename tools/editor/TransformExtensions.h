#pragma once
// Node helpers of the level-authoring tools.

#include <string_view>

namespace engine {
class Transform;
}

struct TransformExtensions {
    // The first descendant of `parent` named exactly `name`: depth first, a child before its own
    // descendants, earlier siblings first; null when none is.
    static engine::Transform* FindDeepChild(const engine::Transform& parent, std::string_view name);
};
