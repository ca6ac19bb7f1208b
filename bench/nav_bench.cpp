// Navigation cost per frame: agents walking between random points of a 60 x 60 m venue with
// pillars and two walls. Our agent layer (NavMeshAgent + NavigationSystem, a frame of the engine)
// against a bare DetourCrowd update of the same scenario on the same mesh, and the cost of
// building the venue's mesh.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/CrowdSettings.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavQuery.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/nav/NavigationTypes.h"

#include <benchmark/benchmark.h>

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace {

using engine::Vector3;
using Clock = std::chrono::steady_clock;

constexpr float kFrame = 1.0f / 60.0f;
constexpr unsigned kSeed = 20240611u;
constexpr int kWarmUpFrames = 180;

void Box(const char* name, const Vector3& center, const Vector3& size, bool floor) {
    engine::GameObject& go = engine::GameObject::Create(name);
    go.transform().SetPosition(center);
    if (floor) {
        go.AddComponent<engine::NavMeshFloor>().size = size;
    } else {
        go.AddComponent<engine::NavMeshObstacle>().size = size;
    }
}

// A venue: the floor, a 5 x 5 grid of pillars and two walls with a doorway between them.
void BuildVenue() {
    engine::RegisterPlatformTypes();
    engine::RegisterNavigationTypes();
    Box("Floor", Vector3::zero, {60, 0, 60}, true);
    for (int i = -2; i <= 2; ++i) {
        for (int j = -2; j <= 2; ++j) {
            Box("Pillar", {10.0f * static_cast<float>(i) + 5.0f, 1.5f, 10.0f * static_cast<float>(j) + 5.0f},
                {2, 3, 2}, false);
        }
    }
    Box("WallWest", {-16, 1.5f, 0}, {28, 3, 0.5f}, false);
    Box("WallEast", {16, 1.5f, 0}, {28, 3, 0.5f}, false);
}

Vector3 RandomPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> coord(-28.0f, 28.0f);
    for (;;) {
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition({coord(rng), 0, coord(rng)}, hit, 2.0f,
                                            engine::NavMesh::AllAreas))
            return hit.position;
    }
}

int CrowdCapacityFor(int agents) {
    int capacity = 64;
    while (capacity < agents)
        capacity *= 2;
    return capacity;
}

// The walkers' rule, the same on both sides: a walker gets a new point once it stands within
// kReach of its point on the ground plane, or has not come kProgress nearer for kStallSeconds (held
// off by a pillar or its neighbours, or its path could not be planned).
class ArrivalRule {
public:
    static constexpr float kReach = 0.3f;
    static constexpr float kProgress = 0.05f;
    static constexpr float kStallSeconds = 2.0f;

    void Aim(const Vector3& target) {
        target_ = target;
        closest_ = 1e30f;
        stalled_ = 0.0f;
    }
    // Called once a frame with the walker's position; true when it needs a new point.
    bool Due(const Vector3& position) {
        const float dx = position.x - target_.x, dz = position.z - target_.z;
        const float distance = std::sqrt(dx * dx + dz * dz);
        if (distance <= kReach) return true;
        if (distance < closest_ - kProgress) {
            closest_ = distance;
            stalled_ = 0.0f;
        } else {
            stalled_ += kFrame;
        }
        return stalled_ >= kStallSeconds;
    }

private:
    Vector3 target_;
    float closest_ = 1e30f;
    float stalled_ = 0.0f;
};

// Walkers as the game has them: every frame each looks whether it arrived and picks a new point.
class LayerScenario {
public:
    LayerScenario(engine::Engine& engine, int count) : engine_(engine), rng_(kSeed) {
        for (int i = 0; i < count; ++i) {
            engine::GameObject& go = engine::GameObject::Create("Walker");
            go.transform().SetPosition(RandomPoint(rng_));
            agents_.push_back(&go.AddComponent<engine::NavMeshAgent>());
            rules_.emplace_back();
            Aim(agents_.size() - 1);
        }
    }
    void Drive() {
        for (size_t i = 0; i < agents_.size(); ++i) {
            if (rules_[i].Due(agents_[i]->transform().position())) Aim(i);
        }
    }
    void Step() { engine_.Step(kFrame); }
    int Moving() const {
        int moving = 0;
        for (const engine::NavMeshAgent* agent : agents_)
            moving += agent->velocity().magnitude() > 0.5f ? 1 : 0;
        return moving;
    }
    int64_t aims() const { return aims_; }

private:
    void Aim(size_t i) {
        const Vector3 target = RandomPoint(rng_);
        rules_[i].Aim(target);
        agents_[i]->SetDestination(target);
        ++aims_;
    }

    engine::Engine& engine_;
    std::mt19937 rng_;
    std::vector<engine::NavMeshAgent*> agents_;
    std::vector<ArrivalRule> rules_;
    int64_t aims_ = 0;
};

// The same walkers straight on a dtCrowd with the engine's crowd settings, paths requested the
// library's way (sliced, through its path queue).
class BareScenario {
public:
    BareScenario(dtNavMesh& mesh, int count) : rng_(kSeed) {
        crowd_ = dtAllocCrowd();
        crowd_->init(CrowdCapacityFor(count), engine::CrowdSettings::kMaxAgentRadius, &mesh);
        engine::CrowdSettings::Configure(*crowd_);
        engine::NavQuery::FillFilter(*crowd_->getEditableFilter(0), engine::NavMesh::AllAreas);
        // NavMeshAgent's defaults: radius 0.5, height 2, speed 3.5, acceleration 8, priority 50.
        const dtCrowdAgentParams params =
            engine::CrowdSettings::AgentParams(0.5f, 2.0f, 3.5f, 8.0f, 50, 0, true);
        for (int i = 0; i < count; ++i) {
            const Vector3 p = RandomPoint(rng_);
            const float start[3] = {p.x, p.y, p.z};
            indices_.push_back(crowd_->addAgent(start, &params));
            rules_.emplace_back();
            Aim(indices_.size() - 1);
        }
    }
    ~BareScenario() { dtFreeCrowd(crowd_); }
    BareScenario(const BareScenario&) = delete;
    BareScenario& operator=(const BareScenario&) = delete;

    void Drive() {
        for (size_t i = 0; i < indices_.size(); ++i) {
            const float* p = crowd_->getAgent(indices_[i])->npos;
            if (rules_[i].Due(Vector3(p[0], p[1], p[2]))) Aim(i);
        }
    }
    void Step() { crowd_->update(kFrame, nullptr); }
    int Moving() const {
        int moving = 0;
        for (int index : indices_)
            moving += dtVlen(crowd_->getAgent(index)->vel) > 0.5f ? 1 : 0;
        return moving;
    }
    int64_t aims() const { return aims_; }

private:
    void Aim(size_t i) {
        const Vector3 p = RandomPoint(rng_);
        rules_[i].Aim(p);
        const float target[3] = {p.x, p.y, p.z};
        const float extents[3] = {1.0f, 2.0f, 1.0f};
        dtPolyRef ref = 0;
        float nearest[3];
        crowd_->getNavMeshQuery()->findNearestPoly(target, extents, crowd_->getFilter(0), &ref, nearest);
        crowd_->requestMoveTarget(indices_[i], ref, nearest);
        ++aims_;
    }

    std::mt19937 rng_;
    dtCrowd* crowd_ = nullptr;
    std::vector<int> indices_;
    std::vector<ArrivalRule> rules_;
    int64_t aims_ = 0;
};

// Runs frames of one scenario and reports, per frame: microseconds in the walkers' own code
// (arrival checks, new destinations), in the navigation step, and agents moving faster than 0.5 m/s.
template <class Scenario> void RunFrames(benchmark::State& state, Scenario& scenario, int count) {
    for (int i = 0; i < kWarmUpFrames; ++i) {
        scenario.Drive();
        scenario.Step();
    }
    double drive = 0, step = 0, moving = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        scenario.Drive();
        const auto t1 = Clock::now();
        scenario.Step();
        const auto t2 = Clock::now();
        drive += std::chrono::duration<double, std::micro>(t1 - t0).count();
        step += std::chrono::duration<double, std::micro>(t2 - t1).count();
        state.PauseTiming();
        moving += scenario.Moving();
        state.ResumeTiming();
    }
    const double frames = static_cast<double>(state.iterations());
    state.counters["agents"] = count;
    state.counters["drive_us"] = drive / frames;
    state.counters["step_us"] = step / frames;
    state.counters["moving"] = moving / frames;
}

void BM_AgentLayer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    BuildVenue();
    LayerScenario layer(engine, count);
    RunFrames(state, layer, count);
}
BENCHMARK(BM_AgentLayer)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

void BM_BareCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    BuildVenue();
    BareScenario bare(*engine::NavigationSystem::Current()->detourMesh(), count);
    RunFrames(state, bare, count);
}
BENCHMARK(BM_BareCrowd)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

// Both on one mesh, in alternating blocks of frames, so a busy machine slows both alike: `ratio`
// is our layer's time per frame (walkers' code included) over the bare crowd's. `aims_*` counts
// new points per frame on each side (the same rule gives both the same work).
void BM_LayerOverBare(benchmark::State& state) {
    constexpr int kBlock = 30;
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    BuildVenue();
    LayerScenario layer(engine, count);
    BareScenario bare(*engine::NavigationSystem::Current()->detourMesh(), count);
    for (int i = 0; i < kWarmUpFrames; ++i) {
        layer.Drive();
        layer.Step();
        bare.Drive();
        bare.Step();
    }
    const int64_t layerAims0 = layer.aims(), bareAims0 = bare.aims();
    double layerUs = 0, bareUs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            layer.Drive();
            layer.Step();
        }
        const auto t1 = Clock::now();
        for (int i = 0; i < kBlock; ++i) {
            bare.Drive();
            bare.Step();
        }
        const auto t2 = Clock::now();
        layerUs += std::chrono::duration<double, std::micro>(t1 - t0).count();
        bareUs += std::chrono::duration<double, std::micro>(t2 - t1).count();
    }
    const double frames = static_cast<double>(state.iterations()) * kBlock;
    state.counters["layer_us"] = layerUs / frames;
    state.counters["bare_us"] = bareUs / frames;
    state.counters["ratio"] = bareUs > 0 ? layerUs / bareUs : 0.0;
    state.counters["aims_layer"] = static_cast<double>(layer.aims() - layerAims0) / frames;
    state.counters["aims_bare"] = static_cast<double>(bare.aims() - bareAims0) / frames;
}
BENCHMARK(BM_LayerOverBare)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

void BM_BuildVenueMesh(benchmark::State& state) {
    engine::Engine engine;
    BuildVenue();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine::NavMesh::Build());
}
BENCHMARK(BM_BuildVenueMesh)->Unit(benchmark::kMillisecond);

} // namespace
