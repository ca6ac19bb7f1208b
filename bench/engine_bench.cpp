// The engine's own cost per frame and per level load.

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/level/TypeRegistry.h"
#include "platform/time/Sequence.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Does next to nothing in Update, so what is measured is the engine's cost of calling it. The
// frame benchmark uses ticks and Sleep, the load benchmark fills value from the level text.
class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    float value = 0.0f;
    void Update() override { ++ticks; }
    // At 1/60 s a step this wait needs 60 million steps to run out, so the sequence stays pending
    // through the measurement.
    engine::Sequence Sleep() { co_await engine::Seconds(1.0e6f); }
};

// `components` behaviours with Update and as many sequences waiting on game time.
void BM_FrameOverhead(benchmark::State& state) {
    engine::Engine engine;
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        auto& t = engine::GameObject::Create("ticker").AddComponent<Ticker>();
        t.StartCoroutine(t.Sleep());
    }
    // Takes the first frame outside the timing, so the loop measures only the steady state.
    engine.Step(1.0f / 60.0f);
    for (auto _ : state)
        engine.Step(1.0f / 60.0f);
    // Gives the count to Complexity(), which fits the growth of the frame time over the three
    // sizes.
    state.SetComplexityN(count);
}
BENCHMARK(BM_FrameOverhead)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMicrosecond)->Complexity();

std::string LevelText(int objects) {
    std::string text = R"({"objects": [{"id": "root", "name": "Root"})";
    // The root counts as one object, so 2000 objects means o0 to o1998 besides it.
    for (int i = 0; i < objects - 1; ++i) {
        std::string id = "o" + std::to_string(i);
        // Every tenth object hangs from the root and the nine after it hang from that one: o10 has
        // parent root, o13 has parent o10. A parent thus comes before its children in the text.
        text +=
            R"(, {"id": ")" + id + R"(", "parent": ")" +
            (i % 10 == 0 ? std::string("root") : "o" + std::to_string(i - i % 10)) +
            R"(", "transform": {"position": [1, 0, 2]}, "components": [{"type": "BenchTicker", "fields": {"value": 2.5}}]})";
    }
    return text + "]}";
}

void BM_LoadLevel(benchmark::State& state) {
    engine::Engine engine;
    engine::RegisterPlatformTypes();
    // The type and field names must match those written by LevelText, or the components in the
    // text find no registered type.
    engine::TypeRegistry::Component<Ticker>("BenchTicker").Field("value", &Ticker::value);
    const std::string text = LevelText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        engine::LoadedObjects loaded;
        std::string error;
        if (!engine::LevelLoader::BuildFromText(text, "bench", loaded, error))
            state.SkipWithError(error.c_str());
        engine.world().Adopt(std::move(loaded.objects));
        // Unloading is left out of the timing, yet has to happen each round so that levels don't
        // pile up in the world.
        state.PauseTiming();
        engine.world().UnloadLevelObjects();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLevel)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
