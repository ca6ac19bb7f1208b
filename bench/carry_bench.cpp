// Carrying costs with 30 carriers (the player and 29 staff) each working its own reel store and
// projector: a carrier stands at its store until its stack is full, then at its projector until
// it is empty, then goes back (teleported; the staff's measured speed makes the first frame after a
// move a moving one, as after a walk). Items come from the run-wide pools and every take and
// hand-over flies a pooled copy.
//
// BM_CarryFrame/1 is a whole engine frame (physics, triggers, flights, carrying); /0 is the same
// venue with the carry components switched off, so the difference is what carrying adds.
// BM_CarryLogic times only the carriers' own per-frame work (their frame step and their station
// contact) with the engine stepped outside the timing.

#include "game/GameTypes.h"
#include "game/player/CarryTypes.h"
#include "game/player/Interactions.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/level/PlatformTypes.h"
#include "platform/physics/Collider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCarriers = 30;

engine::EngineDef Frames() {
    engine::EngineDef def;
    def.fixedDeltaTime = 0.02f;
    def.frameDelta = 1.0f / 60.0f;
    return def;
}

std::string Num(float v) {
    return std::to_string(v);
}

std::string VenueLevel() {
    std::string objects = R"(
      {"id": "floor", "name": "Floor", "components": [{"type": "NavMeshFloor", "fields": {"size": [120, 0, 40]}}]},
      {"id": "items", "name": "InteractablesPoolManager", "components": [{"type": "InteractablesPoolManager", "fields": {
         "reelPrefabs": [{"$template": "Item_Reel"}]}}]},
      {"id": "flights", "name": "ProjectilePool", "components": [{"type": "ProjectilePool", "fields": {"projectilePrefabs": [
         {"type": "Reels", "prefab": {"$template": "Projectile_Reels"}, "poolSize": 40}]}}]},
      {"id": "player", "template": "Player", "transform": {"position": [-45, 0, -6]}})";
    for (int i = 0; i < kCarriers; ++i) {
        const std::string n = std::to_string(i);
        const float x = -45.0f + 3.0f * static_cast<float>(i);
        objects +=
            R"(,
      {"id": "store)" +
            n + R"(", "name": "Store)" + n + R"(", "template": "ItemGiver", "transform": {"position": [)" +
            Num(x) +
            R"(, 0, 0]}, "overrides": [{"type": "ItemGiver", "fields": {"itemType": "FilmReel",
         "itemPrefab": {"$template": "Item_Reel"}, "amountUnlimited": true}}]},
      {"id": "projector)" +
            n + R"(", "name": "Projector)" + n +
            R"(", "template": "ItemReceiver", "transform": {"position": [)" + Num(x) +
            R"(, 0, 6]}, "overrides": [{"type": "ItemReceiver", "fields": {"itemType": "FilmReel", "unlimited": true}}]})";
        if (i == 0) continue; // the player is carrier 0
        objects += R"(,
      {"id": "staff)" +
                   n + R"(", "name": "Staff)" + n + R"(", "transform": {"position": [)" + Num(x) +
                   R"(, 0, -6]}, "components": [
         {"type": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}},
         {"type": "BoxCollider", "fields": {"center": [0, 0.9, 0], "size": [0.6, 1.8, 0.6]}},
         {"type": "StaffAI"},
         {"type": "Interactions", "fields": {"stackPos": {"$ref": "stack)" +
                   n + R"("}, "maxCarryCapacity": 3}}]},
      {"id": "stack)" +
                   n + R"(", "name": "StackPos", "parent": "staff)" + n +
                   R"(", "transform": {"position": [0, 1, 0.4]}})";
    }
    return "{\"objects\": [" + objects + "]}";
}

struct Carrier {
    Interactions* carry = nullptr;
    engine::Transform* body = nullptr;
    engine::Collider* store = nullptr;
    engine::Collider* projector = nullptr;
    bool atStore = false;
};

class Venue {
public:
    Venue() {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        RegisterCarryTypes();
        engine::Debug::SetEcho(false);
        engine::PlayerPrefs::OpenInMemory();
        std::string error;
        std::unordered_map<std::string, engine::GameObject*> ids;
        if (!engine::LevelLoader::LoadAdditive(VenueLevel(), "carry bench", error, &ids)) {
            engine::Debug::SetEcho(true);
            engine::Debug::LogError(error);
            return;
        }
        for (int i = 0; i < kCarriers; ++i) {
            const std::string n = std::to_string(i);
            engine::GameObject* who = ids.at(i == 0 ? std::string("player") : "staff" + n);
            Carrier c;
            c.carry = who->GetComponent<Interactions>();
            c.body = &who->transform();
            c.store = ids.at("store" + n)->GetComponent<engine::Collider>();
            c.projector = ids.at("projector" + n)->GetComponent<engine::Collider>();
            carriers.push_back(c);
        }
        engine.Step();
        for (Carrier& c : carriers)
            Send(c, true);
    }
    ~Venue() { engine::Debug::SetEcho(true); }

    // A full stack goes to its projector, an empty one back to its store.
    void Walk() {
        for (Carrier& c : carriers) {
            if (c.atStore && !c.carry->CanTake())
                Send(c, false);
            else if (!c.atStore && !c.carry->isCarrying())
                Send(c, true);
        }
    }
    void Send(Carrier& c, bool toStore) {
        c.atStore = toStore;
        const engine::Vector3 at = (toStore ? c.store : c.projector)->transform().position();
        c.body->SetPosition(engine::Vector3(at.x, 0, at.z));
    }
    void SetCarrying(bool on) {
        for (Carrier& c : carriers)
            c.carry->SetEnabled(on);
    }

    engine::Engine engine{Frames()};
    std::vector<Carrier> carriers;
};

void BM_CarryFrame(benchmark::State& state) {
    Venue venue;
    venue.SetCarrying(state.range(0) != 0);
    venue.engine.RunFrames(120); // pools and flights at their working size
    int64_t handed = 0;
    for (auto _ : state) {
        venue.Walk();
        venue.engine.Step();
    }
    for (const Carrier& c : venue.carriers) {
        handed += c.projector->GetComponent<ItemReceiver>()->curAmount;
    }
    state.counters["handedOver"] = benchmark::Counter(static_cast<double>(handed));
    state.counters["itemsPerFrame"] =
        benchmark::Counter(static_cast<double>(handed) / static_cast<double>(state.iterations() + 120));
}
BENCHMARK(BM_CarryFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

// The engine calls nothing of the carriers here: the loop does their frame step and their contact
// with the station they stand in, and times only that.
void BM_CarryLogic(benchmark::State& state) {
    Venue venue;
    venue.SetCarrying(false);
    venue.engine.RunFrames(2);
    std::vector<bool> wasAtStore(venue.carriers.size(), true);
    int64_t handed = 0;
    for (auto _ : state) {
        venue.Walk();
        venue.engine.Step();
        const auto start = std::chrono::steady_clock::now();
        for (size_t i = 0; i < venue.carriers.size(); ++i) {
            Carrier& c = venue.carriers[i];
            if (wasAtStore[i] != c.atStore) { // left one station for the other
                c.carry->OnTriggerExit(wasAtStore[i] ? *c.store : *c.projector);
                wasAtStore[i] = c.atStore;
            }
            c.carry->OnTriggerStay(c.atStore ? *c.store : *c.projector);
            c.carry->Update();
        }
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
    }
    for (const Carrier& c : venue.carriers)
        handed += c.projector->GetComponent<ItemReceiver>()->curAmount;
    state.counters["handedOver"] = benchmark::Counter(static_cast<double>(handed));
}
BENCHMARK(BM_CarryLogic)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
