#pragma once
// The visitor slots of a service point (restroom, photobooth): one per seat marker, empty where
// nobody sits. The points share these rules, so a slot is found, taken and freed in one place.

#include "platform/core/GameObject.h"

#include <vector>

namespace VisitorSlots {

using List = std::vector<engine::Ref<engine::GameObject>>;

// The slot `client` holds; -1 for none or a null client.
inline int IndexOf(const List& slots, const engine::GameObject* client) {
    if (!client) return -1;
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].get() == client) return static_cast<int>(i);
    return -1;
}

// The lowest empty slot; -1 when every slot is taken.
inline int FirstFree(const List& slots) {
    for (size_t i = 0; i < slots.size(); ++i)
        if (!slots[i]) return static_cast<int>(i);
    return -1;
}

inline bool AnyTaken(const List& slots) {
    for (const auto& slot : slots)
        if (slot) return true;
    return false;
}

// Puts `client` in the lowest empty slot; false when none is empty.
inline bool Take(List& slots, engine::GameObject* client) {
    const int free = FirstFree(slots);
    if (free < 0) return false;
    slots[static_cast<size_t>(free)] = engine::Ref<engine::GameObject>(client);
    return true;
}

// Empties every slot `client` holds.
inline void Free(List& slots, const engine::GameObject* client) {
    for (auto& slot : slots)
        if (slot.get() == client) slot = {};
}

} // namespace VisitorSlots
