// The cost of a frame over one long parent chain whose every object runs an Update: it should grow
// with the number of objects, not with objects times depth.

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <benchmark/benchmark.h>

namespace {

class Ticker : public engine::Behaviour {
public:
    int ticks = 0;
    void Update() override { ++ticks; }
};

void BM_FrameOverADeepChain(benchmark::State& state) {
    engine::Engine engine;
    engine::Transform* parent = nullptr;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject& go = engine::GameObject::Create("link", parent);
        go.AddComponent<Ticker>();
        parent = &go.transform();
    }
    engine.Step();
    for (auto _ : state)
        engine.Step();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOverADeepChain)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000);

} // namespace
