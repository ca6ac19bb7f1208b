#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/GameObject.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <vector>

namespace engine {
namespace {

// Parents before children; inactive objects and plain Transforms end the walk.
void Collect(RectTransform& rt, std::vector<RectTransform*>& out) {
    out.push_back(&rt);
    for (Transform* child : rt.children()) {
        auto* c = dynamic_cast<RectTransform*>(child);
        if (c && c->gameObject().activeSelf()) Collect(*c, out);
    }
}

} // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    if (!root.gameObject().activeInHierarchy()) return;
    std::vector<RectTransform*> order;
    Collect(root, order);
    for (int axis = 0; axis < 2; ++axis) {
        for (auto it = order.rbegin(); it != order.rend(); ++it) {
            for (LayoutGroup* g : (*it)->gameObject().GetComponents<LayoutGroup>()) {
                if (g->enabled()) g->CalculateLayoutInput(axis);
            }
        }
        for (RectTransform* rt : order) {
            for (ContentSizeFitter* f : rt->gameObject().GetComponents<ContentSizeFitter>()) {
                if (f->enabled()) f->SetLayout(axis);
            }
            for (LayoutGroup* g : rt->gameObject().GetComponents<LayoutGroup>()) {
                if (g->enabled()) g->SetLayout(axis);
            }
        }
    }
    root.SyncPosition();
    for (size_t i = 1; i < order.size(); ++i) order[i]->SyncSelf();
}

} // namespace engine
