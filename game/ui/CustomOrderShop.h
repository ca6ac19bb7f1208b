#pragma once
// Reorders the shop's blocks: each list names direct children of this object in the order they
// are to stand. A list with an empty entry or a stranger is refused whole, with a warning.

#include "platform/core/Component.h"

#include <vector>

namespace engine {
class GameObject;
}

class CustomOrderShop : public engine::Behaviour {
public:
    // ---- level data ----
    std::vector<engine::Ref<engine::GameObject>> defaultOrder;
    std::vector<engine::Ref<engine::GameObject>> newOrder;

    void DefaultOrder() { Apply(defaultOrder, "defaultOrder"); }
    void NewOrder() { Apply(newOrder, "newOrder"); }

private:
    void Apply(const std::vector<engine::Ref<engine::GameObject>>& order, const char* listName);
};

// A placeholder price button of the shop; it has no behaviour.
class GemsInactiveBtn : public engine::Behaviour {};
