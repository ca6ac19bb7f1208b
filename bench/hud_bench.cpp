// The shipped HUD with rewards in the air: 60 flying icons and 20 flying labels kept in flight (the
// pools refill them as they land), each engine frame timed on its own. A second case times the
// same HUD with nothing flying, so the flights' own share can be read off. The game's case has a
// finger on the screen (the stick), so the event system hit-tests the HUD under it every frame:
// the pointer cases hold a pointer over the canvas.

#include "game/GameTypes.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/kit/PublisherKit.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/level/AssetDatabase.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TemplateLibrary.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Screen.h"
#include "platform/services/Files.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kIcons = 60;
constexpr int kLabels = 20;

// The HUD with the shipped currency records and a start rectangle, all started.
bool LoadHud(engine::Engine& engine) {
    engine::Debug::SetEcho(false);
    engine::Files::SetDataPath(engine::Files::FindDataPath(std::nullopt));
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::PlayerPrefs::OpenInMemory();
    engine::PublisherKit::SetInstance(std::make_unique<engine::ScriptedKit>());
    const std::string data = engine::Files::DataPath();
    engine::AssetDatabase::Clear();
    engine::AssetDatabase::LoadFolder(data + "/assets");
    engine::TemplateLibrary::Clear();
    engine::TemplateLibrary::SetFolder(data + "/templates");
    std::string error;
    const bool loaded = engine::LevelLoader::LoadAdditive(R"({"objects": [
        {"id": "currencies", "name": "Currencies", "components": [{"type": "CurrencyDataManager", "fields": {"currencyDatas": [
           {"$asset": "Currency_greenCash"}, {"$asset": "Currency_gems"}, {"$asset": "Currency_coupons"},
           {"$asset": "Currency_stars"}, {"$asset": "Currency_universalCash"}]}}]},
        {"id": "hud", "template": "Hud"},
        {"id": "start", "name": "RewardStart", "parent": "hud", "transform": {"type": "RectTransform", "fields": {
           "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "anchoredPosition": [0, 160]}}}]})",
                                                          "hud bench", error);
    if (!loaded) return false;
    engine.Step(1 / 60.f);
    return ProjectilesUI::Instance.get() != nullptr;
}

struct InFlight {
    int icons = 0;
    int labels = 0;
};

InFlight Count(const engine::Transform& flights) {
    InFlight n;
    for (int i = 0; i < flights.childCount(); ++i) {
        const engine::GameObject& child = flights.GetChild(i).gameObject();
        if (!child.activeSelf()) continue;
        if (child.GetComponent<MoveUIObject>()) ++n.icons;
        if (child.GetComponent<UI::MoveUIText>()) ++n.labels;
    }
    return n;
}

void RunFrames(benchmark::State& state, bool withFlights, bool pointerOver) {
    engine::Engine engine;
    if (!LoadHud(engine)) {
        state.SkipWithError("the HUD did not load");
        return;
    }
    ProjectilesUI& icons = *ProjectilesUI::Instance.get();
    engine::RectTransform* start =
        dynamic_cast<engine::RectTransform*>(&engine::GameObject::Find("RewardStart")->transform());
    const engine::Transform& flights =
        engine::GameObject::Find("HUD")->transform().Find("Flights")->gameObject().transform();
    if (pointerOver) {
        // Where the stick is held: low on the screen, in the middle.
        const engine::Vector2 finger(static_cast<float>(engine::Screen::width) * 0.5f,
                                     static_cast<float>(engine::Screen::height) * 0.25f);
        engine::EventSystem::Of().PointerDown(finger);
    }
    double most = 0.0;
    std::vector<double> frames;
    frames.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        if (withFlights) {
            // Tops the air up to the target counts with single icons (no delayed ones to miss).
            InFlight n = Count(flights);
            for (; n.icons < kIcons; ++n.icons)
                icons.Show(CurrencyType::gems, start, 1);
            for (; n.labels < kLabels; ++n.labels)
                icons.Show(CurrencyType::coupons, start, 1, nullptr, true, 25);
        }
        const auto t0 = std::chrono::steady_clock::now();
        engine.Step(1 / 60.f);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        most = std::max(most, seconds);
        frames.push_back(seconds);
        state.SetIterationTime(seconds);
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_us"] = frames.empty() ? 0.0 : frames[frames.size() / 2] * 1e6;
    state.counters["worst_ms"] = most * 1e3;
    if (withFlights) {
        const InFlight n = Count(flights);
        state.counters["icons_in_air"] = n.icons;
        state.counters["labels_in_air"] = n.labels;
    }
}

void BM_HudFrameWithFlights(benchmark::State& state) {
    RunFrames(state, true, false);
}
void BM_HudFrameIdle(benchmark::State& state) {
    RunFrames(state, false, false);
}
void BM_HudFrameWithFlightsPointerOver(benchmark::State& state) {
    RunFrames(state, true, true);
}
void BM_HudFrameIdlePointerOver(benchmark::State& state) {
    RunFrames(state, false, true);
}

} // namespace

BENCHMARK(BM_HudFrameWithFlights)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_HudFrameIdle)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);
BENCHMARK(BM_HudFrameWithFlightsPointerOver)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(6000);
BENCHMARK(BM_HudFrameIdlePointerOver)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(6000);
