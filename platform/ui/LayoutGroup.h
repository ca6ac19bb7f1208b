#pragma once
// Base of the layout groups: places the active children of its object (those without an ignoring
// LayoutElement) inside its rectangle less the padding. Children are pinned to the top-left
// corner (anchors (0, 1)) and given their size and place. Groups rebuild in the frame's layout pass
// when anything their canvas lays out changed, and on LayoutRebuilder::ForceRebuildLayoutImmediate: first the
// sizes, from the deepest group up, then the places, from the top down; widths first, then heights.

#include "platform/core/Component.h"
#include "platform/ui/LayoutFingerprint.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

// Padding in pixels on each side.
struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour {
public:
    RectOffset padding;
    // Where children sit when they do not fill the space.
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // What the group needs along axis 0 (width) or 1 (height), as of its last size pass.
    float minSize(int axis) const { return totals_[axis].min; }
    float preferredSize(int axis) const { return totals_[axis].preferred; }
    float flexibleSize(int axis) const { return totals_[axis].flexible; }

    // The size pass for one axis (children's sizes are known by then).
    virtual void CalculateLayoutInput(int axis) = 0;
    // The place pass for one axis (the group's own size is known by then).
    virtual void SetLayout(int axis) = 0;
    // Adds every field of the group that its passes read, so a canvas whose inputs did not change
    // is not laid out again. A class that cannot tell returns false: its canvas is then laid out
    // every frame.
    virtual bool AppendLayoutInputs(LayoutFingerprint& out) const;

protected:
    RectTransform* rectTransform() const;
    // The children taking part, gathered anew by every size pass.
    const std::vector<RectTransform*>& rectChildren() const { return children_; }
    void CollectChildren();
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    // The base fields (padding, alignment) for AppendLayoutInputs.
    void AppendBaseInputs(LayoutFingerprint& out) const;
    // 0 at the start of the axis (left, top), 0.5 centre, 1 end.
    float AlignmentOnAxis(int axis) const;
    // Padding before plus the share of the free space the alignment puts before the children.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    // Places a child `pos` pixels from the group's left (axis 0) or top (axis 1) edge, sized `size`.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    // The same, keeping the child's size.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    struct Totals {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    Totals totals_[2];
    std::vector<RectTransform*> children_;
};

} // namespace engine
