// The scripted player on the shipped data: ten game minutes of "Level_1" played headless from its
// last task (desks, bar and halls built, so the house fills), each frame (the bot's look and
// stick, then one engine frame with the whole game) timed on its own.
//
// Reported: the median and 99th-percentile frame, the same for the engine frame alone (the whole
// game without the bot's own look and stick), the run's speed against real time (game seconds
// per wall second) and the process's peak resident memory after the run (getrusage), besides the
// bot's final summary line numbers.

#include "bench/ShippedBoot.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"
#include "platform/time/Time.h"
#include "tools/bot/BotPlayer.h"
#include "tools/bot/BotRun.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr float kGameSeconds = 600.0f;

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0; // kilobytes on Linux
}

void BM_BotTenMinutes(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("cinema-bot-bench-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::vector<double> frameMs, engineMs;
        frameMs.reserve(static_cast<size_t>(kGameSeconds * 60.0f) + 64);
        engineMs.reserve(frameMs.capacity());
        double wallSeconds = 0.0;
        float gameSeconds = 0.0f;
        bot::BotSummary last;
        int peakVisitors = 0;
        {
            engine::Engine engine;
            if (!bench::BootFirstCinema(engine, engine::Files::FindDataPath(std::nullopt), save)) {
                state.SkipWithError("the shipped data did not reach Level_1");
                break;
            }
            bot::BotPlayer player;
            const float start = engine::Time::time;
            const float end = start + kGameSeconds;
            const auto runStart = std::chrono::steady_clock::now();
            while (engine::Time::time < end && !engine.quitRequested()) {
                const auto t0 = std::chrono::steady_clock::now();
                player.Tick();
                const auto tb = std::chrono::steady_clock::now();
                engine.Step();
                const auto t1 = std::chrono::steady_clock::now();
                frameMs.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
                engineMs.push_back(std::chrono::duration<double, std::milli>(t1 - tb).count());
                // How full the venue got (outside the timed part of the frame).
                if (frameMs.size() % 60 == 0) {
                    peakVisitors =
                        std::max(peakVisitors,
                                 static_cast<int>(engine::FindObjectsOfType<ClientAIController>().size()));
                }
            }
            wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - runStart).count();
            gameSeconds = engine::Time::time - start;
            last = bot::Summarize(player, static_cast<int32_t>(engine::Time::time));
            bench::ShutDown(engine);
        }
        state.SetIterationTime(wallSeconds);
        std::sort(frameMs.begin(), frameMs.end());
        std::sort(engineMs.begin(), engineMs.end());
        state.counters["frames"] = static_cast<double>(frameMs.size());
        state.counters["median_frame_ms"] = bench::Quantile(frameMs, 0.5);
        state.counters["p99_frame_ms"] = bench::Quantile(frameMs, 0.99);
        // The engine frame alone (the whole game), without the bot's own look and stick.
        state.counters["engine_median_ms"] = bench::Quantile(engineMs, 0.5);
        state.counters["engine_p99_ms"] = bench::Quantile(engineMs, 0.99);
        state.counters["max_frame_ms"] = frameMs.empty() ? 0.0 : frameMs.back();
        state.counters["x_realtime"] = wallSeconds > 0.0 ? gameSeconds / wallSeconds : 0.0;
        state.counters["peak_rss_MB"] = PeakResidentMegabytes();
        state.counters["cash"] = last.cash;
        state.counters["tasks"] = last.tasks;
        state.counters["zones"] = last.zones;
        state.counters["served"] = last.served;
        state.counters["peak_visitors"] = peakVisitors;
    }
    std::filesystem::remove_all(save);
    engine::Debug::SetEcho(true);
}

} // namespace

BENCHMARK(BM_BotTenMinutes)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
