/*
 * Gathers the level's stations into lists of weak references and answers the scripted player's
 * questions from them. Scan refills every list and ends with ScanCounters, which works out for
 * each queue the floor point where the player would stand to serve it. WaitingLines and the
 * built-zone count go through the lists of the last scan but read the objects' present state, so
 * they need a Scan first. The current task, the cash, the stars and the static zone readers look
 * at the game directly and work without one.
 */
#include "tools/bot/BotWorld.h"

#include "game/player/BuildingZone.h"
#include "game/player/CleaningZone.h"
#include "game/player/Interactions.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/player/Trash.h"
#include "game/player/TriggerPlayer.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/state/ProgressManager.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/venue/QueueController.h"
#include "game/venue/Rewinder.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/physics/Collider.h"

#include <string_view>

namespace bot {

namespace {

// Refills the list from scratch, so nothing from the previous scan survives. Inactive objects are
// included on request, which Scan does for zones alone.
template <class T> void Collect(std::vector<engine::Ref<T>>& out, bool includeInactive = false) {
    out.clear();
    for (T* found : engine::FindObjectsOfType<T>(includeInactive))
        out.emplace_back(found);
}

// The size check comes first because the subtraction is unsigned and would wrap for a text shorter
// than the tail.
bool EndsWith(std::string_view text, std::string_view tail) {
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

// Zones grow field by field; read what the zone offers and take the plain price rule otherwise.
template <class Z> bool BuiltOf(const Z& zone) {
    if constexpr (requires { zone.isBuildingBuilt; }) {
        return zone.isBuildingBuilt;
    } else {
        return false;
    }
}

// A condition the zone type has no field for counts as met, so a zone with neither field is open.
template <class Z> bool OpenOf(const Z& zone) {
    bool open = true;
    if constexpr (requires { zone.isLocked; }) open = open && !zone.isLocked;
    if constexpr (requires { zone.allowedToPurchase; }) open = open && zone.allowedToPurchase;
    return open;
}

} // namespace

void BotWorld::Scan() {
    // The published instance is preferred; the search is the fallback for when none has been
    // published.
    player_ = PlayerController::instance;
    if (!player_) player_ = engine::FindObjectOfType<PlayerController>();
    Collect(givers_);
    Collect(receivers_);
    // A rewinder takes reels away on its own and nothing waits on it: feeding it would starve the
    // projectors, so a player leaves it alone.
    std::erase_if(receivers_,
                  [](const engine::Ref<ItemReceiver>& r) { return r && r->GetComponent<Rewinder>(); });
    Collect(trashPoints_);
    Collect(cashPiles_);
    Collect(zones_, true);
    cleaning_.clear();
    // Dirt is tested at scan time, so a spot cleaned afterwards stays listed until the next Scan.
    for (CleaningZone* spot : engine::FindObjectsOfType<CleaningZone>()) {
        if (spot->isDirty) cleaning_.emplace_back(spot);
    }
    ScanCounters();
}

void BotWorld::ScanCounters() {
    counters_.clear();
    Collect(queues_);
    // Fetched once for all queues, because the search walks the level's objects.
    const std::vector<TriggerPlayer*> pads = engine::FindObjectsOfType<TriggerPlayer>();
    for (const auto& ref : queues_) {
        QueueController* queue = ref.get();
        BotCounter counter;
        counter.queue = queue;
        bool found = false;
        // A queue's own interactive zone takes precedence; found then also skips the pad search
        // below.
        if (queue->interactiveZone) {
            counter.workSpot = StandSpot(queue->interactiveZone->gameObject());
            found = true;
        }
        // The pad whose entry starts the player's work at this counter.
        for (size_t i = 0; i < pads.size() && !found; ++i) {
            for (const auto& call : pads[i]->OnTriggerEnterEvent.persistentCalls()) {
                // A pad's call may be bound to the queue component or to the game object that
                // carries it, so both handles are accepted.
                const bool ours =
                    call.target == queue->handle() || call.target == queue->gameObject().handle();
                // The leading dot makes the whole method name match: a call ending in
                // ".PlayerStartWork" passes, one ending in ".OtherPlayerStartWork" does not.
                if (ours && EndsWith(call.description, ".PlayerStartWork")) {
                    counter.workSpot = StandSpot(pads[i]->gameObject());
                    found = true;
                    // This leaves the loop over calls; the found test in the outer loop then ends
                    // the search, so the first matching pad wins.
                    break;
                }
            }
        }
        // A queue without a work spot gets no counter entry but stays in queues_, where
        // WaitingLines still sees its visitors.
        if (found) counters_.push_back(counter);
    }
}

PlayerController* BotWorld::player() const {
    return player_.get();
}

Interactions* BotWorld::carrier() const {
    PlayerController* p = player_.get();
    return p ? p->gameObject().GetComponent<Interactions>() : nullptr;
}

engine::Vector3 BotWorld::playerPosition() const {
    PlayerController* p = player_.get();
    return p ? p->transform().position() : engine::Vector3::zero;
}

std::vector<BotLine> BotWorld::WaitingLines() const {
    std::vector<BotLine> lines;
    for (const auto& ref : queues_) {
        const QueueController* queue = ref.get();
        if (!queue) continue;
        bool any = false;
        BotLine line;
        for (const auto& visitor : queue->clientsQueue) {
            const engine::GameObject* v = visitor.get();
            if (!v || !v->activeInHierarchy()) continue;
            // The first active visitor sets the head and each later one moves the tail. With
            // visitors at x = 1, 2 and 3 the line runs from 1 to 3; with one visitor both ends
            // coincide.
            if (!any) line.a = v->transform().position();
            line.b = v->transform().position();
            any = true;
        }
        if (any) lines.push_back(line);
    }
    return lines;
}

TaskScript* BotWorld::currentTask() const {
    TaskUIManager* chain = TaskUIManager::instance.get();
    if (!chain) return nullptr;
    const int number = chain->currentTaskNumber();
    // The number can lie outside the list, for example equal to its size once every task is done,
    // so it is checked before indexing.
    if (number < 0 || number >= static_cast<int>(chain->allTasks.size())) return nullptr;
    TaskScript* task = chain->allTasks[static_cast<size_t>(number)].get();
    if (!task || task->isDone || !task->gameObject().activeInHierarchy()) return nullptr;
    return task;
}

BotBalances BotWorld::balances() const {
    BotBalances b;
    b.cash = EconomicManager::GetCashAmount();
    b.stars = ProgressManager::starsAmount;
    if (TaskUIManager* chain = TaskUIManager::instance.get()) b.tasks = chain->currentTaskNumber();
    for (const auto& ref : zones_) {
        if (const BuildingZone* zone = ref.get(); zone && ZoneBuilt(*zone)) ++b.zonesBuilt;
    }
    return b;
}

bool BotWorld::ZoneBuilt(const BuildingZone& zone) {
    return BuiltOf(zone);
}

bool BotWorld::ZoneBuyable(const BuildingZone& zone) {
    // A price of zero or less leaves nothing to pay, so such a zone is refused even when it is
    // open and not marked as built.
    return zone.gameObject().activeInHierarchy() && zone.isActiveAndEnabled() && !BuiltOf(zone) &&
           OpenOf(zone) && zone.curPrice > 0;
}

int32_t BotWorld::ZoneRemainingPrice(const BuildingZone& zone) {
    return zone.curPrice;
}

engine::Vector3 BotWorld::StandSpot(const engine::GameObject& object) {
    engine::Vector3 spot = object.transform().position();
    for (const engine::Collider* collider : object.GetComponents<engine::Collider>()) {
        // The first enabled trigger decides; solid or disabled colliders are passed over.
        if (collider->isTrigger && collider->enabled()) {
            spot = collider->bounds().center;
            break;
        }
    }
    // The centre of a trigger volume can hang above the floor, so only its x and z are kept and
    // the height comes from the object itself.
    spot.y = object.transform().position().y;
    const PlayerController* player = PlayerController::instance.get();
    const int mask = player ? player->walkableMask : engine::NavMesh::AllAreas;
    engine::NavMeshHit hit;
    // When no mesh point is in reach the unsnapped spot is returned, so a caller cannot take the
    // result as proof that the place is walkable.
    if (engine::NavMesh::SamplePosition(spot, hit, 3.0f, mask)) spot = hit.position;
    return spot;
}

} // namespace bot
