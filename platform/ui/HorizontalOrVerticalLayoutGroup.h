#pragma once
// Rows and columns: children one after another along the main axis with `spacing` between them.
// With childControlWidth/Height the group sets the children's sizes from their min, preferred and
// flexible sizes (see LayoutUtility); otherwise they keep their own sizes. childForceExpand gives
// every child a share of the free space (its size too when the group controls it); without it
// the free space goes to the alignment.

#include "platform/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;
    // Places the children last to first.
    bool reverseArrangement = false;

    bool AppendLayoutInputs(LayoutFingerprint& out) const override;

protected:
    // Shared by both directions: `vertical` tells which axis is the main one.
    void CalcAlongAxis(int axis, bool vertical);
    void SetChildrenAlongAxis(int axis, bool vertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, float& min, float& preferred,
                       float& flexible) const;
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, false); }
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override { SetChildrenAlongAxis(axis, true); }
};

} // namespace engine
