#pragma once
// Scene-wide component lookups over every live object (level and persistent), in creation order.

#include "platform/core/Engine.h"

#include <vector>

namespace engine {

// The first component of type T (a class or an interface); inactive objects only when asked.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    for (const auto& go : engine->world().objects()) {
        if (go->destroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        if (T* found = go->template GetComponent<T>()) {
            if (includeInactive || found->isActiveAndEnabled()) return found;
        }
    }
    return nullptr;
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return out;
    for (const auto& go : engine->world().objects()) {
        if (go->destroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* found : go->template GetComponents<T>()) {
            if (includeInactive || found->isActiveAndEnabled()) out.push_back(found);
        }
    }
    return out;
}

} // namespace engine
