#pragma once
// Clips what lies below this object to its rectangle, like Mask, without needing a graphic.

#include "platform/core/Component.h"

namespace engine {

class RectMask2D : public Behaviour {};

} // namespace engine
