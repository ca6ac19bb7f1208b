// Readiness checks of the counters' transfer strategies: 6 counters asking over 4 halls of 40
// seats each, once per frame, as the work loop does. BM_TransferReadiness/<type> times one frame's
// checks (all 6 counters) for one strategy; the halls are half full so every rule walks them, and
// the readiness flips every frame (a guest comes and goes, outside the timing) so the busy sign
// is updated too.
// BM_TransferHandOn seats and frees a visitor through ToCinemaHall, the per-service cost.

#include "game/GameTypes.h"
#include "game/ui/BusyUI.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueueTransferType.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Vector3;

constexpr int kCounters = 6;
constexpr int kHalls = 4;
constexpr int kSeats = 40;

struct Venue {
    std::vector<CinemaHallController*> halls;
    std::vector<QueueController*> counters;
    std::unique_ptr<QueueTransferType> transfer = std::make_unique<QueueTransferType>();

    CinemaHallController& Hall(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        auto& hall = go.AddComponent<CinemaHallController>();
        for (int i = 0; i < kSeats; ++i)
            hall.clientSeatingPositions.emplace_back(
                &GameObject::Create(name + "_Seat", &go.transform()).transform());
        hall.purchased = true;
        return hall;
    }

    GameObject& Guest(const std::string& name) {
        GameObject& go = GameObject::Create(name);
        go.AddComponent<ClientAIController>();
        return go;
    }

    explicit Venue(TransferType type) {
        transfer->transferType = type;
        auto& indoor = GameObject::Create("Halls").AddComponent<CinemaHallsManager>();
        auto& outdoor = GameObject::Create("OutdoorHalls").AddComponent<OutdoorCinemaHallsManager>();
        for (int h = 0; h < kHalls; ++h) {
            CinemaHallController& hall = Hall("Hall" + std::to_string(h));
            // Full but for one seat, and the last hall cleaned only: the rules walk every hall.
            for (int s = 0; s < kSeats - 1; ++s)
                hall.AddClients(&Guest("Seated"));
            hall.cleaned = h == kHalls - 1;
            halls.push_back(&hall);
            indoor.cinemaHallControllers.emplace_back(&hall);
            outdoor.cinemaHallControllers.emplace_back(&hall);
        }
        // A bar group whose bar is not bought, so the bar rules fall through to the halls.
        auto& bars = GameObject::Create("Bars").AddComponent<BarQueueManager>();
        auto& outdoorBars = GameObject::Create("OutdoorBars").AddComponent<OutdoorBarQueueManager>();
        auto& bar = GameObject::Create("Bar").AddComponent<QueueController>();
        bars.queueControllers.emplace_back(&bar);
        outdoorBars.queueControllers.emplace_back(&bar);
        auto& celebrity = GameObject::Create("Arrivals").AddComponent<CelebrityAIController>();
        GameObject& star = GameObject::Create("Celebrity");
        star.AddComponent<CelebrityAI>().curCelebrityState = CelebrityState::Sits;
        celebrity.celebrityCurrent = &star;
        for (int c = 0; c < kCounters; ++c) {
            GameObject& go = GameObject::Create("Desk" + std::to_string(c));
            auto& desk = go.AddComponent<QueueController>();
            desk.purchased = true;
            desk.queueTransfer = transfer.get();
            GameObject& first = GameObject::Create("First", &go.transform());
            desk.firstPositionInQueue = &first.transform();
            desk.AddClientsToQueue(&Guest("Head"));
            GameObject& signObject = GameObject::Create("Busy", &go.transform());
            auto& sign = signObject.AddComponent<BusyUI>();
            for (int r = 0; r < 7; ++r) {
                sign.busyObjects.emplace_back(&GameObject::Create("Entry", &signObject.transform()));
                sign.busyTypes.push_back(static_cast<BusyTypes>(r));
            }
            desk.busyUI = &sign;
            for (CinemaHallController* hall : halls)
                desk.interactionCinemaHalls.emplace_back(hall);
            desk.IsConcreteCinemaHall = c % 2 == 1; // half the counters feed listed halls
            counters.push_back(&desk);
        }
    }
};

void BM_TransferReadiness(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine engine;
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    Venue venue(static_cast<TransferType>(state.range(0)));
    engine.Step(1.0f / 60.0f);
    const bool flip = state.range(1) != 0;
    bool closed = false;
    for (auto _ : state) {
        if (!flip) {
            for (QueueController* desk : venue.counters)
                desk->IsTransferClientPossible();
            benchmark::DoNotOptimize(venue.counters.front()->nextAreaIsReady);
            continue;
        }
        // Close or reopen every hall: readiness (and the busy sign) changes every frame.
        for (CinemaHallController* hall : venue.halls)
            hall->purchased = !closed;
        closed = !closed;
        for (QueueController* desk : venue.counters)
            desk->IsTransferClientPossible();
        benchmark::DoNotOptimize(venue.counters.front()->nextAreaIsReady);
    }
    state.SetLabel("6 counters, 4 halls x 40 seats, per frame");
}
BENCHMARK(BM_TransferReadiness)
    ->ArgNames({"type", "flip"})
    ->ArgsProduct(
        {{static_cast<int>(TransferType::ToBar), static_cast<int>(TransferType::ToBar_Outdoor),
          static_cast<int>(TransferType::ToCinemaHall), static_cast<int>(TransferType::ToCinemaHall_Outdoor),
          static_cast<int>(TransferType::FromCelebrityToExit), static_cast<int>(TransferType::ToPhotobooth),
          static_cast<int>(TransferType::ToCoffeeTable)},
         {0, 1}});

void BM_TransferHandOn(benchmark::State& state) {
    engine::Debug::SetEcho(false);
    engine::Engine engine;
    engine::RegisterPlatformTypes();
    RegisterGameTypes();
    Venue venue(TransferType::ToCinemaHall);
    for (CinemaHallController* hall : venue.halls)
        hall->cleaned = true;
    engine.Step(1.0f / 60.0f);
    QueueController& desk = *venue.counters.front();
    for (auto _ : state) {
        GameObject* head = desk.GetClientByIndex(0);
        desk.TransferClient();
        // Give the seat back and put the visitor at the head again.
        for (CinemaHallController* hall : venue.halls)
            hall->RemoveClient(head);
        head->transform().SetPosition(desk.GetFirstPositionInQueue());
        desk.clientsQueue.emplace_back(head);
    }
}
BENCHMARK(BM_TransferHandOn);

} // namespace
