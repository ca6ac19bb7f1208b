#pragma once
// The level's celebrity arrival controller. So far what the celebrity queue reads: the celebrity
// now in the venue and the exit it and its fans leave by; the arrival countdown grows here.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

class CelebrityAIController : public engine::Behaviour {
public:
    // The last controller created wins.
    static inline engine::Ref<CelebrityAIController> instance;

    // ---- level data ----
    bool purchased = false; // the celebrity area is bought
    engine::Ref<engine::Transform> celebrityStartPosition;
    engine::Ref<engine::Transform> celebritySitsPosition;
    engine::Ref<engine::Transform> celebrityExitPosition;

    // ---- state ----
    engine::Ref<engine::GameObject> celebrityCurrent; // the celebrity now in the venue, or empty

    bool Purchased() const { return purchased; }
    bool IsCelebritySpawned() const { return static_cast<bool>(celebrityCurrent); }
    // The exit point's position; without one (bad level data) the controller's own position, with
    // a warning, so fans still walk somewhere inside the level.
    engine::Vector3 CelebrityExitPosition() const;

    void Awake() override;
};
