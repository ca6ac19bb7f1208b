// Loose cash: 300 bills lying and 30 flying towards a far player, timed per engine frame. The
// bills carry no colliders or bodies here, so the physics step has nothing of theirs to do and
// the frame is the bills' own logic (their timers and flights) plus the engine's fixed cost.
// BM_BillsFrame/0 is the same level with the bills' components switched off: the difference
// between /1 and /0 is what the bills cost per frame.

#include "game/GameTypes.h"
#include "game/player/PickableCash.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kLying = 300;
constexpr int kFlying = 30;

std::string Level() {
    std::string objects =
        R"({"id": "player", "name": "Player", "tag": "Player", "transform": {"position": [0, 0, 500]},
        "components": [{"type": "BoxCollider"}]})";
    for (int i = 0; i < kLying + kFlying; ++i) {
        const std::string n = std::to_string(i);
        objects +=
            R"(, {"id": "bill)" + n + R"(", "name": "Bill", "transform": {"position": [)" +
            std::to_string(i % 20) + ", 0, " + std::to_string(i / 20) +
            R"(]}, "components": [{"type": "PickableCash", "fields": {"cashAmount": 10, "flySpeed": 0.01, "returnToPoolAfter": 1000000}}]})";
    }
    return "{\"objects\": [" + objects + "]}";
}

void BM_BillsFrame(benchmark::State& state) {
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    engine::Debug::SetEcho(false);
    engine::PlayerPrefs::OpenInMemory();
    engine::EngineDef def;
    def.fixedDeltaTime = 0.02f;
    def.frameDelta = 1.0f / 60.0f;
    engine::Engine engine(def);
    std::unordered_map<std::string, engine::GameObject*> ids;
    std::string error;
    if (!engine::LevelLoader::LoadAdditive(Level(), "bills bench", error, &ids)) {
        state.SkipWithError(error.c_str());
        return;
    }
    engine.Step();
    auto& player = *ids.at("player")->GetComponent<engine::BoxCollider>();
    const bool on = state.range(0) == 1;
    for (int i = 0; i < kLying + kFlying; ++i) {
        auto* bill = ids.at("bill" + std::to_string(i))->GetComponent<PickableCash>();
        if (on && i >= kLying) bill->OnTriggerEnter(player); // flies for the whole run
        bill->SetEnabled(on);
    }
    for (auto _ : state)
        engine.Step();
    state.counters["bills"] = kLying + kFlying;
}
BENCHMARK(BM_BillsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
