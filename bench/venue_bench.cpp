// Visitors' game logic per frame: 120 visitors walking and queueing at 6 staffed ticket desks of 20
// slots each. The spawner refills the lines from the pool (capped at 120), every desk serves its
// head every 2 seconds, served visitors walk to the exit volume and go back to the pool.
//
// BM_VenueFrame times whole engine frames and reports, per frame: the navigation (crowd) update,
// the physics step (exit volumes and bumps), and the game logic, which is the frame without the
// navigation update (counters in milliseconds). The iteration time is the game logic.

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsCreator.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/VenueTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"

#include "bench/TimedSystems.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

namespace {

using benchtime::Clock;
using benchtime::Seconds;
using benchtime::TimedNavigation;
using benchtime::TimedPhysics;
using engine::GameObject;
using engine::Vector3;

constexpr int kVisitors = 120;
constexpr int kDesks = 6;
// 120 / 6 = 20, so the lines together hold exactly the whole pool. The division drops any
// remainder: 125 visitors would still give 20 slots, 120 places in all.
constexpr int kSlots = kVisitors / kDesks;
constexpr float kFrame = 1.0f / 60.0f;
// 2400 frames, or 40 s of game time.
constexpr int kWarmUpFrames = 60 * 40; // lines full and a steady flow out

// Owns the engine and keeps plain pointers to the timed systems, the pool and the desks inside it.
// The constructor builds the scene and warms it up, so a new Venue is ready to be timed; after
// that Frame() moves the game on and the other public methods only read.
class Venue {
public:
    Venue() {
        engine::Debug::SetEcho(false);
        auto nav = std::make_unique<TimedNavigation>();
        // The raw pointers to both timed systems are taken before the moves hand them to the
        // engine, as the unique_ptrs are empty afterwards.
        nav_ = nav.get();
        engine_.InstallSystem<engine::NavigationSystem>(std::move(nav));
        auto physics = std::make_unique<TimedPhysics>();
        physics_ = physics.get();
        engine_.InstallSystem<engine::PhysicsWorld>(std::move(physics));
        engine::RegisterPlatformTypes();
        RegisterVenueTypes();
        engine::Random::Seed(20240611u);
        // Comes after the systems, the types and the seed are in place, because the scene is built
        // on them and its random choices should repeat from run to run.
        Build();
        for (int i = 0; i < kWarmUpFrames; ++i)
            engine_.Step(kFrame);
    }

    void Frame() { engine_.Step(kFrame); }
    // Running total since the engine was set up, warm-up included; callers subtract an earlier
    // reading. The same holds for physics().
    Clock::duration navigation() const { return nav_->spent; }
    Clock::duration physics() const { return physics_->spent; }
    // Counts the pool's client entries that are active now, so those waiting for reuse are left
    // out, as are null entries.
    int ActiveVisitors() const {
        int n = 0;
        for (const auto& c : pool_->pools[NPCType::Client])
            if (c && c->activeSelf()) ++n;
        return n;
    }
    int Queued() const {
        int n = 0;
        for (const QueueController* q : desks_)
            n += static_cast<int>(q->clientsQueue.size());
        return n;
    }

private:
    // Builds the scene in order of need: floor and exit, visitor template and pool, desks wired to
    // the exit, and last the spawner that sets visitors going.
    void Build() {
        GameObject::Create("Floor").AddComponent<engine::NavMeshFloor>().size = Vector3(70, 0, 50);

        GameObject& exit = GameObject::Create("Exit");
        // The exit lies in the corner across from the desks. From the farthest one, at x = -25, z
        // = 20, it is about 68 m in a straight line, some 23 s at 3 m/s, which fits within the
        // warm-up.
        exit.transform().SetPosition(Vector3(30, 0, -20));
        auto& exits = exit.AddComponent<ClientsExitController>();
        exits.clientExitPosition = &exit.transform();
        auto& volume = exit.AddComponent<engine::BoxCollider>();
        volume.isTrigger = true;
        volume.size = Vector3(3, 2, 3);

        GameObject& tpl = GameObject::Create("Visitor");
        // Switched off before it gets its components, so the template itself doesn't take part as
        // a visitor; it serves only as the pool's prefab.
        tpl.SetActive(false);
        auto& agent = tpl.AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.3f;
        agent.speed = 3.0f;
        auto& body = tpl.AddComponent<engine::Rigidbody>();
        // The body is there for the exit volume and bumps; being kinematic and without gravity, it
        // leaves the walking to the agent.
        body.isKinematic = true;
        body.useGravity = false;
        tpl.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        tpl.AddComponent<ClientAIController>().speedMove = 3.0f;
        GameObject& poolObject = GameObject::Create("PoolManager");
        // Kept inactive until its cap and prefab are set, so the manager doesn't become active
        // with those fields unfilled.
        poolObject.SetActive(false);
        pool_ = &poolObject.AddComponent<NPCPoolManagerSequencial>();
        pool_->maxPoolSize = kVisitors;
        pool_->clientPrefabs.emplace_back(&tpl);
        poolObject.SetActive(true);

        auto& tickets = GameObject::Create("Tickets").AddComponent<TicketsQueueManager>();
        for (int d = 0; d < kDesks; ++d) {
            GameObject& desk = GameObject::Create("Desk" + std::to_string(d));
            GameObject& first = GameObject::Create("First", &desk.transform());
            // Desks stand 10 m apart, from x = -25 for the first to x = 25 for the sixth.
            first.transform().SetPosition(Vector3(-25.0f + 10.0f * static_cast<float>(d), 0, 20));
            auto& q = desk.AddComponent<QueueController>();
            q.firstPositionInQueue = &first.transform();
            // With 20 slots a full line is 19 steps long, 19 * 0.8 = 15.2 m from first to last
            // visitor.
            q.stepPositionsInQueue = 0.8f;
            q.clientsQueueMaxCount = kSlots;
            q.purchased = true;
            q.managerAI = true;
            QueueController* self = &q;
            ClientsExitController* out = &exits;
            // Each service takes a visitor out of the line and sends it to the exit; a null result
            // means there is nobody to send. The pointers are captured by value, since the loop's
            // own locals are gone by the time the listener runs.
            q.OnWork.AddListener([self, out] {
                if (GameObject* v = self->RemoveClientsFromQueue())
                    out->ClientsExitFromCinemaAfterRestroom(v);
            });
            tickets.queueControllers.emplace_back(&q);
            desks_[d] = &q;
        }

        GameObject& start = GameObject::Create("Start");
        start.transform().SetPosition(Vector3(0, 0, -20));
        GameObject::Create("Spawner").AddComponent<ClientsCreator>().clientStartPosition = &start.transform();
    }

    engine::Engine engine_;
    TimedNavigation* nav_ = nullptr;
    TimedPhysics* physics_ = nullptr;
    NPCPoolManagerSequencial* pool_ = nullptr;
    QueueController* desks_[kDesks] = {};
};

void BM_VenueFrame(benchmark::State& state) {
    Venue venue;
    // `frames` is a double so that the averages of the integer sums `active` and `queued` below
    // keep their fractions.
    double frames = 0, total = 0, nav = 0, physics = 0;
    int active = 0, queued = 0;
    for (auto _ : state) {
        const auto nav0 = venue.navigation();
        const auto phys0 = venue.physics();
        const auto t0 = Clock::now();
        venue.Frame();
        const double frame = Seconds(Clock::now() - t0);
        const double navFrame = Seconds(venue.navigation() - nav0);
        // Only navigation is taken off, so physics stays in the iteration time: a 4 ms frame with
        // 1 ms of navigation and 0.5 ms of physics counts as 3 ms.
        state.SetIterationTime(frame - navFrame);
        frames += 1;
        total += frame;
        nav += navFrame;
        physics += Seconds(venue.physics() - phys0);
        // Both counts walk their containers after the clock has been read, so their cost stays out
        // of the measured frame.
        active += venue.ActiveVisitors();
        queued += venue.Queued();
    }
    // Guards the divisions in case the loop ran no frame.
    if (frames > 0) {
        state.counters["frame_ms"] = 1e3 * total / frames;
        state.counters["navigation_ms"] = 1e3 * nav / frames;
        state.counters["physics_ms"] = 1e3 * physics / frames;
        state.counters["logic_ms"] = 1e3 * (total - nav) / frames;
        state.counters["visitors"] = active / frames;
        state.counters["queued"] = queued / frames;
    }
}
// 3000 frames are 50 s of game time, the same stretch after the warm-up in each run.
BENCHMARK(BM_VenueFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3000);

} // namespace
