#pragma once
// Ctrl-C (SIGINT) and SIGTERM end a run the way a quit does: the run loop sees the request at the
// next frame, the game saves and flushes, the summary line is printed, and the process exits with
// 128 + the signal's number (130, 143).

#include "platform/core/Engine.h"

namespace app {

// Installs the handlers (they only note the signal). Call once, before the run.
void InstallStopSignals();
// The signal that asked the run to stop; 0 while none came.
int StopSignal();

// Turns a noted signal into Engine::RequestQuit at the start of each frame.
class StopOnSignal : public engine::EngineSystem {
public:
    void BeginFrame() override;
};

} // namespace app
