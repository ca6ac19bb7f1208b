#pragma once
// Advances the timed presentation models (animators, particle systems, audio sources, timelines,
// videos) once per frame, at the start of the frame, so that every component reads the same state
// for the whole frame: something played during frame N has run for the time of frames N+1.. when
// read later. Also holds the global audio listener settings of the running engine.

#include "platform/core/Engine.h"

#include <vector>

namespace engine {

class Component;

// What a timed model implements to be advanced by the system.
class TimedPresentation {
public:
    // `deltaTime` is the frame's game time, `unscaledDeltaTime` its real time (both >= 0).
    virtual void TickPresentation(float deltaTime, float unscaledDeltaTime) = 0;

protected:
    ~TimedPresentation() = default;
};

class PresentationSystem : public EngineSystem {
public:
    // Adds a model of a live component to the running engine (no effect without an engine or when
    // it is listed already). Components call this when enabled and Unregister when disabled.
    static void Register(Component& owner, TimedPresentation& model);
    static void Unregister(TimedPresentation& model);

    void BeginFrame() override;

    int registeredCount() const;

    // Global audio settings (see AudioListener).
    float listenerVolume = 1.0f;
    bool listenerPaused = false;

private:
    struct Entry {
        Handle owner;
        TimedPresentation* model = nullptr;
    };
    std::vector<Entry> entries_; // unregistered entries are cleared to null and swept after a tick
    bool ticking_ = false;
};

} // namespace engine
