#pragma once
// The player's venue (PlayerFixture.h) with the carry mechanic: the shipped item pools and flying
// copies, a reel store (10 reels) at (-6, -6), an endless popcorn machine at (-6, 0), a projector
// taking 3 reels at (0, 6), a trash point at (6, 6), and a scripted publisher kit that records
// analytics. The player starts at the origin, away from every station; tests put it where they
// need it.

#include "game/player/CarryTypes.h"
#include "game/player/InteractablesPoolManager.h"
#include "game/player/Interactions.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/ProjectilePool.h"
#include "platform/input/InputInjector.h"
#include "platform/kit/PublisherKit.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/level/PlatformTypes.h"
#include "platform/time/Time.h"
#include "tests/game/player/PlayerFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace carrytest {

// The game's types, then the carry mechanic's, as the game registers them.
struct CarryRegistration {
    CarryRegistration() {
        engine::RegisterPlatformTypes();
        RegisterGameTypes();
        RegisterCarryTypes();
    }
};

inline constexpr const char* kStations = R"(,
  {"id": "itemPools", "name": "InteractablesPoolManager", "components": [{"type": "InteractablesPoolManager", "fields": {
     "reelPrefabs": [{"$template": "Item_Reel"}], "popcornPrefabs": [{"$template": "Item_Popcorn"}],
     "trashPrefabs": [{"$template": "Item_TrashPiece"}]}}]},
  {"id": "flights", "name": "ProjectilePool", "components": [{"type": "ProjectilePool", "fields": {"projectilePrefabs": [
     {"type": "Reels", "prefab": {"$template": "Projectile_Reels"}, "poolSize": 2},
     {"type": "Popcorn", "prefab": {"$template": "Projectile_Popcorn"}, "poolSize": 2},
     {"type": "Trash", "prefab": {"$template": "Projectile_Trash"}, "poolSize": 1}]}}]},
  {"id": "reels", "name": "ReelStore", "template": "ItemGiver", "transform": {"position": [-6, 0, -6]},
   "overrides": [{"type": "ItemGiver", "fields": {"itemType": "FilmReel", "itemPrefab": {"$template": "Item_Reel"},
     "curAmount": 10, "maxAmount": 10, "transactionSource": "Storage1"}}]},
  {"id": "popcorn", "name": "PopcornMachine", "template": "ItemGiver", "transform": {"position": [-6, 0, 0]},
   "overrides": [{"type": "ItemGiver", "fields": {"itemType": "Popcorn", "itemPrefab": {"$template": "Item_Popcorn"},
     "curAmount": 0, "maxAmount": 0, "amountUnlimited": true, "transactionSource": "Popcorn"}}]},
  {"id": "projector", "name": "Projector", "template": "ItemReceiver", "transform": {"position": [0, 0, 6]},
   "overrides": [{"type": "ItemReceiver", "fields": {"itemType": "FilmReel", "maxAmount": 3,
     "transactionSource": "Projectionist1"}}]},
  {"id": "trash", "name": "TrashPoint", "transform": {"position": [6, 0, 6]}, "components": [
     {"type": "BoxCollider", "fields": {"isTrigger": true, "center": [0, 0.5, 0], "size": [2, 1, 2]}},
     {"type": "Trash", "fields": {"transactionSource": "Hall"}}]})";

class CarryWorld : private CarryRegistration, public playertest::PlayerWorld {
public:
    explicit CarryWorld(const std::string& extraObjects = "")
        : PlayerWorld(kStations + extraObjects), kit(InstallKit()) {
        engine::InputInjector::ClearAxes();
    }
    ~CarryWorld() {
        engine::InputInjector::ClearAxes();
        engine::PublisherKit::SetInstance(nullptr);
    }

    Interactions& carrier() { return *player().GetComponent<Interactions>(); }
    ItemGiver& giver(const std::string& id) { return Get<ItemGiver>(id); }
    ItemReceiver& receiver(const std::string& id) { return Get<ItemReceiver>(id); }

    // Puts the player on a station's pad (or anywhere) at once.
    void StandAt(const std::string& id) { StandAt(Object(id).transform().position()); }
    void StandAt(const engine::Vector3& point) {
        player().transform().SetPosition(engine::Vector3(point.x, 0, point.z));
    }

    // Runs frames until `pred` holds (at most `seconds`); returns whether it did.
    template <class Pred> bool RunUntil(Pred pred, float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / 0.02f + 0.5f); ++frame) {
            if (pred()) return true;
            engine.Step();
        }
        return pred();
    }

    // The analytics events of that name, oldest first.
    std::vector<engine::KitCall> Events(const std::string& name) const {
        std::vector<engine::KitCall> out;
        for (const auto& call : kit->CallsOf(engine::KitCallKind::LogEvent)) {
            if (call.name == name) out.push_back(call);
        }
        return out;
    }
    static int64_t IntParam(const engine::KitCall& call, const std::string& key) {
        for (const auto& [name, value] : call.params) {
            if (name == key) {
                if (const auto* i = std::get_if<int64_t>(&value)) return *i;
            }
        }
        ADD_FAILURE() << "no int parameter " << key << " in " << call.name;
        return -1;
    }
    static std::string TextParam(const engine::KitCall& call, const std::string& key) {
        for (const auto& [name, value] : call.params) {
            if (name == key) {
                if (const auto* s = std::get_if<std::string>(&value)) return *s;
            }
        }
        ADD_FAILURE() << "no text parameter " << key << " in " << call.name;
        return {};
    }

    engine::ScriptedKit* kit;

private:
    static engine::ScriptedKit* InstallKit() {
        auto scripted = std::make_unique<engine::ScriptedKit>();
        engine::ScriptedKit* raw = scripted.get();
        engine::PublisherKit::SetInstance(std::move(scripted));
        return raw;
    }
};

} // namespace carrytest
