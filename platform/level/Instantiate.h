#pragma once
// Copies a template (or any object) into the world. Copies keep the source's name. Components
// are copied through their registered fields, so references inside the copied hierarchy point to
// the copies and references outside it stay as they are. Unregistered components are not copied.

#include "platform/core/GameObject.h"
#include "platform/level/TypeInfo.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace engine {

// Copies `source` under `parent` (null: a root), keeping its local pose; wakes the copy at once.
GameObject* Instantiate(const GameObject& source, Transform* parent = nullptr);
// Copies `source` and places it at a world position and rotation.
GameObject* Instantiate(const GameObject& source, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);
// Component form: copies the component's object, returns the matching component of the copy.
template <class T> T* Instantiate(const T& component, Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}
template <class T>
T* Instantiate(const T& component, const Vector3& position, const Quaternion& rotation,
               Transform* parent = nullptr) {
    GameObject* copy = Instantiate(component.gameObject(), position, rotation, parent);
    return copy ? copy->GetComponent<T>() : nullptr;
}

namespace detail {
// Builds a detached copy of `source` and its subtree into `out` (depth first, root first).
// Records every source object and component in `remap`. Returns the copy's root.
GameObject* CloneHierarchy(const GameObject& source, std::vector<std::unique_ptr<GameObject>>& out,
                           RefRemap& remap);
} // namespace detail

} // namespace engine
