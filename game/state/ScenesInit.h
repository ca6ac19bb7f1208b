#pragma once
// The boot level: starts the publisher kit, waits for its remote-configuration notice (or a
// time-out) and loads the cinema stored under "ActiveCinema".

#include "platform/core/Component.h"
#include "platform/core/Event.h"

#include <optional>
#include <string>

class ScenesInit : public engine::Behaviour {
public:
    static constexpr const char* SAVE_PREF_ACTIVECINEMA = "ActiveCinema";
    // Success flag of the last remote notice (the developer read-out shows it).
    static inline bool isReceived = false;
    // A level to start in instead of the stored cinema (by name; used once); set by `cinema --level`.
    static inline std::optional<std::string> startLevel;

    float _LoadSceneTimer = 5.0f;

    void Start() override;
    void Update() override;
    void OnDisable() override;

    void LoadLevel(bool success);

private:
    engine::ListenerId listener_ = 0;
    bool subscribed_ = false;
    bool loadRequested_ = false;
};
