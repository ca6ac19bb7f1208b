// How the frame grows with the house: "Level_1" played by the scripted player from its last task,
// once with the visitor cap at 120 and once at 240. The cap is a copy of the shipped data with the
// pool's cap raised and the ticket lines made long enough to hold that many (the spawner sends
// visitors only while a line has room), the lines' steps closer so they stay in the hall. Each run
// fills the house for two game minutes, then times one game minute of engine frames (the whole
// game, the bot's own look and stick left out).
//
// Reported: the median and 99th-percentile engine frame of each run, the physics step's share of
// it, the visitors in the venue, and `ratio`, the median at 240 over the median at 120.

#include "bench/ShippedBoot.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/services/Files.h"
#include "platform/time/Time.h"
#include "tools/bot/BotPlayer.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr float kFillSeconds = 120.0f;
constexpr float kTimedSeconds = 60.0f;

// The physics step, timed where the frame calls it.
class TimedPhysics : public engine::PhysicsWorld {
public:
    void FixedStep() override {
        const auto t0 = Clock::now();
        engine::PhysicsWorld::FixedStep();
        spent += Clock::now() - t0;
    }
    Clock::duration spent{};
};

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
    double p99Ms = 0.0;
    double physicsShare = 0.0;
    double visitors = 0.0;
};

bool Play(int cap, const fs::path& scratch, CapRun& out) {
    const fs::path data = scratch / ("data-" + std::to_string(cap));
    if (!CopyDataWithCap(data, cap)) return false;
    std::vector<double> frameMs;
    double visitors = 0.0, samples = 0.0, totalMs = 0.0;
    Clock::duration physics{};
    {
        engine::Engine engine;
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
        const Clock::duration physicsBefore = physicsWorld->spent;
        while (engine::Time::time < end && !engine.quitRequested()) {
            player.Tick();
            const auto t0 = Clock::now();
            engine.Step();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            frameMs.push_back(ms);
            totalMs += ms;
            if (frameMs.size() % 60 == 0) {
                visitors += static_cast<double>(engine::FindObjectsOfType<ClientAIController>().size());
                samples += 1.0;
            }
        }
        physics = physicsWorld->spent - physicsBefore;
        bench::ShutDown(engine);
    }
    std::sort(frameMs.begin(), frameMs.end());
    out.medianMs = bench::Quantile(frameMs, 0.5);
    out.p99Ms = bench::Quantile(frameMs, 0.99);
    out.physicsShare =
        totalMs > 0.0 ? std::chrono::duration<double, std::milli>(physics).count() / totalMs : 0.0;
    out.visitors = samples > 0.0 ? visitors / samples : 0.0;
    return true;
}

void BM_Level1VisitorCap(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const fs::path scratch = fs::temp_directory_path() / ("cinema-cap-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        CapRun at120, at240;
        const auto t0 = Clock::now();
        if (!Play(120, scratch, at120) || !Play(240, scratch, at240)) {
            state.SkipWithError("the data copy did not reach Level_1");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - t0).count());
        state.counters["median_120_ms"] = at120.medianMs;
        state.counters["p99_120_ms"] = at120.p99Ms;
        state.counters["physics_120"] = at120.physicsShare;
        state.counters["visitors_120"] = at120.visitors;
        state.counters["median_240_ms"] = at240.medianMs;
        state.counters["p99_240_ms"] = at240.p99Ms;
        state.counters["physics_240"] = at240.physicsShare;
        state.counters["visitors_240"] = at240.visitors;
        state.counters["ratio"] = at120.medianMs > 0.0 ? at240.medianMs / at120.medianMs : 0.0;
    }
    fs::remove_all(scratch);
    engine::Debug::SetEcho(true);
}

} // namespace

BENCHMARK(BM_Level1VisitorCap)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
