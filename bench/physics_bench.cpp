// Physics step costs on a venue-sized scene: 500 trigger volumes over 100 x 100 m, 120 of them on
// characters (kinematic bodies) that walk every step, and 380 static pads and zones.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/services/Random.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

using namespace engine;

// Counts hooks the way a pad's script would look at them.
class HookCounter : public Behaviour {
public:
    // Adding the comparison's result counts only hooks whose other collider carries the Player
    // tag, and every hook pays for one tag comparison, so the step time includes that callback
    // work.
    int64_t hooks = 0;
    void OnTriggerEnter(Collider& other) override { hooks += other.CompareTag("Player"); }
    void OnTriggerStay(Collider& other) override { hooks += other.CompareTag("Player"); }
    void OnTriggerExit(Collider& other) override { hooks += other.CompareTag("Player"); }
};

// One character on a circular path. The transform is borrowed from its game object, and angle is
// in radians because it goes straight into cos and sin.
struct Walker {
    Transform* transform;
    Vector3 centre;
    float radius, angle, speed;
};

// Builds the scene in its constructor, so the benchmarks create the Engine first. As a local
// declared after it, the venue is also destroyed before the engine.
struct Venue {
    std::vector<Walker> walkers;
    int64_t contacts = 0;

    explicit Venue(int movers = 120, int statics = 380) {
        // The fixed seed makes runs draw the same random sequence. Draws made later, such as those
        // for the walls, continue it, so an added or removed draw shifts everything placed after
        // it.
        Random::Seed(7);
        for (int i = 0; i < statics; ++i) {
            GameObject& go = GameObject::Create("Pad");
            go.transform().SetPosition(
                Vector3(Random::Range(-50.0f, 50.0f), 0, Random::Range(-50.0f, 50.0f)));
            go.transform().SetEulerAngles(Vector3(0, Random::Range(0.0f, 90.0f), 0));
            // Every third pad is a sphere: of 380, the indices 0, 3 and so on up to 378 give 127
            // spheres and leave 253 boxes.
            if (i % 3 == 0) {
                auto& s = go.AddComponent<SphereCollider>();
                s.radius = Random::Range(0.5f, 1.5f);
                s.isTrigger = true;
            } else {
                auto& b = go.AddComponent<BoxCollider>();
                b.size = Vector3(Random::Range(1.0f, 3.0f), 1.0f, Random::Range(1.0f, 3.0f));
                b.isTrigger = true;
            }
            go.AddComponent<HookCounter>();
        }
        for (int i = 0; i < movers; ++i) {
            GameObject& go = GameObject::Create(i == 0 ? "Player" : "Visitor");
            // Only the first mover is tagged Player. With no movers nothing has the tag, and the
            // hook counters stay at zero.
            go.SetTag(i == 0 ? "Player" : "Visitor");
            auto& b = go.AddComponent<BoxCollider>();
            b.size = Vector3(0.6f, 1.8f, 0.6f);
            b.isTrigger = true;
            auto& body = go.AddComponent<Rigidbody>();
            // Kinematic and without gravity, since Walk sets the position directly and no
            // simulated force should compete with it.
            body.isKinematic = true;
            body.useGravity = false;
            go.AddComponent<HookCounter>();
            walkers.push_back(
                {&go.transform(), Vector3(Random::Range(-45.0f, 45.0f), 0, Random::Range(-45.0f, 45.0f)),
                 Random::Range(2.0f, 6.0f), Random::Range(0.0f, 6.28f), Random::Range(0.02f, 0.05f)});
        }
        // Movers have not been given a position until this call puts each one on its circle.
        Walk();
    }

    // Walking speed about 1.5 m/s at a 0.02 s step.
    void Walk() {
        for (Walker& w : walkers) {
            // The turn per step is a quarter of speed. With radius 4 and speed 0.035 that is
            // 0.00875 radians, or 0.035 m along the circle, which is 1.75 m/s at a 0.02 s step.
            w.angle += w.speed * 0.25f;
            w.transform->SetPosition(w.centre + Vector3(std::cos(w.angle), 0, std::sin(w.angle)) * w.radius);
        }
    }
};

void BM_TriggerStep500With120Moving(benchmark::State& state) {
    Engine engine;
    Venue venue;
    PhysicsWorld& physics = engine.System<PhysicsWorld>();
    int64_t contacts = 0, steps = 0;
    for (auto _ : state) {
        // Moving the walkers is inside the timed loop, so the result covers 120 position changes
        // as well as the step itself. Moving them first gives each step fresh overlaps to find.
        venue.Walk();
        physics.FixedStep();
        contacts += physics.contactCount();
        ++steps;
    }
    state.counters["contacts/step"] = benchmark::Counter(double(contacts) / double(steps));
    // The venue adds 380 + 120 = 500 colliders, so a different number here means the scene is no
    // longer the one in the benchmark's name.
    state.counters["colliders"] = physics.colliderCount();
}
BENCHMARK(BM_TriggerStep500With120Moving)->Unit(benchmark::kMicrosecond);

// The same scene inside a 100 x 100 m floor and 40 solid walls (queries and landing need them).
void BM_TriggerStepWithFloorAndWalls(benchmark::State& state) {
    Engine engine;
    Venue venue;
    GameObject& floor = GameObject::Create("Floor");
    // One metre thick and centred at -0.5, the floor has its top at height 0.
    floor.transform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<BoxCollider>().size = Vector3(100, 1, 100);
    for (int i = 0; i < 40; ++i) {
        GameObject& wall = GameObject::Create("Wall");
        // Two metres high and centred at 1, each wall reaches from 0 to 2 and so stands on the
        // floor. Without isTrigger set, these boxes are solid, unlike the venue's.
        wall.transform().SetPosition(Vector3(Random::Range(-50.0f, 50.0f), 1, Random::Range(-50.0f, 50.0f)));
        wall.AddComponent<BoxCollider>().size = Vector3(Random::Range(2.0f, 10.0f), 2, 0.2f);
    }
    PhysicsWorld& physics = engine.System<PhysicsWorld>();
    for (auto _ : state) {
        venue.Walk();
        physics.FixedStep();
    }
}
BENCHMARK(BM_TriggerStepWithFloorAndWalls)->Unit(benchmark::kMicrosecond);

// Flying goods: 40 dynamic bodies thrown up over a floor, landing and lying there.
void BM_FallingGoodsStep(benchmark::State& state) {
    Engine engine;
    // No movers, so the pads are the venue's only content and Walk is not needed in the loop.
    Venue venue(0, 380);
    GameObject& floor = GameObject::Create("Floor");
    floor.transform().SetPosition(Vector3(0, -0.5f, 0));
    floor.AddComponent<BoxCollider>().size = Vector3(100, 1, 100);
    std::vector<Rigidbody*> goods;
    for (int i = 0; i < 40; ++i) {
        GameObject& go = GameObject::Create("Cash");
        go.AddComponent<BoxCollider>().size = Vector3(0.3f, 0.05f, 0.15f);
        goods.push_back(&go.AddComponent<Rigidbody>());
    }
    PhysicsWorld& physics = engine.System<PhysicsWorld>();
    int step = 0;
    for (auto _ : state) {
        // The post-increment makes the throw happen at steps 0, 100, 200 and so on, so the goods
        // are placed before the first step. Between throws they fall and settle, and the average
        // mixes flight, landing and rest.
        if (step++ % 100 == 0) {
            for (Rigidbody* body : goods) {
                body->transform().SetPosition(
                    Vector3(Random::Range(-40.0f, 40.0f), 1, Random::Range(-40.0f, 40.0f)));
                body->AddForce(Vector3(Random::Range(-5.0f, 5.0f), 10, Random::Range(-5.0f, 5.0f)),
                               ForceMode::Impulse);
                body->AddTorque(Vector3(0, 800, 0));
            }
        }
        physics.FixedStep();
    }
}
BENCHMARK(BM_FallingGoodsStep)->Unit(benchmark::kMicrosecond);

void BM_RaycastAcrossTheVenue(benchmark::State& state) {
    Engine engine;
    Venue venue;
    RaycastHit hit;
    int64_t hits = 0;
    for (auto _ : state) {
        // The ray starts at the west edge and runs 100 m to the east edge at height 0, through the
        // middle of the pads. Every collider here is a trigger, so a query that ignored triggers
        // would report no hits.
        hits += Physics::Raycast(Vector3(-50, 0, Random::Range(-50.0f, 50.0f)), Vector3::right, hit, 100.0f,
                                 Physics::DefaultRaycastLayers, true);
    }
    benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastAcrossTheVenue)->Unit(benchmark::kMicrosecond);

} // namespace
