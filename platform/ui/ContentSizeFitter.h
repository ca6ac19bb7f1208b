#pragma once
// Sizes its own rectangle to what its content needs: the min or preferred size of the object
// (its layout group's totals, or its label's text size), per axis.

#include "platform/core/Component.h"

namespace engine {

class ContentSizeFitter : public Behaviour {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // The place pass of the layout rebuild, for axis 0 (width) or 1 (height).
    void SetLayout(int axis);
};

} // namespace engine
