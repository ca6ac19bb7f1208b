#pragma once
// Steps the notification stand-in once per frame, before any component runs: delivers the
// permission answers and posts the notifications whose time has come.
//
// Notifications creates it on demand; nothing else is needed.

#include "platform/core/Engine.h"

namespace engine {

class NotificationSystem : public EngineSystem {
public:
    void BeginFrame() override;
};

} // namespace engine
