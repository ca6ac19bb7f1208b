#pragma once
// A pool of screen elements (flying icons, flying labels) made from one template under one parent.
// Taking reuses an idle element or makes a copy; giving back deactivates the element and keeps it
// idle, up to a limit. Elements the pool did not make, and elements beyond the limit, are
// destroyed when given back, so nothing piles up deactivated on the canvas.

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/level/Instantiate.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>
#include <vector>

template <class T> class ScreenElementPool {
public:
    enum class GiveResult { Kept, Destroyed, Refused };

    // Room for `initialSize` elements; at most twice that many stay idle. [Limit: >= 0]
    void Configure(int initialSize) {
        const size_t size = static_cast<size_t>(std::max(0, initialSize));
        idle_.reserve(size * 2);
        maxIdle_ = size * 2;
    }

    // An idle element, or a new copy of `source` under `parent` when none is idle; activated.
    // Null (and nothing made) without a template.
    T* Take(const T* source, engine::Transform* parent) {
        while (!idle_.empty()) {
            T* element = idle_.back().get();
            idle_.pop_back();
            if (!element) continue; // destroyed with its canvas or by other code
            element->gameObject().SetActive(true);
            return element;
        }
        if (!source) return nullptr;
        T* copy = engine::Instantiate(*source, parent);
        if (!copy) return nullptr;
        made_.insert(KeyOf(copy->gameObject()));
        copy->gameObject().SetActive(true);
        return copy;
    }

    // Kept: deactivated and idle. Refused: it is idle already (warning, no change). Destroyed: not
    // made by this pool, or the idle elements are at their limit.
    GiveResult Give(T& element) {
        engine::GameObject& object = element.gameObject();
        const uint64_t key = KeyOf(object);
        if (made_.find(key) == made_.end()) {
            engine::Object::Destroy(&object);
            return GiveResult::Destroyed;
        }
        for (const engine::Ref<T>& idle : idle_) {
            if (idle.get() == &element) {
                engine::Debug::LogWarning("Screen pool: " + object.name() + " is in the pool already");
                return GiveResult::Refused;
            }
        }
        if (idle_.size() >= maxIdle_) {
            made_.erase(key);
            engine::Object::Destroy(&object);
            return GiveResult::Destroyed;
        }
        object.SetActive(false);
        idle_.emplace_back(&element);
        return GiveResult::Kept;
    }

    size_t idleCount() const { return idle_.size(); }
    size_t maxIdle() const { return maxIdle_; }

private:
    static uint64_t KeyOf(const engine::GameObject& object) {
        const engine::Handle h = object.handle();
        return (uint64_t(h.index) << 32) | h.generation;
    }

    std::vector<engine::Ref<T>> idle_;
    std::unordered_set<uint64_t> made_; // every live element this pool made
    size_t maxIdle_ = 0;
};
