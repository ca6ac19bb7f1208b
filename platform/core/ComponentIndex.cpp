/*
 * Keeps one list of components per concrete class and puts off the upkeep until a read. Adding
 * appends and removing leaves a null hole, both without moving other entries; the next read of the
 * list closes holes and sorts if needed. Each listed component stores its own slot, which is what
 * makes removal quick, so slots must be renumbered whenever entries move.
 */
#include "platform/core/ComponentIndex.h"

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <algorithm>

namespace engine {

ComponentIndex::Key ComponentIndex::KeyOf(const Component& component) {
    // Pairs compare by object first: {3, 9} comes before {4, 2}.
    return {component.gameObject().worldOrder(), component.creationOrder()};
}

void ComponentIndex::Add(Component& component) {
    const uint32_t type = component.concreteTypeIndex();
    if (type == 0) return;
    if (lists_.size() <= type) lists_.resize(type + 1);
    List& list = lists_[type];
    const Key key = KeyOf(component);
    // Components added later to older objects land out of order; the next read sorts them.
    if (!list.items.empty() && key < list.last) list.ordered = false;
    // Stays the maximum, so after {5, 20} a late {2, 21} marks the list unordered and leaves last
    // at {5, 20}.
    list.last = std::max(list.last, key);
    component.indexSlot_ = static_cast<uint32_t>(list.items.size());
    list.items.push_back(&component);
}

void ComponentIndex::Remove(Component& component) {
    const uint32_t type = component.concreteTypeIndex();
    if (type >= lists_.size()) return;
    List& list = lists_[type];
    const uint32_t slot = component.indexSlot_;
    // The slot must hold this very component: one that was never added still has slot 0, which may
    // belong to another.
    if (slot >= list.items.size() || list.items[slot] != &component) return;
    list.items[slot] = nullptr;
    ++list.holes;
}

void ComponentIndex::Clear() {
    lists_.clear();
}

Component* ComponentIndex::Sample(uint32_t typeIndex) {
    if (typeIndex >= lists_.size()) return nullptr;
    List& list = lists_[typeIndex];
    // Holes are closed here too, so classes that no lookup matches do not pile them up.
    if (list.holes > 0) Tidy(list);
    return list.items.empty() ? nullptr : list.items.back();
}

const std::vector<Component*>& ComponentIndex::Of(uint32_t typeIndex) {
    static const std::vector<Component*> kNone;
    if (typeIndex >= lists_.size()) return kNone;
    List& list = lists_[typeIndex];
    Tidy(list);
    return list.items;
}

void ComponentIndex::Tidy(List& list) {
    if (list.holes == 0 && list.ordered) return;
    // Holes go first, because the sort and the renumbering dereference every item.
    if (list.holes > 0) std::erase(list.items, nullptr);
    if (!list.ordered) {
        std::sort(list.items.begin(), list.items.end(),
                  [](const Component* a, const Component* b) { return KeyOf(*a) < KeyOf(*b); });
    }
    for (size_t i = 0; i < list.items.size(); ++i)
        list.items[i]->indexSlot_ = static_cast<uint32_t>(i);
    list.holes = 0;
    list.ordered = true;
}

} // namespace engine
