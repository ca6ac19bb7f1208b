// A group of 8 runaway targets per frame: their distance rules with the line-of-sight casts past
// a few walls, the point choice, the flee and roam samples and the bars following them on the
// event canvas, while the player circles through their ranges (no event item held, so the group
// is never caught and the frame stays the same kind).
//
// BM_TargetGroupFrame times whole engine frames; the iteration time is the frame without the
// navigation (crowd) update, which the counters report on its own (milliseconds).

#include "game/GameTypes.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_TargetController.h"
#include "game/events/GC_TargetScenePoint.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/Instantiate.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Camera.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"

#include "bench/TimedSystems.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <string>

namespace {

using benchtime::Clock;
using benchtime::Seconds;
using benchtime::TimedNavigation;
using engine::GameObject;
using engine::Vector3;

// Sizes both the list and the runners written by GroupTemplate, and is the count the benchmark
// demands before it times anything.
constexpr int kRunners = 8;
constexpr float kFrame = 1.0f / 60.0f;
// At 1/60 s a frame this is two seconds of game time, run before timing starts.
constexpr int kWarmUpFrames = 120;

// Builds the group's template as JSON text. One loop fills two strings: `list` holds the
// references for the controller's _gcTargetMoves, `runners` the objects they point to. Each runner
// names "group" as its parent, so the objects lie flat beside the group instead of nested in it.
std::string GroupTemplate() {
    std::string list, runners;
    for (int i = 0; i < kRunners; ++i) {
        const std::string id = "r" + std::to_string(i);
        // The separator is left out before the first entry only, while every runner piece below
        // starts with a comma because it always follows the group object.
        list += std::string(i ? ", " : "") + R"({"$ref": ")" + id + R"("})";
        // Two rows of four, one metre apart: runner 5 stands at x = 5 % 4 = 1, z = 5 / 4 = 1. The
        // first two runners, r0 and r1, are the leaders.
        runners += R"(, {"id": ")" + id + R"(", "parent": "group", "transform": {"position": [)" +
                   std::to_string(i % 4) + ", 0, " + std::to_string(i / 4) +
                   R"(]}, "components": [{"type": "NavMeshAgent", "fields": {"radius": 0.3}},
              {"type": "GC_TargetMove", "fields": {"_isLeader": )" +
                   (i < 2 ? "true" : "false") + R"(, "agent": {"$ref": ")" + id +
                   R"("}, "_obstacleMask": 1, "_controllerUIPrefab": {"$template": "GC_TargetBar"}}}]})";
    }
    return R"({"objects": [{"id": "group", "name": "Runners", "components": [{"type": "GC_TargetController",
        "fields": {"_gcTargetMoves": [)" +
           list + "]}}]}" + runners + "]}";
}

// Holds the engine and the scene played in it. The constructor leaves the group started and warmed
// up, and Frame() then advances player and engine together. The pointer members own nothing and
// are good only as long as engine_ lives.
class Field {
public:
    Field() {
        engine::Debug::SetEcho(false);
        auto nav = std::make_unique<TimedNavigation>();
        // Taken before the move, which leaves `nav` empty; the benchmark reads the navigation time
        // through this pointer while the engine runs the system.
        nav_ = nav.get();
        engine_.InstallSystem<engine::NavigationSystem>(std::move(nav));
        // A fixed seed gives the flee and roam samples the same random sequence in each run.
        engine::Random::Seed(20240611u);
        // Both registrations come before the assets and the template are loaded, since those name
        // their component types as text.
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        engine::PlayerPrefs::OpenInMemory();
        const std::string data = CINEMA_SOURCE_DATA_DIR;
        engine::Files::SetDataPath(data);
        engine::AssetDatabase::Clear();
        engine::AssetDatabase::LoadFolder(data + "/assets");
        engine::TemplateLibrary::Clear();
        engine::TemplateLibrary::SetFolder(data + "/templates");
        std::string error;
        engine::TemplateLibrary::AddFromText("BenchRunners", GroupTemplate(), error);

        GameObject::Create("Floor").AddComponent<engine::NavMeshFloor>().size = Vector3(60, 0, 60);
        for (int i = 0; i < 4; ++i) {
            GameObject& wall = GameObject::Create("Wall");
            // The walls stand at x = -6, -2, 2 and 6 on the line z = 3. Being 1.5 wide, they leave
            // gaps of 2.5 between them, so sight lines across that row can be blocked or open.
            wall.transform().SetPosition(Vector3(-6.0f + 4.0f * static_cast<float>(i), 1, 3));
            wall.AddComponent<engine::BoxCollider>().size = Vector3(1.5f, 2, 0.3f);
        }
        GameObject& cam = GameObject::Create("Camera");
        cam.SetTag("MainCamera"); // the bars follow their runners through it
        cam.transform().SetPosition(Vector3(0, 30, -20));
        cam.transform().SetLocalEulerAngles(Vector3(55, 0, 0));
        cam.AddComponent<engine::Camera>();
        canvas_ = &GameObject::Create("EventCanvas").AddComponent<engine::Canvas>();
        player_ = &GameObject::Create("Player").transform();

        GameObject& place = GameObject::Create("Place");
        GC_TargetScenePoint& points = place.AddComponent<GC_TargetScenePoint>();
        // The same event as the data asset given to the pass manager below; change the two
        // together.
        points.eventName = GC_EventNames::AlienAttack;
        points.targetScenePoint = engine::Ref<engine::Transform>(&place.transform());
        for (int i = 0; i < 9; ++i) {
            GameObject& p = GameObject::Create("PathPoint", &place.transform());
            points.pathScenePoints.emplace_back(&p.transform());
        }
        // Runs after the loop because it places the points already in the list; they were created
        // without positions of their own.
        points.ArrangePathScenePointsInSquare();

        GC_Pass_Manager& pass = GameObject::Create("Pass").AddComponent<GC_Pass_Manager>();
        pass.SetCurrentData(engine::AssetDatabase::Find<GC_Data>("GC_Data_AlienAttack"));
        pass._playerPosition = engine::Ref<engine::Transform>(player_);
        pass.CurrentTargetScenePoints.emplace_back(&points);
        // The scene built so far gets one frame before the group is created in it.
        engine_.Step(kFrame);

        std::string missing;
        const GameObject* group = engine::TemplateLibrary::Get("BenchRunners", missing);
        GameObject* copy =
            group ? engine::Instantiate(*group, Vector3::zero, engine::Quaternion::identity) : nullptr;
        // If the template, the copy or its controller is missing, group_ stays null, Runners()
        // returns 0 and the benchmark skips with an error instead of timing an empty field.
        if (GC_TargetController* controller = copy ? copy->GetComponent<GC_TargetController>() : nullptr) {
            controller->Init(&pass, canvas_);
            group_ = controller;
        }
        for (int i = 0; i < kWarmUpFrames; ++i)
            Frame();
        // Drops the navigation time of the set-up and warm-up. The benchmark works with
        // differences of `spent`, so its figures don't hang on this zero.
        nav_->spent = {};
    }

    // The player walks a 5 m circle around the place: runners pass in and out of both radii.
    void Frame() {
        // 0.6 rad/s on a 5 m radius is a walk of 3 m/s, one lap in about 10.5 s or 628 frames. The
        // angle moves by the fixed step, not by measured time, so the path is the same on a slow
        // machine.
        angle_ += 0.6f * kFrame;
        player_->SetPosition(Vector3(5.0f * std::cos(angle_), 0, 5.0f * std::sin(angle_)));
        engine_.Step(kFrame);
    }
    int Runners() const { return group_ ? static_cast<int>(group_->_gcTargetMoves.size()) : 0; }

    // Declared first, so it is destroyed after the other members.
    engine::Engine engine_;
    TimedNavigation* nav_ = nullptr;
    engine::Canvas* canvas_ = nullptr;
    engine::Transform* player_ = nullptr;
    GC_TargetController* group_ = nullptr;
    float angle_ = 0.0f;
};

void BM_TargetGroupFrame(benchmark::State& state) {
    Field field;
    if (field.Runners() != kRunners) {
        state.SkipWithError("the group did not start");
        return;
    }
    double total = 0, nav = 0;
    int frames = 0;
    for (auto _ : state) {
        // `spent` keeps growing from frame to frame, so one frame's share is the difference
        // between the readings around it.
        const auto navBefore = field.nav_->spent;
        const auto t0 = Clock::now();
        field.Frame();
        const double frame = Seconds(Clock::now() - t0);
        const double navFrame = Seconds(field.nav_->spent - navBefore);
        // Navigation runs inside the timed step and is taken off afterwards: a 2.0 ms frame with
        // 0.5 ms of navigation counts as 1.5 ms.
        state.SetIterationTime(frame - navFrame);
        total += frame;
        nav += navFrame;
        ++frames;
    }
    // The totals are in seconds, hence the factor 1e3 for milliseconds per frame.
    state.counters["frame_ms"] = 1e3 * total / frames;
    state.counters["navigation_ms"] = 1e3 * nav / frames;
    state.counters["targets_ms"] = 1e3 * (total - nav) / frames;
    state.counters["runners"] = field.Runners();
}
// The fixed count makes each run cover the same stretch of play: 5000 frames are about 83 s, or
// nearly eight laps of the player. Manual time is needed for SetIterationTime to count.
BENCHMARK(BM_TargetGroupFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5000);

} // namespace
