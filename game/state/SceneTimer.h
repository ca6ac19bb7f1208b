#pragma once
// Time played in each cinema and prestige cycle, stored in whole seconds under a per-level key.

#include "platform/core/Component.h"

class SceneTimer : public engine::Behaviour {
public:
    static constexpr const char* PREF = "sceneTime_";
    float sceneTime = 0.0f;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
};
