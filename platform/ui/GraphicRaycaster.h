#pragma once
// Marks a root canvas as taking pointer input: the event system hit-tests the graphics of
// canvases (and the canvases nested in them) that have an enabled raycaster.

#include "platform/core/Component.h"

namespace engine {

class GraphicRaycaster : public Behaviour {
public:
    // Kept for level data; every graphic faces the screen here.
    bool ignoreReversedGraphics = true;
};

} // namespace engine
