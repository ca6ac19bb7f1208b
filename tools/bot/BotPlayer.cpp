/*
 * Plays the game by itself, one job at a time: it picks a station, walks the player onto its spot
 * and stands there until the game state shows the job is over. Each Tick refreshes the world list
 * when due, answers open menus, asks Done whether the current goal has ended, lets Choose pick
 * another, and then has Act steer. The choosers set goal_ through Start, while Done and Act read
 * it. No station is ever operated by a call, since being on its spot is the whole action. Stations
 * that could not be reached or did not respond go into dropped_, which keeps the choosers off them
 * for a while.
 */
#include "tools/bot/BotPlayer.h"

#include "game/player/BuildingZone.h"
#include "game/player/CleaningZone.h"
#include "game/player/Interactions.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/player/StartSkinSelector.h"
#include "game/player/Trash.h"
#include "game/state/CashStack.h"
#include "game/state/TaskScript.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/venue/QueueController.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>
#include <limits>

namespace bot {

namespace {

// Metres added to a counter whose line cannot move on, so that one that can is chosen first.
constexpr float kBlockedPenalty = 1000.0f;
// Game seconds a bot waits at a counter whose next area stays full before it looks elsewhere.
constexpr float kBlockedLeaveSeconds = 3.0f;

// Packs the whole handle into one map key, generation in the upper 32 bits: generation 2 with
// index 5 gives 0x200000005. Two handles that share an index but differ in generation therefore
// never share an entry in dropped_.
uint64_t Key(engine::Handle h) {
    return (static_cast<uint64_t>(h.generation) << 32) | h.index;
}

// Gives null both for a handle that no longer resolves and for one that belongs to something other
// than a GameObject, such as a component.
engine::GameObject* ObjectOf(engine::Handle h) {
    return dynamic_cast<engine::GameObject*>(engine::Object::Resolve(h));
}

bool Usable(const engine::GameObject* go) {
    return go && go->activeInHierarchy() && !go->destroyRequested();
}

// Height is ignored, so a marker and a station at different heights can still count as the same
// place. Offsets of 3 in x and 4 in z give 5.
float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return engine::Mathf::Sqrt(dx * dx + dz * dz);
}

// The nearest entry of `list` that `accept` takes.
template <class T, class Pred>
T* Nearest(const std::vector<engine::Ref<T>>& list, const engine::Vector3& from, Pred accept) {
    T* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const auto& ref : list) {
        T* item = ref.get();
        if (!item || !accept(*item)) continue;
        const float d = FlatDistance(from, item->transform().position());
        // Strictly less, so of two entries at equal distance the earlier one in the list wins.
        // With no accepted entry the result stays null.
        if (d < bestDistance) {
            bestDistance = d;
            best = item;
        }
    }
    return best;
}

bool ReceiverOpen(const ItemReceiver& r) {
    return r.isActiveAndEnabled() && r.ReceiveAllowed && r.itemType != ItemType::none && r.CanReceive();
}

// A point that runs low: limited, below capacity.
bool ReceiverLow(const ItemReceiver& r) {
    return ReceiverOpen(r) && !r.unlimited && r.curAmount < r.maxAmount;
}

bool GiverReady(const ItemGiver& g) {
    return g.isActiveAndEnabled() && g.itemType != ItemType::none && g.IsItemReady();
}

} // namespace

// Steering gets its own settings out of the same definition; the time limits used below stay in
// def_.
BotPlayer::BotPlayer(const BotPlayerDef& def) : def_(def), steering_(def.steering) {}

// The listeners added in ListenForServes capture this bot, so they have to come off before it
// goes. Queues are looked up again by handle because some may have been destroyed since.
BotPlayer::~BotPlayer() {
    steering_.Stop();
    for (const ServeListener& l : listeners_) {
        if (auto* queue = dynamic_cast<QueueController*>(engine::Object::Resolve(l.queue))) {
            queue->OnWorkSuccessful.RemoveListener(l.id);
        }
    }
}

const char* BotPlayer::JobName(Job job) {
    switch (job) {
    case Job::None:
        return "none";
    case Job::Deliver:
        return "deliver";
    case Job::Fetch:
        return "fetch";
    case Job::ThrowAway:
        return "throw-away";
    case Job::Build:
        return "build";
    case Job::Task:
        return "task";
    case Job::Collect:
        return "collect";
    case Job::Clean:
        return "clean";
    case Job::Serve:
        return "serve";
    }
    // Reached only by a value outside the enum; the switch has no default, so a compiler can warn
    // when a new job lacks a name.
    return "none";
}

void BotPlayer::Tick() {
    const float now = engine::Time::time;
    if (now >= nextScan_) Scan(now);
    PlayerController* player = world_.player();
    // Done, Act and the choosers use the player and carrier without testing them, so this check
    // must stay ahead of them. The goal is discarded, and a new one is chosen once both exist
    // again.
    if (!player || !world_.carrier()) {
        steering_.Stop();
        goal_ = Goal{};
        return;
    }
    // The goal survives a menu; only the walking stops until the menu lets go.
    if (AnswerMenus(now)) {
        steering_.Stop();
        return;
    }
    // Choose may find nothing and leave Job::None, which is why the job is tested again right
    // after.
    if (goal_.job == Job::None || Done(now)) Choose(now);
    if (goal_.job == Job::None) {
        steering_.Stop();
        return;
    }
    Act(now);
}

// The world is scanned first because the listeners and the waiting lines are both taken from its
// result.
void BotPlayer::Scan(float now) {
    world_.Scan();
    ListenForServes();
    steering_.SetLines(world_.WaitingLines());
    nextScan_ = now + def_.scanSeconds;
    // Only keeps the map small. Dropped compares the time itself, so an entry that has run out has
    // no effect even before it is erased here.
    std::erase_if(dropped_, [now](const auto& entry) { return entry.second <= now; });
}

void BotPlayer::ListenForServes() {
    // Entries of destroyed queues go first. What remains is matched by handle below, so each queue
    // gets one listener and a serve adds one to served_, however often the scan runs.
    std::erase_if(listeners_,
                  [](const ServeListener& l) { return engine::Object::Resolve(l.queue) == nullptr; });
    for (const auto& ref : world_.queues()) {
        QueueController* queue = ref.get();
        if (!queue) continue;
        const engine::Handle h = queue->handle();
        const bool known = std::any_of(listeners_.begin(), listeners_.end(),
                                       [h](const ServeListener& l) { return l.queue == h; });
        if (known) continue;
        // The listener id is kept beside the handle because the destructor needs both to
        // unsubscribe. This is the queue component's own handle, unlike the GameObject handles
        // kept in goals.
        listeners_.push_back({h, queue->OnWorkSuccessful.AddListener([this] { ++served_; })});
    }
}

bool BotPlayer::Dropped(engine::Handle station, float now) const {
    auto it = dropped_.find(Key(station));
    return it != dropped_.end() && it->second > now;
}

// Gives up on the goal's station and bars it for dropSeconds. The key has to be read before goal_
// is cleared, as the station handle lives there.
void BotPlayer::Drop(float now) {
    dropped_[Key(goal_.station)] = now + def_.dropSeconds;
    goal_ = Goal{};
    steering_.Reset();
    steppingOut_ = false;
}

// Makes the station the current goal, or returns false and leaves goal_ untouched when the station
// is dropped. `wanted` is the number of items at which a Fetch ends, and `taskNumber` identifies
// the task for a Task job; Done reads both.
bool BotPlayer::Start(Job job, const engine::GameObject& station, float now, int wanted, int taskNumber) {
    if (Dropped(station.handle(), now)) return false;
    Goal next;
    next.job = job;
    // Must be the GameObject's handle: ObjectOf resolves it to a GameObject, and Done then gets
    // the component it needs from that.
    next.station = station.handle();
    next.spot = BotWorld::StandSpot(station);
    next.startedAt = now;
    next.wanted = wanted;
    next.taskNumber = taskNumber;
    goal_ = next;
    // Remembers where the player set off, which later gives StepOutSpot its direction.
    lastPosition_ = world_.playerPosition();
    // A negative time means that no empty stretch is being measured, so one from an earlier
    // counter cannot end the new job.
    queueEmptySince_ = -1.0f;
    steering_.Reset();
    steppingOut_ = false;
    return true;
}

namespace {

// The button of the first-run body choice that closes it; null while the choice is not shown.
// `cache` keeps the choice found last; it is searched for again when it is gone or inactive.
engine::Button* FirstRunChoiceClose(engine::Ref<StartSkinSelector>& cache) {
    const StartSkinSelector* choice = cache.get();
    if (!choice || !choice->isActiveAndEnabled() || choice->gameObject().destroyRequested()) {
        cache = engine::Ref<StartSkinSelector>(engine::FindObjectOfType<StartSkinSelector>());
        choice = cache.get();
    }
    // The selector can be active while its panel is hidden, so the panel itself decides whether
    // the choice is showing.
    if (!choice || !choice->selectSkinPanel || !choice->selectSkinPanel->activeInHierarchy()) return nullptr;
    for (engine::Button* button : choice->selectSkinPanel->GetComponentsInChildren<engine::Button>()) {
        // The button is recognised by the method its click is wired to, not by its object name or
        // position.
        for (const auto& call : button->onClick.persistentCalls())
            if (call.description.ends_with("._CloseSkinPanel")) return button;
    }
    return nullptr;
}

} // namespace

// Returns true while the player should stand still for a menu. Both kinds of menu share nextTap_,
// so a tap on one also delays a tap on the other.
bool BotPlayer::AnswerMenus(float now) {
    // A new game first asks for the body: the bot keeps the one offered.
    if (engine::Button* close = FirstRunChoiceClose(skinChoice_)) {
        // Still true between taps: the choice is open and the bot waits for it to close.
        if (now < nextTap_) return true;
        nextTap_ = now + 1.0f;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&close->transform())) {
            engine::EventSystem::Of().Click(rect->ScreenRect().center());
            return true;
        }
    }
    const BuildingVariationUI* menu = BuildingVariationUI::instance.get();
    if (!menu) return false;
    engine::Button* choice = nullptr;
    bool open = false;
    // The first card is the one taken, and the building panel goes before the premier panel if
    // both are active.
    if (menu->buildingPanel && menu->buildingPanel->activeInHierarchy()) {
        open = true;
        if (!menu->previews.empty()) choice = menu->previews.front().button.get();
    } else if (menu->premierPanel && menu->premierPanel->activeInHierarchy()) {
        open = true;
        if (!menu->premierPreviews.empty()) choice = menu->premierPreviews.front().getButton.get();
    }
    if (!open) return false;
    if (now < nextTap_) return true;
    // The menu closes a moment (1.5 s) after the choice: no second tap before then.
    nextTap_ = now + 3.0f;
    if (choice && choice->gameObject().activeInHierarchy() && choice->IsInteractable()) {
        if (auto* rect = dynamic_cast<engine::RectTransform*>(&choice->transform())) {
            engine::EventSystem::Of().Click(rect->ScreenRect().center());
            return true;
        }
    }
    // A menu without a card to tap does not hold the player up.
    return false;
}

// ---- choosing ----

void BotPlayer::Choose(float now) {
    // Noted before goal_ is cleared, since afterwards nothing tells that the last job was serving.
    if (goal_.job == Job::Serve) lastServeEnd_ = now;
    goal_ = Goal{};
    // The order is the priority: the first chooser that starts a goal ends the search. Goods in
    // hand come first because they decide what else the bot can pick up.
    if (ChooseDelivery(now)) return;
    if (ChooseBuild(now)) return;
    if (ChooseTask(now)) return;
    if (ChooseCollect(now, def_.collectAtCash)) return;
    // Serving brings the cash in; other chores come between stints.
    if (now - lastServeEnd_ > def_.serveStintSeconds * 0.5f && ChooseServe(now, true)) return;
    if (ChooseFetch(now)) return;
    if (ChooseTrash(now)) return;
    if (ChooseClean(now)) return;
    if (ChooseCollect(now, 1)) return;
    // The fallback has no waiting time and also accepts counters with no clients or with a full
    // next area, so the bot has somewhere to stand.
    ChooseServe(now, false);
}

bool BotPlayer::ChooseDelivery(float now) {
    const Interactions* carrier = world_.carrier();
    if (!carrier->isCarrying()) return false;
    const ItemType kind = carrier->GetCarryType();
    const engine::Vector3 at = world_.playerPosition();
    if (kind != ItemType::Trash) {
        ItemReceiver* receiver = Nearest(world_.receivers(), at, [&](const ItemReceiver& r) {
            return r.itemType == kind && ReceiverOpen(r) && !Dropped(r.gameObject().handle(), now);
        });
        if (receiver && Start(Job::Deliver, receiver->gameObject(), now)) return true;
        // Kept for a point of that kind that is full now.
        for (const auto& ref : world_.receivers()) {
            if (const ItemReceiver* r = ref.get(); r && r->itemType == kind && r->isActiveAndEnabled())
                return false;
        }
    }
    // Trash, and goods no point of the level takes, go into a trash point.
    Trash* bin = Nearest(world_.trashPoints(), at, [&](const Trash& t) {
        return t.isActiveAndEnabled() && !Dropped(t.gameObject().handle(), now);
    });
    return bin && Start(Job::ThrowAway, bin->gameObject(), now);
}

// Takes the cheapest zone that can be paid in full: with 100 cash and zones asking 120, 80 and 60,
// it is the one at 60. Done applies the same price test for as long as the job lasts.
bool BotPlayer::ChooseBuild(float now) {
    const int32_t cash = world_.balances().cash;
    BuildingZone* best = nullptr;
    for (const auto& ref : world_.zones()) {
        BuildingZone* zone = ref.get();
        if (!zone || !BotWorld::ZoneBuyable(*zone) || Dropped(zone->gameObject().handle(), now)) continue;
        const int32_t price = BotWorld::ZoneRemainingPrice(*zone);
        if (price > cash) continue;
        if (!best || price < BotWorld::ZoneRemainingPrice(*best)) best = zone;
    }
    return best && Start(Job::Build, best->gameObject(), now);
}

// Returning false does not refuse the task; it leaves the work to the chooser that handles that
// kind of station.
bool BotPlayer::ChooseTask(float now) {
    TaskScript* task = world_.currentTask();
    if (!task) return false;
    // A task that builds a zone is done by building it, when it can be paid.
    if (task->buildingZone) return false;
    if (Dropped(task->gameObject().handle(), now)) return false;
    // The marker stands on the station the task is about: do that station's job there instead of
    // walking in and out of it.
    const engine::Vector3 marker = task->transform().position();
    constexpr float kOnStation = 1.2f;
    for (const BotCounter& counter : world_.counters()) {
        const QueueController* queue = counter.queue.get();
        if (!queue || FlatDistance(marker, counter.workSpot) > kOnStation) continue;
        // A counter under the marker that cannot be used now ends the search, so the bot does not
        // fall through to walking in and out of the marker.
        if (!queue->isActiveAndEnabled() || !queue->purchased || Dropped(queue->gameObject().handle(), now))
            return false;
        if (!Start(Job::Serve, queue->gameObject(), now)) return false;
        // Has to follow Start, which fills in the general stand spot; serving needs the counter's
        // work spot.
        goal_.spot = counter.workSpot;
        return true;
    }
    for (const auto& ref : world_.receivers()) {
        // Goods are fetched for it (and handed over there) by the carrying jobs.
        if (const ItemReceiver* r = ref.get();
            r && FlatDistance(marker, r->transform().position()) <= kOnStation)
            return false;
    }
    for (const auto& ref : world_.zones()) {
        if (const BuildingZone* z = ref.get();
            z && FlatDistance(marker, z->transform().position()) <= kOnStation)
            return false;
    }
    // The number is stored because Done ends the job when the current task carries a different
    // one, even if the marker object is still there.
    return Start(Job::Task, task->gameObject(), now, 0, task->taskNumber);
}

bool BotPlayer::ChooseCollect(float now, int32_t atLeast) {
    CashStack* pile = Nearest(world_.cashPiles(), world_.playerPosition(), [&](const CashStack& c) {
        // The second test matters when atLeast is zero or less: Done ends a Collect on an empty
        // pile at once, so such a goal would be pointless.
        return c.isActiveAndEnabled() && c.cashAmount >= atLeast && c.cashAmount > 0 &&
               !Dropped(c.gameObject().handle(), now);
    });
    return pile && Start(Job::Collect, pile->gameObject(), now);
}

bool BotPlayer::ChooseFetch(float now) {
    const Interactions* carrier = world_.carrier();
    if (carrier->maxCarryCapacity <= 0) return false;
    // Goods in hand that some point still takes are handed over first; others are swapped at the
    // next giver.
    if (carrier->isCarrying()) {
        const ItemType kind = carrier->GetCarryType();
        for (const auto& ref : world_.receivers()) {
            if (const ItemReceiver* r = ref.get(); r && r->itemType == kind && ReceiverOpen(*r)) return false;
        }
    }
    const engine::Vector3 at = world_.playerPosition();
    ItemGiver* bestGiver = nullptr;
    int wanted = 0;
    float bestDistance = std::numeric_limits<float>::max();
    // Each low point is paired with the ready giver nearest to that point, and among those pairs
    // the giver closest to the player wins. A point with no ready giver is passed over.
    for (const auto& ref : world_.receivers()) {
        const ItemReceiver* receiver = ref.get();
        if (!receiver || !ReceiverLow(*receiver) || Dropped(receiver->gameObject().handle(), now)) continue;
        ItemGiver* giver =
            Nearest(world_.givers(), receiver->transform().position(), [&](const ItemGiver& g) {
                return g.itemType == receiver->itemType && GiverReady(g) &&
                       !Dropped(g.gameObject().handle(), now);
            });
        if (!giver) continue;
        const float d = FlatDistance(at, giver->transform().position());
        if (d < bestDistance) {
            bestDistance = d;
            bestGiver = giver;
            // Asks for no more than fits in the point or in the hands: a point at 3 of 10 with a
            // capacity of 4 gives 4, and one at 8 of 10 gives 2.
            wanted = std::min(receiver->maxAmount - receiver->curAmount, carrier->maxCarryCapacity);
        }
    }
    return bestGiver && Start(Job::Fetch, bestGiver->gameObject(), now, std::max(wanted, 1));
}

bool BotPlayer::ChooseTrash(float now) {
    const Interactions* carrier = world_.carrier();
    // Trash is picked up only with empty hands and when the level has a trash point to take it to.
    // ChooseDelivery then handles the second half of the trip.
    if (carrier->isCarrying() || world_.trashPoints().empty()) return false;
    ItemGiver* bin = Nearest(world_.givers(), world_.playerPosition(), [&](const ItemGiver& g) {
        return g.itemType == ItemType::Trash && GiverReady(g) && !Dropped(g.gameObject().handle(), now);
    });
    return bin && Start(Job::Fetch, bin->gameObject(), now, carrier->maxCarryCapacity);
}

bool BotPlayer::ChooseClean(float now) {
    CleaningZone* spot = Nearest(world_.dirtySpots(), world_.playerPosition(), [&](const CleaningZone& c) {
        return c.isActiveAndEnabled() && c.isDirty && !Dropped(c.gameObject().handle(), now);
    });
    return spot && Start(Job::Clean, spot->gameObject(), now);
}

bool BotPlayer::ChooseServe(float now, bool busyOnly) {
    const BotCounter* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const engine::Vector3 at = world_.playerPosition();
    for (const BotCounter& counter : world_.counters()) {
        const QueueController* queue = counter.queue.get();
        // Counters with managerAI set are left out, in step with Done, which ends a Serve job on
        // one immediately.
        if (!queue || !queue->isActiveAndEnabled() || !queue->purchased || queue->managerAI) continue;
        if (busyOnly && queue->clientsQueue.empty()) continue;
        if (Dropped(queue->gameObject().handle(), now)) continue;
        // A person serves where the line can move on: a desk whose next area is full waits.
        const bool canServe = queue->nextAreaIsReady && !queue->clientsQueue.empty();
        if (busyOnly && !queue->nextAreaIsReady) continue;
        // The penalty ranks rather than excludes: a counter with clients and room ahead 30 metres
        // away scores 30, while an idle one 5 metres away scores 1005 and loses.
        const float d = FlatDistance(at, counter.workSpot) + (canServe ? 0.0f : kBlockedPenalty);
        if (d < bestDistance) {
            bestDistance = d;
            best = &counter;
        }
    }
    if (!best || !Start(Job::Serve, best->queue->gameObject(), now)) return false;
    goal_.spot = best->workSpot;
    return true;
}

// Tells Done whether leaving a counter is worthwhile; it starts nothing. Any cash on a pile counts
// here, even less than the collectAtCash that Choose asks for in its first pass.
bool BotPlayer::OtherWorkWaits(float now) const {
    const Interactions* carrier = world_.carrier();
    if (carrier && carrier->isCarrying()) return true;
    const int32_t cash = world_.balances().cash;
    for (const auto& ref : world_.zones()) {
        const BuildingZone* zone = ref.get();
        if (zone && BotWorld::ZoneBuyable(*zone) && BotWorld::ZoneRemainingPrice(*zone) <= cash) return true;
    }
    if (world_.currentTask() && !Dropped(world_.currentTask()->gameObject().handle(), now)) return true;
    for (const auto& ref : world_.cashPiles()) {
        if (const CashStack* pile = ref.get(); pile && pile->cashAmount > 0) return true;
    }
    for (const auto& ref : world_.receivers()) {
        if (const ItemReceiver* r = ref.get(); r && ReceiverLow(*r)) return true;
    }
    return !world_.dirtySpots().empty();
}

// ---- doing ----

bool BotPlayer::Done(float now) const {
    // True means the goal should be let go, not that it succeeded. The station is resolved anew on
    // every call, as it may have been destroyed or switched off on the way.
    engine::GameObject* station = ObjectOf(goal_.station);
    if (!Usable(station)) return true;
    const Interactions* carrier = world_.carrier();
    switch (goal_.job) {
    case Job::None:
        return true;
    case Job::Deliver: {
        const ItemReceiver* r = station->GetComponent<ItemReceiver>();
        // A point that fills up ends the delivery with goods still in hand; Choose then looks for
        // another point of that kind.
        return !carrier->isCarrying() || !r || !ReceiverOpen(*r) || r->itemType != carrier->GetCarryType();
    }
    case Job::Fetch: {
        const ItemGiver* g = station->GetComponent<ItemGiver>();
        // A giver that has run out ends the job below the wanted amount, and whatever was picked
        // up is delivered next.
        if (!g || !GiverReady(*g)) return true;
        // Goods of another kind are dropped by the giver after a moment; wait for it.
        if (carrier->isCarrying() && carrier->GetCarryType() != g->itemType) return false;
        const int carried = static_cast<int>(carrier->carryStack.size());
        return !carrier->CanTake() || carried >= goal_.wanted;
    }
    case Job::ThrowAway:
        return !carrier->isCarrying();
    case Job::Build: {
        const BuildingZone* zone = station->GetComponent<BuildingZone>();
        if (!zone || !BotWorld::ZoneBuyable(*zone)) return true;
        // Never stand on a pad with less than it asks: running dry there opens the finish offer.
        return world_.balances().cash < BotWorld::ZoneRemainingPrice(*zone);
    }
    case Job::Task: {
        const TaskScript* task = world_.currentTask();
        return !task || task->taskNumber != goal_.taskNumber;
    }
    case Job::Collect: {
        const CashStack* pile = station->GetComponent<CashStack>();
        return !pile || pile->cashAmount <= 0;
    }
    case Job::Clean: {
        const CleaningZone* spot = station->GetComponent<CleaningZone>();
        return !spot || !spot->isDirty;
    }
    case Job::Serve: {
        const QueueController* queue = station->GetComponent<QueueController>();
        if (!queue || !queue->purchased || queue->managerAI) return true;
        // Walking time is not serving time: the limits below all count from arrival.
        if (goal_.arrivedAt < 0.0f) return false;
        if (!queue->nextAreaIsReady && now - goal_.arrivedAt > kBlockedLeaveSeconds) return true;
        const bool others = OtherWorkWaits(now);
        // Without other work neither this limit nor the next applies, so the bot stays at a
        // counter whose line can move on.
        if (others && now - goal_.arrivedAt > def_.serveStintSeconds) return true;
        // Ends the stint early when the line has stayed empty for longer than idleQueueSeconds; a
        // single client arriving restarts that count in Act.
        return others && queueEmptySince_ >= 0.0f && now - queueEmptySince_ > def_.idleQueueSeconds;
    }
    }
    return true;
}

engine::Vector3 BotPlayer::StepOutSpot() const {
    // Back the way it came, out of the pad's volume, onto the walkable mesh.
    engine::Vector3 away = lastPosition_ - goal_.spot;
    away.y = 0.0f;
    // Less than half a metre between start and spot (0.25 is the square of 0.5) gives no
    // dependable direction, and normalising a zero vector would give none at all, so a fixed one
    // is used.
    if (away.sqrMagnitude() < 0.25f) away = engine::Vector3(0.0f, 0.0f, -1.0f);
    // For a spot at (10, 0, 10) and a start at (10, 0, 4), the direction is (0, 0, -1) and the
    // point is (10, 0, 7.5).
    const engine::Vector3 want = goal_.spot + away.normalized() * 2.5f;
    const PlayerController* player = world_.player();
    engine::NavMeshHit hit;
    if (player && engine::NavMesh::SamplePosition(want, hit, 1.5f, player->walkableMask)) return hit.position;
    return want;
}

void BotPlayer::Act(float now) {
    PlayerController& player = *world_.player();
    // Locked by a cut-scene or a screen: wait with the hand off the stick, the job kept.
    if (!player.canMove) {
        steering_.Stop();
        steering_.Reset();
        // Moves the start along with the clock, so that locked time does not use up goalSeconds.
        goal_.startedAt += engine::Time::deltaTime;
        return;
    }
    // Serving is exempt because it may rightly last longer; Done sets its limits.
    if (now - goal_.startedAt > def_.goalSeconds && goal_.job != Job::Serve) {
        Drop(now);
        steering_.Stop();
        return;
    }
    if (steppingOut_) {
        // Getting stuck on the way out also ends the step, since any distance gained may do. The
        // walk back in begins on the next tick.
        if (steering_.WalkTo(player, stepOutSpot_, now) || steering_.stuck()) {
            steppingOut_ = false;
            steering_.Reset();
        }
        return;
    }
    const bool there = steering_.WalkTo(player, goal_.spot, now);
    if (steering_.stuck()) {
        steering_.Reset();
        // Two failures only restart the walk to the same spot; the third drops the station. The
        // count belongs to the goal, so it starts afresh with the next one.
        if (++goal_.stucks >= 3) {
            Drop(now);
            steering_.Stop();
        }
        return;
    }
    if (!there) return;
    // Set on the first tick of arrival only, because Done and the pad check below measure waiting
    // time from it.
    if (goal_.arrivedAt < 0.0f) goal_.arrivedAt = now;

    if (goal_.job == Job::Serve) {
        const QueueController* queue = ObjectOf(goal_.station)->GetComponent<QueueController>();
        if (queue && queue->clientsQueue.empty()) {
            if (queueEmptySince_ < 0.0f) queueEmptySince_ = now;
        } else {
            // Any waiting client breaks the empty stretch, so idle time is never added up across
            // several short gaps.
            queueEmptySince_ = -1.0f;
        }
    }
    // Pads that act on entry (cash piles, task pads) want walking in again when standing did not do it.
    const bool entryPad = goal_.job == Job::Collect || goal_.job == Job::Task;
    if (entryPad && now - goal_.arrivedAt > 1.0f) {
        // The first three waits of over a second each lead to stepping out and walking in again;
        // the fourth drops the station.
        if (++goal_.entries > 3) {
            Drop(now);
            return;
        }
        stepOutSpot_ = StepOutSpot();
        steppingOut_ = true;
        // Marks the player as not arrived, so the next entry gets a full second of its own before
        // it is judged.
        goal_.arrivedAt = -1.0f;
        steering_.Reset();
    }
}

} // namespace bot
