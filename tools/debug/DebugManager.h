#pragma once
// The developer menu of a level. For now only what the game reads: the user debug id that the
// analytics add to every event.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class DebugManager : public engine::MonoBehaviour {
public:
    // The first manager of a level wins.
    static inline engine::Ref<DebugManager> instance;

    // Preference key of the user debug id.
    std::string userDebugKey = "PREFS_ReleaseDebugEnabled";
    // The user debug id; 0 when the user is not a debug user.
    int32_t userDebugName = 0;

    void Awake() override;

    bool IsUserDebug() const { return userDebugName != 0; }
    int32_t UserDebugName() const { return userDebugName; }
};
