/*
 * Lays out rows and columns with one set of code, where `vertical` and the axis together tell
 * whether sizes add up or overlap. Measuring stores the group's minimum, preferred and flexible
 * totals; placing then compares them with the real size to shrink, stretch or align the children.
 * An axis must therefore be measured before it is placed, and both steps read child sizes through
 * the same helper so that they agree.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/math/Mathf.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

bool HorizontalOrVerticalLayoutGroup::AppendLayoutInputs(LayoutFingerprint& out) const {
    AppendBaseInputs(out);
    out.AddFloat(spacing);
    out.AddBool(childForceExpandWidth);
    out.AddBool(childForceExpandHeight);
    out.AddBool(childControlWidth);
    out.AddBool(childControlHeight);
    out.AddBool(reverseArrangement);
    return true;
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, float& min,
                                                    float& preferred, float& flexible) const {
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // A child that keeps its own size cannot shrink, so its minimum and preferred sizes are
        // equal.
        min = preferred = child.sizeDelta[axis];
        flexible = 0.0f;
    }
    // Expansion only raises a share to 1; a child that asks for 3 still gets three times as much
    // as one that asks for nothing.
    if (expand) flexible = Mathf::Max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool vertical) {
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    float totalMin = pad, totalPreferred = pad, totalFlexible = 0.0f;
    // True for the width of a column and for the height of a row.
    bool across = vertical != (axis == 1); // the axis across the rows: sizes do not add up
    const auto& children = rectChildren();
    for (const RectTransform* child : children) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = Mathf::Max(min + pad, totalMin);
            totalPreferred = Mathf::Max(preferred + pad, totalPreferred);
            totalFlexible = Mathf::Max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop added a gap per child, one too many: three children of 50 with gaps of 10 and
    // padding 20 give 200 - 10 = 190. An empty group stays at its padding.
    if (!across && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // A child's minimum may exceed its preferred size, so the preferred total is raised to the
    // minimum.
    SetLayoutInput(totalMin, Mathf::Max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool vertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->rect().size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    float alignment = AlignmentOnAxis(axis);
    bool across = vertical != (axis == 1);
    const auto& children = rectChildren();
    int count = static_cast<int>(children.size());

    if (across) {
        float inner = size - static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, min, preferred, flexible);
            // A flexible child fills the inner space, others stop at their preferred size: with
            // 180 inside and 100 preferred, that is 180 or 100. The minimum wins when the space is
            // smaller, and the child then overflows.
            float space = Mathf::Clamp(inner, min, flexible > 0.0f ? size : preferred);
            float start = GetStartOffset(axis, space);
            if (control) {
                SetChildAlongAxis(*child, axis, start, space);
            } else {
                // The child keeps its size and is aligned within its slot: 100 in a slot of 180 at
                // alignment 0.5 starts 40 further in.
                SetChildAlongAxis(*child, axis, start + (space - child->sizeDelta[axis]) * alignment);
            }
        }
        return;
    }

    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleShare = 0.0f;
    float surplus = size - preferredSize(axis);
    if (surplus > 0.0f) {
        if (flexibleSize(axis) == 0.0f) {
            float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
            // With no flexible child to absorb the surplus, the children move as one block. The
            // stored preferred size includes the padding, which is taken off to leave the
            // children's own extent.
            pos = GetStartOffset(axis, preferredSize(axis) - pad);
        } else {
            // Space per unit of flexibility: 300 available, 200 preferred and a flexible total of
            // 2 give 50 per unit.
            flexibleShare = surplus / flexibleSize(axis);
        }
    }
    float minToPreferred = 0.0f;
    // Equal totals would divide by zero. Otherwise this is how far the children grow from minimum
    // to preferred: totals of 100 and 200 in a size of 150 give 0.5.
    if (minSize(axis) != preferredSize(axis)) {
        minToPreferred = Mathf::Clamp01((size - minSize(axis)) / (preferredSize(axis) - minSize(axis)));
    }
    for (int i = 0; i < count; ++i) {
        // Reversal changes only which child comes next; positions still advance from the left or
        // top.
        RectTransform* child = children[static_cast<size_t>(reverseArrangement ? count - 1 - i : i)];
        float min, preferred, flexible;
        GetChildSizes(*child, axis, min, preferred, flexible);
        float childSize = Mathf::Lerp(min, preferred, minToPreferred) + flexible * flexibleShare;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            SetChildAlongAxis(*child, axis, pos + (childSize - child->sizeDelta[axis]) * alignment);
        }
        // Advances by the slot, not the child's own size, so an expanded slot keeps its room
        // around an uncontrolled child.
        pos += childSize + spacing;
    }
}

void HorizontalLayoutGroup::CalculateLayoutInput(int axis) {
    // The height pass reuses this list, so the width pass has to run first.
    if (axis == 0) CollectChildren();
    CalcAlongAxis(axis, false);
}

void VerticalLayoutGroup::CalculateLayoutInput(int axis) {
    if (axis == 0) CollectChildren();
    CalcAlongAxis(axis, true);
}

} // namespace engine
