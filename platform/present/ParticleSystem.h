#pragma once
// Particle effect as a state model: playing, paused or stopped, its clock, and how many particles
// were emitted. The window draws a burst from `particleCount`; no particle is simulated.
//
// Play, Stop, Pause and Clear act on the particle systems of active child objects as well, unless
// `withChildren` is false. A non-looping system stops by itself once `duration` seconds of game
// time have passed since it started playing (time spent paused does not count).

#include "platform/core/Component.h"
#include "platform/present/PresentationSystem.h"

#include <string>
#include <vector>

namespace engine {

class ParticleSystem : public Behaviour, public TimedPresentation {
public:
    // ---- level data ----
    float duration = 5.0f;   // seconds of one cycle (negative counts as 0)
    bool loop = true;        // keeps playing cycle after cycle
    bool playOnAwake = true; // plays when it first runs and again each time it is enabled
    int maxParticles = 1000; // particleCount never exceeds this (negative counts as 0)
    std::vector<std::string> textureSheetSprites; // the texture-sheet animation's frames, in order

    // Starts (or resumes after Pause); does nothing on an inactive object or a disabled system.
    void Play() { Play(true); }
    void Play(bool withChildren);
    // Stops emitting; the emitted particles stay counted unless `clear`.
    void Stop() { Stop(true, false); }
    void Stop(bool withChildren, bool clear = false);
    void Pause() { Pause(true); }
    void Pause(bool withChildren);
    void Clear() { Clear(true); }
    void Clear(bool withChildren);
    // Adds `count` particles (count <= 0 does nothing), whether or not the system plays.
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Seconds into the current cycle.
    float time() const { return time_; }
    int particleCount() const { return particleCount_; }

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void TickPresentation(float deltaTime, float unscaledDeltaTime) override;

private:
    enum class State { Stopped, Playing, Paused };
    template <class Fn> void ForSelfAndChildren(bool withChildren, Fn&& fn);
    void PlaySelf();

    State state_ = State::Stopped;
    float time_ = 0.0f;
    int particleCount_ = 0;
    int playFrame_ = -1; // frame of the last Play: that frame's tick does not count
    bool ranStart_ = false;
};

} // namespace engine
