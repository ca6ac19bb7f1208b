#pragma once
// The brain of the glasses keeper. So far only its measured movement, which its carrying
// component asks before it works; the walking, states and saving grow here.

#include "game/venue/MeasuredMover.h"

class GlassesKeeperAI : public MeasuredMover {
public:
    // True when the measured speed exceeds 0.1.
    bool IsMoving() const { return SpeedAbove(0.1f); }
};
