#pragma once
// A guide-line target: on the game's first run the player's guide line leads to `_transform`
// until an object named "Player" enters this object's trigger volume. The key is written at that
// first run, so a line never followed is not drawn again in a later run.

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

#include <string>

class TutorialPathTarget : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> _transform; // where the line leads
    std::string key;                           // integer preference key; done once it exists

    // true draws the player's guide line to `_transform`; false removes it. Nothing without a player.
    void PathStatus(bool active);

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
