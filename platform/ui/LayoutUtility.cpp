/*
 * Answers size queries for one element by trying its sources in order: an enabled LayoutElement
 * with a value set, then the first enabled layout group, then the first enabled Text, then 0. A
 * group answers with the totals of its last size pass, so children have to be measured before
 * their parent asks. Nothing is cached here, so each query walks the components again.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

enum class Kind { Min, Preferred, Flexible };

// What the element offers by itself, before any LayoutElement.
float Native(const GameObject& go, Kind kind, int axis) {
    // Groups get a loop of their own, ahead of the texts, so that a group wins over a Text on the
    // same object whatever the component order.
    for (const auto& c : go.components()) {
        auto* g = ComponentCast<LayoutGroup>(c.get());
        if (!g || !g->isActiveAndEnabled()) continue;
        switch (kind) {
        case Kind::Min:
            return g->minSize(axis);
        case Kind::Preferred:
            return g->preferredSize(axis);
        case Kind::Flexible:
            return g->flexibleSize(axis);
        }
    }
    for (const auto& c : go.components()) {
        auto* t = ComponentCast<Text>(c.get());
        if (!t || !t->isActiveAndEnabled()) continue;
        // A text asks for space only as its preferred size; its min and flexible sizes are 0.
        return kind == Kind::Preferred ? t->PreferredSize()[axis] : 0.0f;
    }
    return 0.0f;
}

float Read(const RectTransform& rect, Kind kind, int axis) {
    const GameObject& go = rect.gameObject();
    for (const auto& c : go.components()) {
        auto* e = ComponentCast<LayoutElement>(c.get());
        if (!e || !e->isActiveAndEnabled()) continue;
        // Negative stands for not set and lets the search go on to the next LayoutElement. 0
        // counts as set, so it overrides what a group or text would offer.
        float v = -1.0f;
        switch (kind) {
        case Kind::Min:
            v = axis == 0 ? e->minWidth : e->minHeight;
            break;
        case Kind::Preferred:
            v = axis == 0 ? e->preferredWidth : e->preferredHeight;
            break;
        case Kind::Flexible:
            v = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
            break;
        }
        if (v >= 0.0f) return v;
    }
    return Mathf::Max(0.0f, Native(go, kind, axis));
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Read(rect, Kind::Min, axis);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    // A min of 50 with a preferred size of 30 gives 50.
    return Mathf::Max(GetMinSize(rect, axis), Read(rect, Kind::Preferred, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Read(rect, Kind::Flexible, axis);
}

bool LayoutUtility::IgnoresLayout(const GameObject& object) {
    for (const auto& c : object.components()) {
        auto* e = ComponentCast<LayoutElement>(c.get());
        // A disabled LayoutElement does not count, so switching it off puts the object back in the
        // layout.
        if (e && e->isActiveAndEnabled() && e->ignoreLayout) return true;
    }
    return false;
}

} // namespace engine
