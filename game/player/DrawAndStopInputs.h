#pragma once
// Holder of the player's guide line: keeps the line drawer's destination on a tutorial target
// while the holder's object is active (hiding the object stops the copying).

#include "platform/core/Component.h"

class NavmeshPathDraw;

class DrawAndStopInputs : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> destinationTransform; // the node the line leads to, or none
    engine::Ref<NavmeshPathDraw> navmeshDraw;

    // First run: the drawer takes the target's position and draws once.
    void Start() override;
    // Each physics step, while a target is set: the drawer's destination follows it (the drawer
    // redraws on its own period).
    void FixedUpdate() override;
};
