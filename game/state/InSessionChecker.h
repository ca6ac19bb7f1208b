#pragma once
// A surviving object whose flag is set while the application runs.

#include "platform/core/Component.h"

class InSessionChecker : public engine::Behaviour {
public:
    static inline engine::Ref<InSessionChecker> _instance;
    bool _isInSession = false;

    void Awake() override;
    void OnApplicationQuit() override;

    static bool IsInSession();
    static void StartSession();
    static void EndSession();
    static void ToggleSession();
};
