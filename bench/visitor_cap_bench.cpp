// How the frame grows with the house: "Level_1" played by the scripted player from its last task,
// once with the visitor cap at 120 and once at 240. The cap is a copy of the shipped data with the
// pool's cap raised and the ticket lines made long enough to hold that many (the spawner sends
// visitors only while a line has room), the lines' steps closer so they stay in the hall. Each run
// fills the house for two game minutes, then times one game minute of engine frames (the whole
// game, the bot's own look and stick left out).
//
// The wall clock is simulated as in a headless run (fixed start, moved by each frame), so every run
// plays the same game: `state_*` is a fingerprint of the visitors' places at the end, equal from run
// to run and from build to build as long as the game behaves the same. Each cap is played kRepeats
// times and the median of the runs' medians is reported, with `spread_*`, (max - min) / median of
// those run medians, to tell timing noise from a change.
//
// Reported: the median and 99th-percentile engine frame of each cap, the physics step's share of
// it, the visitors in the venue, and `ratio`, the median at 240 over the median at 120; `cpu_*` are
// the same medians in thread CPU time, steadier on a busy machine. VISITOR_CAP_BENCH_ONLY=120 (or
// 240) plays only that cap, once, for a profiler.

#include "bench/ShippedBoot.h"
#include "bench/TimedSystems.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/time/Time.h"
#include "tools/bot/BotPlayer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using benchtime::Clock;
using benchtime::TimedPhysics;
namespace fs = std::filesystem;

constexpr float kFillSeconds = 120.0f;
constexpr float kTimedSeconds = 60.0f;
constexpr int kRepeats = 3;

// The headless wall clock: a fixed start, moved by each frame's unscaled time.
class SimulatedWallClock : public engine::EngineSystem {
public:
    SimulatedWallClock() {
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2026, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    ~SimulatedWallClock() override { engine::Clock::UseSystem(); }
    void BeginFrame() override { engine::Clock::Advance(engine::Time::unscaledDeltaTime); }
};

// CPU time of this thread: unlike the wall clock it leaves out the time the shared machine gives
// to others, the main noise of these runs.
double ThreadCpuMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// FNV-1a over the visitors' positions, folded to 24 bits so a counter holds it exactly.
double VisitorFingerprint() {
    uint32_t hash = 2166136261u;
    for (const ClientAIController* visitor : engine::FindObjectsOfType<ClientAIController>()) {
        const engine::Vector3 p = visitor->transform().position();
        const float values[3] = {p.x, p.y, p.z};
        unsigned char bytes[sizeof(values)];
        std::memcpy(bytes, values, sizeof(values));
        for (unsigned char b : bytes)
            hash = (hash ^ b) * 16777619u;
    }
    return static_cast<double>((hash >> 24) ^ (hash & 0xffffffu));
}

// A copy of the shipped data whose Level_1 holds up to `cap` visitors.
bool CopyDataWithCap(const fs::path& to, int cap) {
    std::error_code error;
    fs::remove_all(to, error);
    fs::create_directories(to, error);
    fs::copy(engine::Files::FindDataPath(std::nullopt), to, fs::copy_options::recursive, error);
    if (error) return false;
    const fs::path level = to / "levels" / "Level_1.json";
    std::ifstream in(level);
    nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    if (json.is_discarded()) return false;
    int pools = 0, desks = 0;
    for (auto& object : json["objects"]) {
        if (!object.contains("components")) continue;
        for (auto& component : object["components"]) {
            const std::string type = component.value("type", "");
            if (type == "NPCPoolManagerSequencial") {
                component["fields"]["maxPoolSize"] = cap;
                ++pools;
            } else if (type == "QueueController" && object.value("id", "").rfind("ticketDesk", 0) == 0) {
                ++desks;
            }
        }
    }
    for (auto& object : json["objects"]) {
        if (!object.contains("components") || object.value("id", "").rfind("ticketDesk", 0) != 0) continue;
        for (auto& component : object["components"]) {
            if (component.value("type", "") != "QueueController") continue;
            component["fields"]["clientsQueueMaxCount"] = (cap + desks - 1) / std::max(desks, 1);
            component["fields"]["stepPositionsInQueue"] = 0.4;
        }
    }
    std::ofstream(level) << json.dump(1);
    return pools == 1 && desks > 0;
}

struct CapRun {
    double medianMs = 0.0;
    double cpuMedianMs = 0.0;
    double p99Ms = 0.0;
    double physicsShare = 0.0;
    double visitors = 0.0;
    double agents = 0.0;
    double fingerprint = 0.0;
};

bool Play(int cap, const fs::path& scratch, CapRun& out) {
    const fs::path data = scratch / ("data-" + std::to_string(cap));
    if (!CopyDataWithCap(data, cap)) return false;
    std::vector<double> frameMs, cpuMs;
    double visitors = 0.0, agents = 0.0, samples = 0.0, totalMs = 0.0;
    Clock::duration physics{};
    {
        engine::Engine engine;
        engine.InstallSystem(std::make_unique<SimulatedWallClock>());
        auto timed = std::make_unique<TimedPhysics>();
        TimedPhysics* physicsWorld = timed.get();
        engine.InstallSystem<engine::PhysicsWorld>(std::move(timed));
        if (!bench::BootFirstCinema(engine, data.string(), scratch / ("save-" + std::to_string(cap))))
            return false;
        bot::BotPlayer player;
        const float fillEnd = engine::Time::time + kFillSeconds;
        while (engine::Time::time < fillEnd && !engine.quitRequested()) {
            player.Tick();
            engine.Step();
        }
        const float end = engine::Time::time + kTimedSeconds;
        frameMs.reserve(static_cast<size_t>(kTimedSeconds * 60.0f) + 64);
        cpuMs.reserve(frameMs.capacity());
        const Clock::duration physicsBefore = physicsWorld->spent;
        while (engine::Time::time < end && !engine.quitRequested()) {
            player.Tick();
            const double cpu0 = ThreadCpuMs();
            const auto t0 = Clock::now();
            engine.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            cpuMs.push_back(ThreadCpuMs() - cpu0);
            frameMs.push_back(ms);
            totalMs += ms;
            if (frameMs.size() % 60 == 0) {
                visitors += static_cast<double>(engine::FindObjectsOfType<ClientAIController>().size());
                agents += static_cast<double>(engine::NavigationSystem::Agents().size());
                samples += 1.0;
            }
        }
        physics = physicsWorld->spent - physicsBefore;
        out.fingerprint = VisitorFingerprint();
        bench::ShutDown(engine);
    }
    std::sort(frameMs.begin(), frameMs.end());
    std::sort(cpuMs.begin(), cpuMs.end());
    out.medianMs = bench::Quantile(frameMs, 0.5);
    out.cpuMedianMs = bench::Quantile(cpuMs, 0.5);
    out.p99Ms = bench::Quantile(frameMs, 0.99);
    out.physicsShare =
        totalMs > 0.0 ? std::chrono::duration<double, std::milli>(physics).count() / totalMs : 0.0;
    out.visitors = samples > 0.0 ? visitors / samples : 0.0;
    out.agents = samples > 0.0 ? agents / samples : 0.0;
    return true;
}

// The run with the median frame among `runs`, with the spread of their medians; fingerprint -1
// when the runs did not all play the same game.
CapRun MedianRun(std::vector<CapRun> runs, double& spread) {
    std::sort(runs.begin(), runs.end(),
              [](const CapRun& a, const CapRun& b) { return a.medianMs < b.medianMs; });
    CapRun mid = runs[runs.size() / 2];
    spread = mid.medianMs > 0.0 ? (runs.back().medianMs - runs.front().medianMs) / mid.medianMs : 0.0;
    for (const CapRun& run : runs) {
        if (run.fingerprint != mid.fingerprint) mid.fingerprint = -1.0;
    }
    return mid;
}

void BM_Level1VisitorCap(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const fs::path scratch = fs::temp_directory_path() / ("cinema-cap-bench-" + std::to_string(::getpid()));
    if (const char* only = std::getenv("VISITOR_CAP_BENCH_ONLY")) {
        for (auto _ : state) {
            CapRun run;
            const auto t0 = Clock::now();
            if (!Play(std::atoi(only), scratch, run)) {
                state.SkipWithError("the data copy did not reach Level_1");
                break;
            }
            state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
            state.counters["median_ms"] = run.medianMs;
            state.counters["cpu_ms"] = run.cpuMedianMs;
            state.counters["agents"] = run.agents;
            state.counters["state"] = run.fingerprint;
        }
        fs::remove_all(scratch);
        engine::Debug::SetEcho(true);
        return;
    }
    for (auto _ : state) {
        std::vector<CapRun> runs120(kRepeats), runs240(kRepeats);
        const auto t0 = Clock::now();
        bool ok = true;
        // Interleaved, so a change in the machine's load falls on both caps alike.
        for (int i = 0; i < kRepeats && ok; ++i)
            ok = Play(120, scratch, runs120[static_cast<size_t>(i)]) &&
                 Play(240, scratch, runs240[static_cast<size_t>(i)]);
        if (!ok) {
            state.SkipWithError("the data copy did not reach Level_1");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        double spread120 = 0.0, spread240 = 0.0;
        const CapRun at120 = MedianRun(runs120, spread120);
        const CapRun at240 = MedianRun(runs240, spread240);
        state.counters["median_120_ms"] = at120.medianMs;
        state.counters["cpu_120_ms"] = at120.cpuMedianMs;
        state.counters["p99_120_ms"] = at120.p99Ms;
        state.counters["physics_120"] = at120.physicsShare;
        state.counters["visitors_120"] = at120.visitors;
        state.counters["spread_120"] = spread120;
        state.counters["state_120"] = at120.fingerprint;
        state.counters["median_240_ms"] = at240.medianMs;
        state.counters["cpu_240_ms"] = at240.cpuMedianMs;
        state.counters["p99_240_ms"] = at240.p99Ms;
        state.counters["physics_240"] = at240.physicsShare;
        state.counters["visitors_240"] = at240.visitors;
        state.counters["spread_240"] = spread240;
        state.counters["state_240"] = at240.fingerprint;
        state.counters["ratio"] = at120.medianMs > 0.0 ? at240.medianMs / at120.medianMs : 0.0;
        state.counters["cpu_ratio"] = at120.cpuMedianMs > 0.0 ? at240.cpuMedianMs / at120.cpuMedianMs : 0.0;
    }
    fs::remove_all(scratch);
    engine::Debug::SetEcho(true);
}

} // namespace

BENCHMARK(BM_Level1VisitorCap)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
