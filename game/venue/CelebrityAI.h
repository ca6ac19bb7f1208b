#pragma once
// The brain of a celebrity character. So far its state, which the celebrity queue reads to know
// whether the celebrity sits and signs, and the short hold-back of fans after it first arrives;
// the walk and the room grow here.

#include "game/venue/CelebrityState.h"
#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

#include <string>

class CelebrityAI : public engine::Behaviour {
public:
    // ---- state ----
    CelebrityState curCelebrityState = CelebrityState::Idle;
    // Fans may be spawned for this celebrity: set kFanHoldBackSeconds of game time after its
    // first run in the level, and never cleared again.
    bool ReadyToFan = false;

    static constexpr float kFanHoldBackSeconds = 3.0f;

    // Handed over by the arrival: the animator parameters of sitting and signing.
    std::string WaitPose, WorkPose;
    engine::Vector3 destinationCurrent;
    float destinationAngleCurrent = 0.0f;

    // Stores the state. (Its entry actions come with the celebrity's walk.)
    void SetCelebrityState(CelebrityState state) { curCelebrityState = state; }
    // Records where to walk and which way to face there. (The walk itself comes with the room.)
    void SetCelebrityDestination(const engine::Vector3& destination, float delay,
                                 float destinationRotationAngle) {
        (void)delay;
        destinationCurrent = destination;
        destinationAngleCurrent = destinationRotationAngle;
    }

    void Start() override;
    // A celebrity switched off has left: the arrival controller forgets it.
    void OnDisable() override;

private:
    void ReleaseFans() { ReadyToFan = true; }
};
