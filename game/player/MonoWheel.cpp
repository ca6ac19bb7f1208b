#include "game/player/MonoWheel.h"

void MonoWheel::DisableMonoWheel() {
    // Dismounting and ending the speed boost come with the ride.
    wheelDisabled = true;
    SetEnabled(false);
}
