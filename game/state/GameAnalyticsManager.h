#pragma once
// A surviving hook object of the consent flow: the first copy of a run survives every level
// change and later copies destroy themselves. Its consent callbacks do nothing.

#include "platform/core/Component.h"

class GameAnalyticsManager : public engine::Behaviour {
public:
    static inline engine::Ref<GameAnalyticsManager> instance;

    void Awake() override;

    void GameAnalyticsATTListenerNotDetermined() {}
    void GameAnalyticsATTListenerRestricted() {}
    void GameAnalyticsATTListenerDenied() {}
    void GameAnalyticsATTListenerAuthorized() {}
};
