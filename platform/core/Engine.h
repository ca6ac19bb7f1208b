#pragma once
// The engine instance: steps frames, owns the world and the engine systems (physics, navigation,
// input, the kit, ...). One engine is current at a time; tests create one per case.

#include "platform/core/World.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A facility that runs at fixed points of every frame. All hooks are optional.
class EngineSystem {
public:
    virtual ~EngineSystem() = default;
    virtual void BeginFrame() {}      // before Start and Update (input, kit answers)
    virtual void FixedStep() {}       // after the components' FixedUpdate (physics)
    virtual void AfterUpdate() {}     // after Update, sequences and delayed calls (crowd, animators)
    virtual void AfterLateUpdate() {} // after LateUpdate (cameras, UI layout)
    virtual void EndOfFrame() {}      // after destruction (level changes)
    virtual void OnLevelUnloaded() {} // after a level's objects were destroyed
};

struct EngineDef {
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    // Frame time used by Run* when no delta is given (headless runs step with it).
    float frameDelta = 1.0f / 60.0f;
};

class Engine {
public:
    explicit Engine(const EngineDef& def = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The current engine; aborts with a clear message when none exists.
    static Engine& Current();
    static Engine* TryCurrent();

    World& world() { return *world_; }
    const EngineDef& def() const { return def_; }

    // One frame of `unscaledDelta` seconds (clamped to [0, maximumDeltaTime]).
    void Step(float unscaledDelta);
    void Step() { Step(def_.frameDelta); }
    void RunFrames(int frames);
    // Steps frames of the default delta until `seconds` of real (unscaled) time have passed.
    void RunRealSeconds(float seconds);
    // Steps until `predicate` holds (tested after each frame) or `maxFrames` ran; returns whether it held.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames);

    // Application events, sent to every active component.
    void SendApplicationPause(bool paused);
    void SendApplicationFocus(bool focused);
    // Runs OnApplicationQuit everywhere, then flushes the preference store. Idempotent.
    void Quit();
    bool quitRequested() const { return quitRequested_; }
    void RequestQuit() { quitRequested_ = true; }

    // The system of type S, created on first use.
    template <class S> S& System() {
        if (S* found = FindSystem<S>()) return *found;
        auto created = std::make_unique<S>();
        S& ref = *created;
        AddSystem(SystemSlot<S>(), std::move(created));
        return ref;
    }
    // Null when no system of type S was created or installed. A read of one slot: code asks for
    // its systems many times a frame.
    template <class S> S* FindSystem() {
        const size_t slot = SystemSlot<S>();
        return slot < systems_.size() ? static_cast<S*>(systems_[slot].get()) : nullptr;
    }
    // Installs `system` as the system of type S (a subclass may stand in, as benchmarks do); one
    // installed before replaces it.
    template <class S> void InstallSystem(std::unique_ptr<S> system) {
        AddSystem(SystemSlot<S>(), std::move(system));
    }

    // Called by the level manager after a level's objects were destroyed.
    void NotifyLevelUnloaded();

private:
    // A small number per system type, the same for every engine of the process.
    static size_t NextSystemSlot();
    template <class S> static size_t SystemSlot() {
        static const size_t slot = NextSystemSlot();
        return slot;
    }
    void AddSystem(size_t slot, std::unique_ptr<EngineSystem> system);
    template <class Fn> void ForSystems(Fn&& fn);

    EngineDef def_;
    std::unique_ptr<World> world_;
    std::vector<std::unique_ptr<EngineSystem>> systems_; // by SystemSlot, null where none
    std::vector<EngineSystem*> systemOrder_;             // creation order
    float fixedAccumulator_ = 0.0f;
    bool quitDone_ = false;
    bool quitRequested_ = false;
};

} // namespace engine
