#pragma once
// Runs the publisher kit's due answers at the start of every frame, before any component's
// Start or Update, so results reach the game at a fixed point of the frame.
//
// The kit creates it on demand (`Engine::Current().System<KitSystem>()`); nothing else is needed.

#include "platform/core/Engine.h"

namespace engine {

class KitSystem : public EngineSystem {
public:
    void BeginFrame() override;
};

} // namespace engine
