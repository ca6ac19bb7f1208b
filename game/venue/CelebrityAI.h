#pragma once
// The brain of a celebrity character. So far its state, which the celebrity queue reads to know
// whether the celebrity sits and signs; the walk and the room grow here.

#include "game/venue/CelebrityState.h"
#include "platform/core/Component.h"

class CelebrityAI : public engine::Behaviour {
public:
    // ---- state ----
    CelebrityState curCelebrityState = CelebrityState::Idle;

    // Stores the state. (Its entry actions come with the celebrity's walk.)
    void SetCelebrityState(CelebrityState state) { curCelebrityState = state; }

    // A celebrity switched off has left: the arrival controller forgets it.
    void OnDisable() override;
};
