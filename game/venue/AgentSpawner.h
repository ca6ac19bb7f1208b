#pragma once
// Puts one walking character on the navigation mesh when it starts: at the mesh point nearest
// to (300, 20, 300), when one lies within maxSnapDistance, heading for the origin.

#include "platform/core/Component.h"

class AgentSpawner : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> agentPrefab;
    float maxSnapDistance = 2.0f;

    void Start() override;
};
