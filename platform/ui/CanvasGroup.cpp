#include "platform/ui/CanvasGroup.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace engine {
namespace {

// Calls fn(group) for each enabled group from `object` upwards; fn returns false to stop.
template <class Fn> void WalkGroups(const GameObject& object, Fn&& fn) {
    for (const Transform* t = &object.transform(); t; t = t->parent()) {
        bool stop = false;
        // Read in place: this runs for every selectable every frame.
        for (const auto& c : t->gameObject().components()) {
            if (c->destroyRequested()) continue;
            const CanvasGroup* g = ComponentCast<CanvasGroup>(c.get());
            if (!g || !g->enabled()) continue;
            if (!fn(*g)) return;
            stop = stop || g->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float alpha = 1.0f;
    WalkGroups(object, [&](const CanvasGroup& g) {
        alpha *= Mathf::Clamp01(g.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    WalkGroups(object, [&](const CanvasGroup& g) { return allowed = g.blocksRaycasts; });
    return allowed;
}

bool CanvasGroupChain::AllowsInteraction(const GameObject& object) {
    const Transform& root = object.transform().root();
    if (&root != root_ || root.hierarchyStamp() != stamp_) {
        // Which objects carry which groups changes only with the hierarchy's stamp.
        entries_.clear();
        for (const Transform* t = &object.transform(); t; t = t->parent()) {
            const size_t first = entries_.size();
            for (const auto& c : t->gameObject().components()) {
                if (const CanvasGroup* g = ComponentCast<CanvasGroup>(c.get()))
                    entries_.push_back({g, false});
            }
            if (entries_.size() > first) entries_.back().lastOnObject = true;
        }
        root_ = &root;
        stamp_ = root.hierarchyStamp();
    }
    // As WalkGroups: every group of an object counts before an ignoreParentGroups among them stops.
    bool allowed = true;
    bool stop = false;
    for (const Entry& e : entries_) {
        const CanvasGroup* g = e.group;
        if (!g->destroyRequested() && g->enabled()) {
            allowed = g->interactable;
            if (!allowed) return false;
            stop = stop || g->ignoreParentGroups;
        }
        if (e.lastOnObject && stop) return allowed;
    }
    return allowed;
}

} // namespace engine
