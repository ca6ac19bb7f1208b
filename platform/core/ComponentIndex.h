#pragma once
// Every component in the world, listed by concrete class. Each class's list is kept in the order
// scene-wide lookups report components: by their object's place in the world's list, then by
// their own creation. Scene-wide lookups walk the classes that match instead of every object.
// Internal to the world (World owns one; Find.h reads it).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Component;

class ComponentIndex {
public:
    // A component entering the world; its object must already be listed (it has its world order).
    void Add(Component& component);
    // A component about to be freed. Unknown components are ignored.
    void Remove(Component& component);
    void Clear();

    // One more than the largest concrete class index seen (ComponentCast.h); lists are 1-based.
    uint32_t classCount() const { return static_cast<uint32_t>(lists_.size()); }
    // Some live component of the class, or null: enough to ask what the class is.
    Component* Sample(uint32_t typeIndex);
    // The class's live components in lookup order. The reference stays valid until the next Add,
    // Remove or Of.
    const std::vector<Component*>& Of(uint32_t typeIndex);

    // Where a component stands in lookup order (its object's world order, its creation order).
    using Key = std::pair<uint64_t, uint64_t>;
    static Key KeyOf(const Component& component);

private:
    struct List {
        std::vector<Component*> items; // null where a component left
        size_t holes = 0;
        bool ordered = true;
        Key last{};
    };
    void Tidy(List& list);

    std::vector<List> lists_;
};

} // namespace engine
