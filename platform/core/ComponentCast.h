#pragma once
// Typed component lookups without a dynamic_cast per component. Every concrete component class
// gets a small index when its first instance joins an object; each target type (a component class
// or an interface) remembers, per concrete index, where its part sits inside such an object, or
// that there is none. The first meeting of a pair pays one dynamic_cast, every later lookup reads
// a table. The offset is the same for every object of one concrete class, so it is safe to keep.
// The engine runs on one thread; so do these tables.

#include "platform/core/Component.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// The index of a concrete component class, from 1, given on first sight.
uint32_t ConcreteTypeIndex(const std::type_info& type);
// Sets which trigger hooks (Component::kTrigger*) the class with this index handles.
void SetTriggerHooks(uint32_t index, uint8_t hooks);

// Tells the engine which trigger hooks class C overrides, so the physics need not find out by
// calling them (the type registry and AddComponent<C> do this). A hook that no class between C
// and Component declares is the base's.
template <class C> void NoteTriggerHooks() {
    using Base = void (Component::*)(Collider&);
    uint8_t hooks = 0;
    if constexpr (!std::is_same_v<decltype(&C::OnTriggerEnter), Base>) hooks |= Component::kTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&C::OnTriggerStay), Base>) hooks |= Component::kTriggerStay;
    if constexpr (!std::is_same_v<decltype(&C::OnTriggerExit), Base>) hooks |= Component::kTriggerExit;
    SetTriggerHooks(ConcreteTypeIndex(typeid(C)), hooks);
}

namespace detail {

inline constexpr std::ptrdiff_t kCastUnknown = PTRDIFF_MIN;
inline constexpr std::ptrdiff_t kCastNone = PTRDIFF_MIN + 1;

template <class T> std::vector<std::ptrdiff_t>& CastTable() {
    static std::vector<std::ptrdiff_t> table;
    return table;
}

template <class T> T* LearnCast(Component* component, uint32_t index) {
    T* cast = dynamic_cast<T*>(component);
    std::vector<std::ptrdiff_t>& table = CastTable<T>();
    if (table.size() <= index) table.resize(index + 1, kCastUnknown);
    table[index] =
        cast ? reinterpret_cast<const char*>(cast) - reinterpret_cast<const char*>(component) : kCastNone;
    return cast;
}

} // namespace detail

// `component` as a T (null when it is none, or when `component` is null).
template <class T> T* ComponentCast(Component* component) {
    if constexpr (std::is_same_v<T, Component>) {
        return component;
    } else {
        if (!component) return nullptr;
        const uint32_t index = component->concreteTypeIndex();
        // Not yet on an object: no index to remember the answer by.
        if (index == 0) return dynamic_cast<T*>(component);
        const std::vector<std::ptrdiff_t>& table = detail::CastTable<T>();
        if (index < table.size()) {
            const std::ptrdiff_t offset = table[index];
            if (offset == detail::kCastNone) return nullptr;
            if (offset != detail::kCastUnknown)
                return reinterpret_cast<T*>(reinterpret_cast<char*>(component) + offset);
        }
        return detail::LearnCast<T>(component, index);
    }
}

template <class T> const T* ComponentCast(const Component* component) {
    return ComponentCast<T>(const_cast<Component*>(component));
}

} // namespace engine
