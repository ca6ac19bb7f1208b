#pragma once
// Objects shown once ever (global keys, stored as 1). `ActivateOnce` keeps its object on in the
// first run that starts it and switches it off in every later one; `FirstTimer` shows one object
// on its first enabling ever and another one on every later enabling.

#include "platform/core/Component.h"

#include <string>

class ActivateOnce : public engine::Behaviour {
public:
    // ---- level data ----
    std::string key;

    void Start() override;
};

class FirstTimer : public engine::Behaviour {
public:
    // ---- level data ----
    std::string key;
    engine::Ref<engine::GameObject> onlyFirstTimeGO;
    engine::Ref<engine::GameObject> restOfTimesGO;

    void OnEnable() override;
};
