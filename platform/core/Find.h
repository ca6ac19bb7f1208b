#pragma once
// Scene-wide component lookups over every live object (level and persistent), in creation order:
// by the object's place in the world's list, then the component's place on its object.

#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace detail {

// Whether a lookup reports `c`: live, and active and enabled unless inactive ones are asked for.
inline bool FindReports(const Component& c, bool includeInactive) {
    if (c.destroyRequested() || c.gameObject().destroyRequested()) return false;
    return includeInactive || c.isActiveAndEnabled();
}

// Calls fn(list) for each concrete class whose components are T's, its list in lookup order.
template <class T, class Fn> void ForClassesOf(ComponentIndex& index, Fn&& fn) {
    for (uint32_t type = 1; type < index.classCount(); ++type) {
        Component* sample = index.Sample(type);
        if (!sample || !ComponentCast<T>(sample)) continue;
        fn(index.Of(type));
    }
}

} // namespace detail

// The first component of type T (a class or an interface); inactive objects only when asked.
template <class T> T* FindObjectOfType(bool includeInactive = false) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    Component* best = nullptr;
    detail::ForClassesOf<T>(engine->world().componentIndex(), [&](const std::vector<Component*>& list) {
        for (Component* c : list) {
            if (!detail::FindReports(*c, includeInactive)) continue;
            if (!best || ComponentIndex::KeyOf(*c) < ComponentIndex::KeyOf(*best)) best = c;
            break;
        }
    });
    return best ? ComponentCast<T>(best) : nullptr;
}

// Every component of type T, appended to `out` (which is not cleared).
template <class T> void FindObjectsOfType(std::vector<T*>& out, bool includeInactive = false) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    std::vector<Component*> found;
    int classes = 0;
    detail::ForClassesOf<T>(engine->world().componentIndex(), [&](const std::vector<Component*>& list) {
        ++classes;
        for (Component* c : list) {
            if (detail::FindReports(*c, includeInactive)) found.push_back(c);
        }
    });
    // Several classes (an interface, a base class): put them back into one lookup order.
    if (classes > 1) {
        std::sort(found.begin(), found.end(), [](const Component* a, const Component* b) {
            return ComponentIndex::KeyOf(*a) < ComponentIndex::KeyOf(*b);
        });
    }
    out.reserve(out.size() + found.size());
    for (Component* c : found)
        out.push_back(ComponentCast<T>(c));
}

template <class T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    FindObjectsOfType(out, includeInactive);
    return out;
}

} // namespace engine
