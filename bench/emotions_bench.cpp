// Visitor moods per frame in a rebuilt cinema: for N visitors in lines of 20 (N = 30 .. 240),
// every mood link's direction, every widget's placement and mood step, and one averaging step
// (which runs once a second in the game: timed every frame here as an upper bound).
// The iteration time is that per-frame mood work; it should grow linearly with N.

#include "game/state/PrestigeLevelManager.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsManager.h"
#include "game/venue/ClientEmotionsUI.h"
#include "game/venue/QueueController.h"
#include "game/venue/VenueTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/present/Camera.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;
// The warm-up step and the widgets' Tick share this length, so the moods advance as they would at
// 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kSlots = 20;

void BM_MoodFrame(benchmark::State& state) {
    const int visitors = static_cast<int>(state.range(0));
    engine::Debug::SetEcho(false);
    engine::RegisterPlatformTypes();
    RegisterVenueTypes();
    // This is static state that outlives the engine, so it is set before any visitor exists and
    // put back to 0 once the engine's scope has closed.
    PrestigeLevelManager::prestigeLevel = 1;
    {
        engine::Engine engine;
        GameObject::Create("Floor").AddComponent<engine::NavMeshFloor>().size = Vector3(80, 0, 80);
        GameObject& cam = GameObject::Create("MainCamera");
        cam.transform().SetPosition(Vector3(0, 30, -20));
        cam.transform().SetEulerAngles(Vector3(60, 0, 0));
        auto& camera = cam.AddComponent<engine::Camera>();
        auto& manager = GameObject::Create("Emotions").AddComponent<ClientEmotionsManager>();
        manager.mainCamera = &camera;
        std::vector<ClientEmotions*> links;
        // Opens as many desks as the visitors need, 20 to a line: 30 visitors give two desks, the
        // second with 10 in its line, and 240 give twelve full ones.
        for (int d = 0; d * kSlots < visitors; ++d) {
            GameObject& desk = GameObject::Create("Desk" + std::to_string(d));
            GameObject& first = GameObject::Create("First", &desk.transform());
            first.transform().SetPosition(Vector3(-30.0f + 3.0f * static_cast<float>(d), 0, 30));
            auto& q = desk.AddComponent<QueueController>();
            q.firstPositionInQueue = &first.transform();
            q.stepPositionsInQueue = 1.0f;
            q.clientsQueueMaxCount = kSlots;
            q.purchased = true;
            for (int i = 0; i < kSlots && d * kSlots + i < visitors; ++i) {
                GameObject& v = GameObject::Create("Visitor");
                // Each visitor starts one unit behind the one before, the same spacing as
                // stepPositionsInQueue, so the line is already formed when it joins the queue.
                v.transform().SetPosition(first.transform().position() -
                                          Vector3(0, 0, static_cast<float>(i)));
                v.AddComponent<engine::NavMeshAgent>();
                v.AddComponent<ClientAIController>();
                q.AddClientsToQueue(&v);
            }
        }
        // The links are read from the manager only after this one frame, which also keeps start-up
        // work out of the timing. The engine is not stepped again, so the loop below is all that
        // runs.
        engine.Step(kFrame);
        // These are borrowed pointers: the manager's list keeps the links, so nothing may remove
        // one while the loop runs.
        for (const auto& link : manager.links)
            links.push_back(link.get());
        for (auto _ : state) {
            // All links update before the first widget ticks, so each widget works from directions
            // of the same pass.
            for (ClientEmotions* link : links)
                link->Update();
            for (ClientEmotions* link : links)
                link->emotionsUI->Tick(kFrame);
            manager.CheckEmotionsOnce();
            // Keeps the compiler from dropping the averaging as a result nobody reads.
            benchmark::DoNotOptimize(manager.emotionsAverage);
        }
        // Counts the links actually gathered rather than the number asked for, so a visitor left
        // without a link shows up in the report.
        state.counters["visitors"] = static_cast<double>(links.size());
    }
    PrestigeLevelManager::prestigeLevel = 0;
}

BENCHMARK(BM_MoodFrame)->Arg(30)->Arg(60)->Arg(120)->Arg(240)->Unit(benchmark::kMicrosecond);

} // namespace
