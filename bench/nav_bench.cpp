// Navigation cost per frame: agents walking between random points of a 60 x 60 m venue with
// pillars and two walls. Our agent layer (NavMeshAgent + NavigationSystem, a frame of the engine)
// against a bare DetourCrowd update of the same scenario, and the cost of building the venue's mesh.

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

#include <random>
#include <vector>

namespace {

using engine::Vector3;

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
            Box("Pillar", {10.0f * static_cast<float>(i) + 5.0f, 1.5f, 10.0f * static_cast<float>(j) + 5.0f}, {2, 3, 2}, false);
        }
    }
    Box("WallWest", {-16, 1.5f, 0}, {28, 3, 0.5f}, false);
    Box("WallEast", {16, 1.5f, 0}, {28, 3, 0.5f}, false);
}

Vector3 RandomPoint(std::mt19937& rng) {
    std::uniform_real_distribution<float> coord(-28.0f, 28.0f);
    for (;;) {
        engine::NavMeshHit hit;
        if (engine::NavMesh::SamplePosition({coord(rng), 0, coord(rng)}, hit, 2.0f, engine::NavMesh::AllAreas)) return hit.position;
    }
}

int CrowdCapacityFor(int agents) {
    int capacity = 64;
    while (capacity < agents) capacity *= 2;
    return capacity;
}

void BM_AgentLayer(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    BuildVenue();
    std::mt19937 rng(kSeed);
    std::vector<engine::NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        engine::GameObject& go = engine::GameObject::Create("Walker");
        go.transform().SetPosition(RandomPoint(rng));
        agents.push_back(&go.AddComponent<engine::NavMeshAgent>());
        agents.back()->SetDestination(RandomPoint(rng));
    }
    // What the game's walkers do every frame: look whether they arrived, and pick a new point.
    auto drive = [&] {
        for (engine::NavMeshAgent* agent : agents) {
            if (!agent->pathPending() && agent->remainingDistance() <= agent->stoppingDistance + 0.1f) {
                agent->SetDestination(RandomPoint(rng));
            }
        }
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        drive();
        engine.Step(kFrame);
    }
    for (auto _ : state) {
        drive();
        engine.Step(kFrame);
    }
    state.counters["agents"] = count;
}
BENCHMARK(BM_AgentLayer)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

void BM_BareCrowd(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    engine::Engine engine;
    BuildVenue();
    dtNavMesh* mesh = engine::NavigationSystem::Current()->detourMesh();
    dtCrowd* crowd = dtAllocCrowd();
    crowd->init(CrowdCapacityFor(count), engine::CrowdSettings::kMaxAgentRadius, mesh);
    engine::CrowdSettings::Configure(*crowd);
    engine::NavQuery::FillFilter(*crowd->getEditableFilter(0), engine::NavMesh::AllAreas);
    const dtCrowdAgentParams params = engine::CrowdSettings::AgentParams(0.5f, 2.0f, 3.5f, 8.0f, 50, 0, true);
    const float extents[3] = {1.0f, 2.0f, 1.0f};

    std::mt19937 rng(kSeed);
    auto request = [&](int index) {
        const Vector3 p = RandomPoint(rng);
        const float target[3] = {p.x, p.y, p.z};
        dtPolyRef ref = 0;
        float nearest[3];
        crowd->getNavMeshQuery()->findNearestPoly(target, extents, crowd->getFilter(0), &ref, nearest);
        crowd->requestMoveTarget(index, ref, nearest);
    };
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const Vector3 p = RandomPoint(rng);
        const float start[3] = {p.x, p.y, p.z};
        indices.push_back(crowd->addAgent(start, &params));
        request(indices.back());
    }
    auto drive = [&] {
        for (int index : indices) {
            const dtCrowdAgent* ag = crowd->getAgent(index);
            if (ag->targetState != DT_CROWDAGENT_TARGET_VALID) continue;
            const bool endInSight = ag->ncorners == 0 || (ag->cornerFlags[ag->ncorners - 1] & DT_STRAIGHTPATH_END);
            if (endInSight && dtVdist2D(ag->npos, ag->corridor.getTarget()) <= 0.15f) request(index);
        }
    };
    for (int i = 0; i < kWarmUpFrames; ++i) {
        drive();
        crowd->update(kFrame, nullptr);
    }
    for (auto _ : state) {
        drive();
        crowd->update(kFrame, nullptr);
    }
    dtFreeCrowd(crowd);
    state.counters["agents"] = count;
}
BENCHMARK(BM_BareCrowd)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

void BM_BuildVenueMesh(benchmark::State& state) {
    engine::Engine engine;
    BuildVenue();
    for (auto _ : state) benchmark::DoNotOptimize(engine::NavMesh::Build());
}
BENCHMARK(BM_BuildVenueMesh)->Unit(benchmark::kMillisecond);

} // namespace
