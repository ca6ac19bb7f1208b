#pragma once
// The brain of the film-reel operator. So far only its measured movement, which its carrying
// component asks before it works; the walking, states and saving grow here.

#include "game/venue/MeasuredMover.h"

class StaffAI : public MeasuredMover {
public:
    // True when the measured speed exceeds 0.01.
    bool IsMoving() const { return SpeedAbove(0.01f); }
};
