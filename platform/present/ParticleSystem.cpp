#include "platform/present/ParticleSystem.h"

#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

template <class Fn> void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn&& fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    // Our own object first, then the active children depth first.
    for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(false))
        fn(*system);
    // An inactive object still controls its own system.
    if (!gameObject().activeInHierarchy()) fn(*this);
}

void ParticleSystem::PlaySelf() {
    // A system on an inactive object or a disabled one cannot play.
    if (!isActiveAndEnabled()) return;
    if (state_ == State::Stopped) time_ = 0.0f;
    state_ = State::Playing;
    playFrame_ = Time::frameCount;
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.PlaySelf(); });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& s) {
        s.state_ = State::Stopped;
        s.time_ = 0.0f;
        if (clear) s.particleCount_ = 0;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) s.state_ = State::Paused;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particleCount_ = 0; });
}

void ParticleSystem::Emit(int count) {
    if (count <= 0) return;
    const int cap = std::max(0, maxParticles);
    particleCount_ = count > cap - particleCount_ ? cap : particleCount_ + count;
}

void ParticleSystem::OnEnable() {
    PresentationSystem::Register(*this, *this);
    // The first enabling plays from Start, so code that adds the component can still set the flag.
    if (playOnAwake && ranStart_) PlaySelf();
}

void ParticleSystem::Start() {
    ranStart_ = true;
    if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() {
    PresentationSystem::Unregister(*this);
    state_ = State::Stopped;
    time_ = 0.0f;
}

void ParticleSystem::TickPresentation(float deltaTime, float /*unscaledDeltaTime*/) {
    if (state_ != State::Playing || playFrame_ == Time::frameCount) return;
    time_ += deltaTime;
    const float cycle = std::max(0.0f, duration);
    if (time_ < cycle) return;
    if (loop) {
        time_ = cycle > 0.0f ? std::fmod(time_, cycle) : 0.0f;
    } else {
        state_ = State::Stopped;
        time_ = 0.0f;
    }
}

} // namespace engine
