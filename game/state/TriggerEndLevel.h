#pragma once
// The trigger volume at a cinema's end: the player walking in fires the wired event of its kind.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

enum class EndLevelType { Regular = 0, Prestige = 1, FilmFestival = 2 };

class TriggerEndLevel : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<TriggerEndLevel> instance;

    EndLevelType _endLevelType = EndLevelType::Regular;
    engine::EventSlot OnEndRegular;      // Regular and Prestige
    engine::EventSlot OnEndFilmFestival; // FilmFestival

    void Awake() override;
    // Fires on every entry of a collider tagged "Player"; other colliders are ignored.
    void OnTriggerEnter(engine::Collider& other) override;
    void SetEndLevelType(EndLevelType type) { _endLevelType = type; }
};

// A gem purchase opens the next cinema itself; the level's hook does nothing.
class OpenNextCinemaForGems : public engine::Behaviour {
public:
    void _Open() {}
};
