/*
 * Handles one axis per call: picks that axis's mode, measures the rectangle and writes the size
 * under its current anchors; an unconstrained axis or a transform without a rectangle is left
 * alone.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/core/ComponentCast.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace engine {

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = ComponentCast<RectTransform>(&transform());
    if (fit == FitMode::Unconstrained || !rt) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                         : LayoutUtility::GetPreferredSize(*rt, axis);
    rt->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

} // namespace engine
