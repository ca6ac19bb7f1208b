// The window's cost per frame on a busy level: 2,000 objects with a visual and 120 walking
// characters, all in view, with a screen of buttons and labels on top; and on the shipped first
// cinema as a full house (every zone of its chain built, two game minutes played by the scripted
// player), drawn with the game's sketch: the median whole frame (collect, draw lists, render) and
// the median collect step; with WINDOW_BENCH_SCREENSHOT=FILE.png it writes the full house's last
// frame there. Needs a display (run it under xvfb-run with LIBGL_ALWAYS_SOFTWARE=1 for
// the software driver); without one it reports that and measures nothing.

#include "game/GameTypes.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/CinemaSketch.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/kit/LocalKit.h"
#include "platform/kit/PublisherKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavigationTypes.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/PresentationTypes.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/services/Files.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTypes.h"
#include "platform/window/Window.h"
#include "tools/bot/BotRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::string Num(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(v));
    return text;
}

// One object of level data; `parent` may be empty, `transform` and `components` are JSON.
std::string Object(const std::string& id, const std::string& parent, const std::string& transform,
                   const std::string& components) {
    std::string text = R"(, {"id": ")" + id + R"(", "name": ")" + id + R"(")";
    if (!parent.empty()) text += R"(, "parent": ")" + parent + R"(")";
    return text + R"(, "transform": )" + transform + R"(, "components": [)" + components + "]}";
}

std::string Rect(const std::string& anchors, const std::string& fields) {
    return R"({"type": "RectTransform", "fields": {)" + anchors + ", " + fields + "}}";
}

// A 100 x 100 m floor, `objects` boxes and spheres (a tenth of them triggers, some with a line),
// `characters` agents, and a screen of 12 buttons with labels.
std::string BusyLevel(int objects, int characters) {
    std::string text = R"({"objects": [{"id": "floor", "name": "Floor", "components": [)"
                       R"({"type": "NavMeshFloor", "fields": {"size": [100, 0, 100]}}]})";
    const std::string mesh = R"(, {"type": "MeshRenderer"})";
    for (int i = 0; i < objects; ++i) {
        const float x = -48.0f + static_cast<float>(i % 50) * 1.95f;
        const float z = -48.0f + static_cast<float>(i / 50) * 2.4f;
        std::string components;
        if (i % 10 == 0)
            components = R"({"type": "BoxCollider", "fields": {"size": [1.5, 1, 1.5], "isTrigger": true}})";
        else if (i % 3 == 0)
            components = R"({"type": "SphereCollider", "fields": {"radius": 0.4}})" + mesh;
        else
            components = R"({"type": "BoxCollider", "fields": {"size": [0.8, 1, 0.6]}})" + mesh;
        if (i % 100 == 0)
            components += R"(, {"type": "LineRenderer", "fields": {"useWorldSpace": false,)"
                          R"( "positions": [[0, 0, 0], [1, 0, 1], [2, 0, 0]]}})";
        const std::string pose = R"({"position": [)" + Num(x) + ", 0.5, " + Num(z) + "]}";
        text += Object("Prop" + std::to_string(i), "", pose, components);
    }
    for (int i = 0; i < characters; ++i) {
        const float x = -45.0f + static_cast<float>(i % 12) * 8.0f;
        const float z = -45.0f + static_cast<float>(i / 12) * 9.0f + 1.2f;
        const std::string pose = R"({"position": [)" + Num(x) + ", 0, " + Num(z) + "]}";
        text += Object("Visitor" + std::to_string(i), "", pose,
                       R"({"type": "NavMeshAgent", "fields": {"radius": 0.4}})");
    }
    text += Object("Hud", "", R"({"type": "RectTransform"})",
                   R"({"type": "Canvas"}, {"type": "GraphicRaycaster"})");
    const std::string topLeft = R"("anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1])";
    const std::string stretch = R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])";
    for (int i = 0; i < 12; ++i) {
        const std::string button = "Button" + std::to_string(i);
        const std::string place = R"("anchoredPosition": [)" + std::to_string(10 + (i % 6) * 150) + ", -" +
                                  std::to_string(10 + (i / 6) * 60) + R"(], "sizeDelta": [140, 50])";
        text += Object(button, "Hud", Rect(topLeft, place),
                       R"({"type": "Image", "fields": {"color": [0.2, 0.4, 0.8, 0.9]}}, {"type": "Button"})");
        text += Object("Label" + std::to_string(i), button, Rect(stretch, R"("pivot": [0.5, 0.5])"),
                       R"({"type": "Text", "fields": {"text": "<b>Hall</b> <color=#ffcc00>12,500</color>",)"
                       R"( "fontSize": 18, "alignment": "MiddleCenter"}})");
    }
    return text + "]}";
}

struct BusyWorld {
    engine::Engine engine;
    engine::Window window;
    bool ready = false;

    BusyWorld() {
        engine::RegisterPlatformTypes();
        engine::RegisterNavigationTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterPresentationTypes();
        engine::RegisterUiTypes();
        std::string error;
        if (!engine::LevelLoader::LoadAdditive(BusyLevel(2000, 120), "bench", error)) {
            std::fprintf(stderr, "window_bench: %s\n", error.c_str());
            return;
        }
        engine::WindowDef def;
        def.vsync = false;
        if (!window.Open(def)) return;
        engine.Step();
        engine::Random::Seed(7);
        for (const auto& object : engine.world().objects()) {
            if (auto* agent = object->GetComponent<engine::NavMeshAgent>())
                agent->SetDestination(engine::Vector3(engine::Random::Range(-45.0f, 45.0f), 0.0f,
                                                      engine::Random::Range(-45.0f, 45.0f)));
        }
        ready = true;
    }
};

bool HaveDisplay(benchmark::State& state) {
    std::string reason;
    if (engine::Window::DisplayAvailable(&reason)) return true;
    state.SkipWithError(("no display (" + reason + "); run under xvfb-run").c_str());
    return false;
}

// Drawing one frame of an unchanging busy level (engine not stepped).
void BM_WindowDrawBusyLevel(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    BusyWorld world;
    if (!world.ready) {
        state.SkipWithError("the busy level or the window did not open");
        return;
    }
    for (auto _ : state)
        world.window.Draw();
    state.counters["shapes"] = world.window.stats().shapes;
    state.counters["characters"] = world.window.stats().characters;
    state.counters["ui_items"] = world.window.stats().uiItems;
}
BENCHMARK(BM_WindowDrawBusyLevel)->Unit(benchmark::kMillisecond)->Iterations(300);

// A whole frame as the game runs it: events, an engine step (120 agents walking), drawing.
void BM_WindowFrameBusyLevel(benchmark::State& state) {
    if (!HaveDisplay(state)) return;
    BusyWorld world;
    if (!world.ready) {
        state.SkipWithError("the busy level or the window did not open");
        return;
    }
    double drawMs = 0.0;
    for (auto _ : state) {
        world.window.PumpEvents();
        world.engine.Step();
        world.window.Draw();
        drawMs += world.window.stats().drawMs;
    }
    state.counters["draw_ms"] = drawMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_WindowFrameBusyLevel)->Unit(benchmark::kMillisecond)->Iterations(300);

// ---- the shipped first cinema, full house ----

double ProcessCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// What a player does first: close the windows that opened over the house (the welcome, an
// advert's thanks, the first choice of look). The scripted player plays the venue, not the screens.
void CloseOpenWindows(engine::Engine& engine) {
    for (int round = 0; round < 6; ++round) {
        bool pressed = false;
        for (engine::Button* button : engine::FindObjectsOfType<engine::Button>()) {
            const std::string& name = button->gameObject().name();
            if (name.find("Close") != std::string::npos) pressed = button->Press() || pressed;
        }
        engine.RunUntil([] { return false; }, 90); // their closing animations
        if (!pressed) return;
    }
}

// `closeWindows`: the house as the player sees it in play; without it, the frame the scripted
// run leaves, its first-run windows still open over the house.
void FullHouseLevel1(benchmark::State& state, bool closeWindows) {
    if (!HaveDisplay(state)) return;
    engine::Debug::SetEcho(false);
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("cinema-window-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(save);
    std::filesystem::create_directories(save);
    engine::Engine engine;
    // A fixed seed and wall clock, so every run plays the same house and draws the same picture.
    engine::Random::Seed(1);
    engine::Clock::SetFixed(
        engine::DateTime::FromParts(2026, 5, 1, 18, 30, 0, 0, engine::DateTimeKind::Utc).value());
    engine::Files::SetDataPath(engine::Files::FindDataPath(std::nullopt));
    engine::Files::SetPersistentDataPath(save.string());
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::PlayerPrefs::Open((save / "prefs.db").string());
    engine::PlayerPrefs::SetInt(TaskUIManager::GetKey(1), 6); // past the chain: every zone stands built
    engine::PublisherKit::SetInstance(engine::LocalKit::FromDataFolder());
    const std::string data = engine::Files::DataPath();
    engine::AssetDatabase::LoadFolder(data + "/assets");
    engine::TemplateLibrary::Clear();
    engine::TemplateLibrary::SetFolder(data + "/templates");
    if (!engine::SceneManager::LoadBuildList(data + "/levels")) {
        state.SkipWithError("no build list");
        return;
    }
    engine::SceneManager::LoadScene(0);
    engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Level_1"; }, 60 * 8);
    bot::BotRunDef play;
    play.seconds = engine::Time::time + 120.0f; // the house fills
    bot::RunBot(engine, play);
    if (closeWindows) CloseOpenWindows(engine);

    engine::Window window;
    engine::WindowDef def;
    def.vsync = false;
    if (!window.Open(def)) {
        state.SkipWithError("the window did not open");
        return;
    }
    window.SetSketchHook(&CinemaSketch::Collect);
    std::vector<double> frameMs, collectMs, sketchMs;
    int groundKept = 0;
    const double cpuStart = ProcessCpuSeconds();
    for (auto _ : state) {
        window.PumpEvents();
        engine.Step();
        window.Draw();
        groundKept += window.stats().groundKept ? 1 : 0;
        frameMs.push_back(window.stats().drawMs);
        collectMs.push_back(window.stats().collectMs);
        sketchMs.push_back(window.stats().sketchMs);
    }
    // All threads' time, the software rasteriser's included: steadier than the wall clock when the
    // machine is shared.
    state.counters["frame_cpu_ms"] = (ProcessCpuSeconds() - cpuStart) * 1000.0 /
                                     static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    state.counters["frame_median_ms"] = Median(frameMs);
    state.counters["collect_median_ms"] = Median(collectMs);
    state.counters["sketch_median_ms"] = Median(sketchMs);
    state.counters["objects"] = window.stats().objects;
    state.counters["characters"] = window.stats().characters;
    state.counters["sketched"] = window.stats().sketched;
    state.counters["vertices"] = window.stats().vertices;
    state.counters["triangles"] = window.stats().triangles;
    state.counters["draw_calls"] = window.stats().drawCalls;
    // Frames that copied the level's ground kept from an earlier frame instead of drawing it.
    state.counters["ground_kept_share"] =
        static_cast<double>(groundKept) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
    // The last frame as a picture, to compare the view before and after a change to its cost.
    if (const char* shot = std::getenv("WINDOW_BENCH_SCREENSHOT"); shot && *shot) window.SaveScreenshot(shot);
    window.Close();
    engine.Quit();
    engine::PlayerPrefs::Close();
    engine::PublisherKit::SetInstance(nullptr);
    std::filesystem::remove_all(save);
}
void BM_WindowFrameFullHouseLevel1(benchmark::State& state) {
    FullHouseLevel1(state, true);
}
BENCHMARK(BM_WindowFrameFullHouseLevel1)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_WindowFrameFullHouseLevel1FirstRunWindows(benchmark::State& state) {
    FullHouseLevel1(state, false);
}
BENCHMARK(BM_WindowFrameFullHouseLevel1FirstRunWindows)->Unit(benchmark::kMillisecond)->Iterations(600);

} // namespace
