#pragma once
// The engine instance: steps frames, owns the world and the engine systems (physics, navigation,
// input, the kit, ...). One engine is current at a time; tests create one per case.

#include "platform/core/World.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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
        auto it = systems_.find(std::type_index(typeid(S)));
        if (it != systems_.end()) return static_cast<S&>(*it->second);
        auto created = std::make_unique<S>();
        S& ref = *created;
        AddSystem(std::type_index(typeid(S)), std::move(created));
        return ref;
    }
    template <class S> S* FindSystem() {
        auto it = systems_.find(std::type_index(typeid(S)));
        return it == systems_.end() ? nullptr : static_cast<S*>(it->second.get());
    }
    template <class S> void InstallSystem(std::unique_ptr<S> system) {
        AddSystem(std::type_index(typeid(S)), std::move(system));
    }

    // Called by the level manager after a level's objects were destroyed.
    void NotifyLevelUnloaded();

private:
    void AddSystem(std::type_index type, std::unique_ptr<EngineSystem> system);
    template <class Fn> void ForSystems(Fn&& fn);

    EngineDef def_;
    std::unique_ptr<World> world_;
    std::unordered_map<std::type_index, std::unique_ptr<EngineSystem>> systems_;
    std::vector<EngineSystem*> systemOrder_; // creation order
    float fixedAccumulator_ = 0.0f;
    bool quitDone_ = false;
    bool quitRequested_ = false;
};

} // namespace engine
