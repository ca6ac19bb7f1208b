#pragma once
// What the scripted player sees of the running level, as a person sees the screen: where the
// stations, counters, cash piles, dirty spots and building pads are and what they show (stock,
// queue, cash, price), the player's own stack, and the balances on the HUD. It only reads the
// world; acting goes through the player's stick (BotSteering).
//
// The lists are taken again by Scan (a walk over every object: call it a few times a second, not
// every frame); the entries are weak references, so a station destroyed between scans reads as
// empty and is skipped.

#include "tools/bot/BotSteering.h"

#include "platform/core/Object.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <vector>

class BuildingZone;
class CashStack;
class CleaningZone;
class Interactions;
class ItemGiver;
class ItemReceiver;
class PlayerController;
class QueueController;
class TaskScript;
class Trash;

namespace bot {

// A counter the player serves by standing on its work pad.
struct BotCounter {
    engine::Ref<QueueController> queue;
    engine::Vector3 workSpot; // where the player stands to work it
};

// What the HUD shows.
struct BotBalances {
    int32_t cash = 0;  // the level's cash
    int32_t stars = 0; // stars towards the next player level
    int32_t tasks = 0; // tasks done in this cinema (the task number)
    int32_t zonesBuilt = 0;
};

class BotWorld {
public:
    // Takes the level's stations again. Stations switched off are left out (zones are kept, built
    // or not, for the count), and so are rewinders, which need nothing.
    void Scan();

    // ---- the player ----
    PlayerController* player() const;
    Interactions* carrier() const;
    // The player's position; zero without a player.
    engine::Vector3 playerPosition() const;

    // ---- stations (active ones, as of the last scan) ----
    const std::vector<engine::Ref<ItemGiver>>& givers() const { return givers_; }
    const std::vector<engine::Ref<ItemReceiver>>& receivers() const { return receivers_; }
    const std::vector<engine::Ref<Trash>>& trashPoints() const { return trashPoints_; }
    const std::vector<engine::Ref<CashStack>>& cashPiles() const { return cashPiles_; }
    const std::vector<engine::Ref<CleaningZone>>& dirtySpots() const { return cleaning_; }
    const std::vector<BotCounter>& counters() const { return counters_; }
    // Every active counter, with or without a pad for the player (staff may work it).
    const std::vector<engine::Ref<QueueController>>& queues() const { return queues_; }
    // Every zone of the level, switched off (built) ones included.
    const std::vector<engine::Ref<BuildingZone>>& zones() const { return zones_; }

    // The lines of visitors waiting at counters now, head to tail.
    std::vector<BotLine> WaitingLines() const;

    // The task the chain shows now: active and not done; null otherwise.
    TaskScript* currentTask() const;
    BotBalances balances() const;

    // ---- zone reading (works on every stage of the zone's growth) ----
    static bool ZoneBuilt(const BuildingZone& zone);
    // Open, buyable with cash and not yet fully paid.
    static bool ZoneBuyable(const BuildingZone& zone);
    static int32_t ZoneRemainingPrice(const BuildingZone& zone);

    // The floor point in the middle of the object's trigger volume (its position without one),
    // moved onto the mesh the player may walk when a point of it is within 3 m.
    static engine::Vector3 StandSpot(const engine::GameObject& object);

private:
    void ScanCounters();

    engine::Ref<PlayerController> player_;
    std::vector<engine::Ref<ItemGiver>> givers_;
    std::vector<engine::Ref<ItemReceiver>> receivers_;
    std::vector<engine::Ref<Trash>> trashPoints_;
    std::vector<engine::Ref<CashStack>> cashPiles_;
    std::vector<engine::Ref<CleaningZone>> cleaning_;
    std::vector<BotCounter> counters_;
    std::vector<engine::Ref<QueueController>> queues_;
    std::vector<engine::Ref<BuildingZone>> zones_;
};

} // namespace bot
