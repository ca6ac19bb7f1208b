#pragma once
// The three static-instance policies of per-level singletons and persistent managers. Call from
// Awake:  PublishInstance(instance, *this, InstancePolicy::FirstWins);
// Readers that may hold their own reference use CachedOr(field).
// A reference to an object destroyed with the previous level reads as empty, so the new level's
// first manager takes the place under every policy.

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"

namespace engine {

enum class InstancePolicy {
    FirstWins,        // a later one leaves the instance alone (and stays in the level)
    LastWins,         // every new one takes the place
    DestroyDuplicate, // a later one destroys its own object
};

// Returns whether `self` is the instance afterwards.
template <class T> bool PublishInstance(Ref<T>& instance, T& self, InstancePolicy policy) {
    T* current = instance.get();
    if (!current || current == &self || policy == InstancePolicy::LastWins) {
        instance = Ref<T>(&self);
        return true;
    }
    if (policy == InstancePolicy::DestroyDuplicate) Object::Destroy(&self.gameObject());
    return false;
}

// The reference a component was given (in level data or by code) when it is set, else the
// scene's instance of that type (`T::instance`); null when neither exists.
template <class T> T* CachedOr(const Ref<T>& cached) {
    return cached ? cached.get() : T::instance.get();
}

} // namespace engine
