#pragma once
// Clips what lies below this object to its rectangle, for drawing and for the pointer (a scrolled
// out button cannot be clicked). The graphic on the mask's own object is drawn only with
// showMaskGraphic; it still catches the pointer either way.

#include "platform/core/Component.h"

namespace engine {

class Mask : public Behaviour {
public:
    bool showMaskGraphic = true;
};

} // namespace engine
