#pragma once
// Engine systems timed where the frame calls them, for benches that report their share.

#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"

#include <chrono>

namespace benchtime {

using Clock = std::chrono::steady_clock;

inline double Seconds(Clock::duration d) {
    return std::chrono::duration<double>(d).count();
}

class TimedNavigation : public engine::NavigationSystem {
public:
    void AfterUpdate() override {
        const auto t0 = Clock::now();
        engine::NavigationSystem::AfterUpdate();
        spent += Clock::now() - t0;
    }
    Clock::duration spent{};
};

class TimedPhysics : public engine::PhysicsWorld {
public:
    void FixedStep() override {
        const auto t0 = Clock::now();
        engine::PhysicsWorld::FixedStep();
        spent += Clock::now() - t0;
    }
    Clock::duration spent{};
};

} // namespace benchtime
