/*
 * Drives the frame loop and holds the single current engine. Construction resets the process-wide
 * time, screen, render and shader values before the world is built; Step advances the clocks, then
 * alternates the world's passes with the system hooks. The Run methods repeat Step, so they share
 * its clamping and order. Systems are owned by slots for quick lookup, while a second list of raw
 * pointers keeps their order, and both must change together.
 */
#include "platform/core/Engine.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/RenderSettings.h"
#include "platform/present/Screen.h"
#include "platform/present/Shader.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(const EngineDef& def) : def_(def) {
    if (g_current) {
        std::fprintf(stderr, "engine: a second Engine was created while one is current\n");
        std::abort();
    }
    g_current = this;
    // Process-wide values start fresh with every engine, so runs and tests do not leak into each other.
    Time::Reset();
    Screen::Reset();
    RenderSettings::Reset();
    Shader::ResetGlobals();
    // The definition's values go in after the resets, so a reset cannot overwrite them.
    Time::fixedDeltaTime = def_.fixedDeltaTime;
    Time::maximumDeltaTime = def_.maximumDeltaTime;
    world_ = std::make_unique<World>();
}

Engine::~Engine() {
    world_->DestroyAll();
    // Systems go after the objects that use them, newest first.
    for (auto it = systemOrder_.rbegin(); it != systemOrder_.rend(); ++it) {
        for (std::unique_ptr<EngineSystem>& s : systems_) {
            if (s.get() == *it) {
                s.reset();
                break;
            }
        }
    }
    world_.reset();
    Time::Reset();
    // Cleared last, so components and systems torn down above can still reach the current engine.
    g_current = nullptr;
}

Engine& Engine::Current() {
    if (!g_current) {
        std::fprintf(stderr, "engine: no Engine is running\n");
        std::abort();
    }
    return *g_current;
}

Engine* Engine::TryCurrent() {
    return g_current;
}

size_t Engine::NextSystemSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

void Engine::AddSystem(size_t slot, std::unique_ptr<EngineSystem> system) {
    // Slots are numbered per process, not per engine: if the first system added here has slot 5,
    // the vector grows to 6 entries, five of them null.
    if (slot >= systems_.size()) systems_.resize(slot + 1);
    // A replaced system leaves the frame's order too: it is freed here.
    if (EngineSystem* old = systems_[slot].get())
        systemOrder_.erase(std::remove(systemOrder_.begin(), systemOrder_.end(), old), systemOrder_.end());
    // The raw pointer is taken before the move below empties `system`.
    systemOrder_.push_back(system.get());
    systems_[slot] = std::move(system);
}

template <class Fn> void Engine::ForSystems(Fn&& fn) {
    // A hook may create another system; index loop over a stable order list.
    for (size_t i = 0; i < systemOrder_.size(); ++i)
        fn(*systemOrder_[i]);
}

void Engine::Step(float unscaledDelta) {
    // The clamped delta feeds the real-time clocks too: a delta of 0.5 under the default limit
    // counts as 1/3, and a timeScale of 0.5 then gives a scaled delta of 1/6.
    float dt = std::clamp(unscaledDelta, 0.0f, Time::maximumDeltaTime);
    float scale = std::max(0.0f, Time::timeScale);
    Time::unscaledDeltaTime = dt;
    Time::deltaTime = dt * scale;
    Time::unscaledTime += dt;
    Time::realtimeSinceStartup += dt;
    Time::time += Time::deltaTime;
    Time::timeSinceLevelLoad += Time::deltaTime;
    ++Time::frameCount;

    ForSystems([](EngineSystem& s) { s.BeginFrame(); });
    world_->RunStarts();

    // At timeScale 1 with the default deltas, the first frame holds 0.0167, too little for a 0.02
    // step; the second reaches 0.0333, runs one step and carries 0.0133 over.
    fixedAccumulator_ += Time::deltaTime;
    const float frameDelta = Time::deltaTime;
    // Bounded so a stall cannot trigger an endless catch-up.
    for (int steps = 0; fixedAccumulator_ >= Time::fixedDeltaTime && steps < 16; ++steps) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        Time::fixedTime += Time::fixedDeltaTime;
        Time::deltaTime = Time::fixedDeltaTime;
        world_->RunFixedUpdate();
        ForSystems([](EngineSystem& s) { s.FixedStep(); });
    }
    // After 16 steps, a backlog of more than one step is dropped: a scaled delta of 0.667 leaves
    // about 0.347, which becomes 0.
    if (fixedAccumulator_ > Time::fixedDeltaTime) fixedAccumulator_ = 0.0f;
    // The fixed steps overwrote deltaTime, so Update and later passes need the frame's own value
    // back.
    Time::deltaTime = frameDelta;

    world_->RunUpdate();
    world_->RunSequences();
    world_->RunInvokes();
    ForSystems([](EngineSystem& s) { s.AfterUpdate(); });
    world_->RunLateUpdate();
    ForSystems([](EngineSystem& s) { s.AfterLateUpdate(); });
    world_->RunEndOfFrame();
    ForSystems([](EngineSystem& s) { s.EndOfFrame(); });
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames; ++i)
        Step();
}

void Engine::RunRealSeconds(float seconds) {
    float end = Time::realtimeSinceStartup + seconds;
    // Small epsilon so float accumulation does not add one frame more than asked.
    while (Time::realtimeSinceStartup + 1e-5f < end)
        Step();
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        Step();
        if (predicate()) return true;
    }
    // Reached without any frame when maxFrames is 0; otherwise the predicate is asked a second
    // time after the last frame.
    return predicate();
}

void Engine::SendApplicationPause(bool paused) {
    world_->Broadcast([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Engine::SendApplicationFocus(bool focused) {
    world_->Broadcast([focused](Component& c) { c.OnApplicationFocus(focused); });
}

void Engine::Quit() {
    if (quitDone_) return;
    // Set before the broadcast, so a handler that calls Quit again returns at once.
    quitDone_ = true;
    world_->Broadcast([](Component& c) { c.OnApplicationQuit(); });
    // Saving comes after the broadcast so that preferences written by quit handlers are included.
    PlayerPrefs::Save();
}

void Engine::NotifyLevelUnloaded() {
    Time::timeSinceLevelLoad = 0.0f;
    ForSystems([](EngineSystem& s) { s.OnLevelUnloaded(); });
}

} // namespace engine
