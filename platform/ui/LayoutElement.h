#pragma once
// Overrides the sizes a layout group reads for this object (values below 0 mean "not set"), or
// takes it out of its parent's layout altogether.

#include "platform/core/Component.h"

namespace engine {

class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1.0f;
    float minHeight = -1.0f;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
    // Share of the space left over after preferred sizes (relative to the siblings' shares).
    float flexibleWidth = -1.0f;
    float flexibleHeight = -1.0f;
};

} // namespace engine
