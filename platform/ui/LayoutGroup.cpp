/*
 * Turns a group's padding, alignment and children into numbers a layout pass can use, and writes
 * each child's place back as anchors, size and anchored position. The totals stored by
 * SetLayoutInput are what the size getters hand out later, so a group's size pass has to run
 * before anything reads them. Only RectTransform fields are written; the Transform pose follows at
 * the next sync.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* LayoutGroup::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

void LayoutGroup::CollectChildren() {
    children_.clear();
    for (Transform* t : transform().children()) {
        auto* rt = ComponentCast<RectTransform>(t);
        if (!rt || !rt->gameObject().activeInHierarchy() || LayoutUtility::IgnoresLayout(rt->gameObject()))
            continue;
        children_.push_back(rt);
    }
}

bool LayoutGroup::AppendLayoutInputs(LayoutFingerprint&) const {
    return false;
}

void LayoutGroup::AppendBaseInputs(LayoutFingerprint& out) const {
    out.AddInt(padding.left);
    out.AddInt(padding.right);
    out.AddInt(padding.top);
    out.AddInt(padding.bottom);
    out.AddInt(static_cast<int>(childAlignment));
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    totals_[axis] = Totals{min, preferred, flexible};
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The value is read as a cell of a 3 by 3 grid, row by row: 5 gives 5 % 3 = 2, so 1.0 across,
    // and 5 / 3 = 1 in whole numbers, so 0.5 down.
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    RectTransform* rt = rectTransform();
    float available = rt ? rt->rect().size()[axis] : 0.0f;
    float pad = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    // With 200 available, 10 of padding on each side and 100 required, 80 is left over, and
    // centring starts at 10 + 40 = 50. Negative when the children need more than there is, which
    // moves a centred or end-aligned start back past the padding.
    float surplus = available - (requiredSpaceWithoutPadding + pad);
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    child.anchorMin[axis] = axis == 0 ? 0.0f : 1.0f;
    child.anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
    child.sizeDelta[axis] = size;
    // `pos` grows downwards but y grows upwards, hence the signs: pos 10, size 40 and pivot 0.5
    // give -10 - 20 = -30 from the top.
    child.anchoredPosition[axis] =
        axis == 0 ? pos + size * child.pivot[axis] : -pos - size * (1.0f - child.pivot[axis]);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    SetChildAlongAxis(child, axis, pos, child.sizeDelta[axis]);
}

} // namespace engine
