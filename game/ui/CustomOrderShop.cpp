/*
 * Applies a list in two passes: the first checks each entry's parent, the second gives each entry
 * its list position as sibling index.
 */
#include "game/ui/CustomOrderShop.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <string>

void CustomOrderShop::Apply(const std::vector<engine::Ref<engine::GameObject>>& order, const char* listName) {
    // Checked before anything moves, so that a bad list leaves the order as it was.
    for (size_t i = 0; i < order.size(); ++i) {
        const engine::GameObject* entry = order[i].get();
        if (!entry || entry->transform().parent() != &transform()) {
            engine::Debug::LogWarning("CustomOrderShop '" + gameObject().name() + "': " + listName +
                                      " entry " + std::to_string(i) +
                                      " is not a direct child; order unchanged");
            return;
        }
    }
    // Ascending order matters, since each placement leaves the earlier ones standing: for B, A, B
    // goes to 0 and then A to 1.
    for (size_t i = 0; i < order.size(); ++i)
        order[i]->transform().SetSiblingIndex(static_cast<int>(i));
}
