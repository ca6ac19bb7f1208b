/*
 * Lets a carrier, the player or a staff character, take goods from stations, stack them, and hand
 * them over or bin them. Trigger contacts bind the station in reach; Update then runs a timer per
 * action while the carrier stands still, and each expiry moves one item. Objects come from the
 * shared pool and go back to it, identified by their names. A stack holds one kind, remembered in
 * currentCarryType until the stack is empty. For the player, counts gathered during a visit are
 * reported and zeroed when the station is left.
 */
#include "game/player/Interactions.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/CharacterReferences.h"
#include "game/player/CleaningZone.h"
#include "game/player/InteractablesPoolManager.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/player/Trash.h"
#include "game/state/AnalyticController.h"
#include "game/state/SoundManager.h"
#include "game/ui/CinemaSketch.h"
#include "game/ui/GUIManager.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/venue/GlassesKeeperAI.h"
#include "game/venue/PostermanAI.h"
#include "game/venue/StaffAI.h"
#include "platform/core/Debug.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/physics/Collider.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"

#include <string>

using engine::GameObject;
using engine::Vector3;

namespace {

// One row of the lookup from object name to kind. Names need not equal the enumerator: "Photo"
// stands for Photos. Kinds without a row, such as Smoothie, cannot be identified by name.
struct NamedKind {
    std::string_view name;
    ItemType kind;
};

// Carried objects bear the exact name of their template.
constexpr NamedKind kItemNames[] = {
    {"Reel", ItemType::FilmReel},
    {"Poster", ItemType::Poster},
    {"Glasses", ItemType::Glasses},
    {"Photo", ItemType::Photos},
    {"Champagne", ItemType::Champagne},
    {"Coffee", ItemType::Coffee},
    {"Popcorn", ItemType::Popcorn},
    {"Towel", ItemType::Towel},
    {"Coconut", ItemType::CoconutCoctail},
    {"TrashPiece", ItemType::Trash},
    {"CoffeePack", ItemType::CoffeePack},
    {"FruitPack", ItemType::FruitPack},
    {"BeerBarrel", ItemType::BeerBarrel},
    {"AmmoBox", ItemType::AmmoBox},
    {"Vinyl", ItemType::Vinyl},
    {"ChocoBox", ItemType::ChocoBox},
    {"Cartridge", ItemType::Cartridge},
};

// Accepts null, so callers can put it first in a condition and use the station after it. An
// inactive parent also makes the station count as inactive.
bool ActiveInScene(const engine::Component* station) {
    return station && station->gameObject().activeInHierarchy();
}

} // namespace

// The match is exact and case-sensitive: "Reel" is found, "reel" is not. Callers test `known`
// rather than the returned kind, as a failed lookup gives none.
ItemType Interactions::GetTypeFromPrefabName(std::string_view name, bool* known) {
    for (const NamedKind& entry : kItemNames) {
        if (entry.name == name) {
            if (known) *known = true;
            return entry.kind;
        }
    }
    engine::Debug::LogError("Unknown prefab name: " + std::string(name));
    if (known) *known = false;
    return ItemType::none;
}

// AddItemToStack passes the current step as the fallback, so a kind without its own step keeps the
// spacing already in use.
float Interactions::StepOfKind(ItemType kind, float fallback) const {
    switch (kind) {
    case ItemType::FilmReel:
        return stackYOffsetReels;
    case ItemType::Poster:
        return stackYOffsetPosters;
    case ItemType::Glasses:
        return stackYOffsetGlasses;
    case ItemType::Photos:
        return stackYOffsetPhotos;
    case ItemType::Champagne:
        return stackYOffsetChampagne;
    case ItemType::Coffee:
        return stackYOffsetCoffee;
    case ItemType::Popcorn:
        return stackYOffsetPopcorn;
    case ItemType::Towel:
        return stackYOffsetTowel;
    case ItemType::CoconutCoctail:
        return stackYOffsetCoconut;
    case ItemType::Trash:
        return stackYOffsetTrash;
    case ItemType::CoffeePack:
        return stackYOffsetCoffeePack;
    case ItemType::FruitPack:
        return stackYOffsetFruitPack;
    case ItemType::BeerBarrel:
        return stackYOffsetBeerBarrel;
    case ItemType::AmmoBox:
        return stackYOffsetAmmoBox;
    case ItemType::Vinyl:
        return stackYOffsetVynil;
    case ItemType::ChocoBox:
        return stackYOffsetChocoBox;
    case ItemType::Cartridge:
        return stackYOffsetCartridge;
    default:
        return fallback;
    }
}

// ---- lifecycle ----

void Interactions::Awake() {
    // Picks the node that FaceStation and LookAtZone turn. The animator's node wins, then a child
    // "Male", then "Female"; with none of them body is not assigned here, and both methods do
    // nothing while it is empty.
    if (animator) {
        body = engine::Ref<engine::Transform>(&animator->transform());
    } else if (engine::Transform* male = transform().Find("Male")) {
        body = engine::Ref<engine::Transform>(male);
    } else if (engine::Transform* female = transform().Find("Female")) {
        body = engine::Ref<engine::Transform>(female);
    }
    // One controller at most is bound, and isMoving asks the same ones in the same order. A new
    // kind of carrier needs a branch in both.
    if (isPlayer) {
        if (PlayerController* own = GetComponent<PlayerController>())
            playerController = engine::Ref<PlayerController>(own);
    } else if (StaffAI* reels = GetComponent<StaffAI>()) {
        staffController = engine::Ref<StaffAI>(reels);
    } else if (GlassesKeeperAI* glasses = GetComponent<GlassesKeeperAI>()) {
        glassKeeperController = engine::Ref<GlassesKeeperAI>(glasses);
    } else if (PostermanAI* posters = GetComponent<PostermanAI>()) {
        postermanController = engine::Ref<PostermanAI>(posters);
    }
}

void Interactions::Start() {
    gUIManager = GUIManager::instance;
    soundManager = SoundManager::instance;
    if (isPlayer) charRefs = CharacterReferences::instance;
    // ScheduleClear passes this delay on to the coroutine.
    cachedWaitForSeconds = kClearDelay;
}

bool Interactions::isMoving() const {
    if (isPlayer) {
        const PlayerController* player = playerController.get();
        return player && player->isMoving();
    }
    if (const StaffAI* reels = staffController.get()) return reels->IsMoving();
    if (const GlassesKeeperAI* glasses = glassKeeperController.get()) return glasses->IsMoving();
    if (const PostermanAI* posters = postermanController.get()) return posters->IsMoving();
    // Without a controller the carrier counts as standing, so its timers run.
    return false;
}

// ---- standing still ----

void Interactions::Update() {
    if (isMoving()) return; // the timers keep their values until the carrier stops
    const float dt = engine::Time::deltaTime;
    // The flag stops the transfers only; facing a station and forgetting inactive ones go on.
    if (CanPickDrop) {
        UpdateTaking(dt);
        UpdateHandingOver(dt);
        if (isPlayer) UpdateThrowingAway(dt);
    }
    if (isPlayer) FaceStation();
    ForgetInactiveStations();
}

bool Interactions::Tick(float& timer, float delay, bool condition, float dt) {
    if (!condition) {
        timer = 0.0f;
        return false;
    }
    timer += dt;
    if (timer <= delay) return false;
    // Plays before the caller acts, so it is heard even if the transfer is then refused.
    PlayActionFeedback();
    timer = 0.0f;
    return true;
}

void Interactions::PlayActionFeedback() {
    if (!isPlayer) return;
    if (SoundManager* sounds = soundManager.get()) sounds->RandomizePlayerSfx(sounds->dropItem);
    if (GUIManager* gui = gUIManager.get()) gui->CheckHaptic();
}

void Interactions::UpdateTaking(float dt) {
    ItemGiver* giver = itemGiver.get();
    const bool ready = ActiveInScene(giver) && CanTake() && giver->IsItemReady();
    // Tick returns true only when ready was true, which guarantees a non-null giver below.
    if (!Tick(pickTimer, pickDelay, ready, dt)) return;
    const GameObject* itemTemplate = giver->GetItem(gameObject());
    AddItemToStack(itemTemplate, giver->itemType);
}

void Interactions::UpdateHandingOver(float dt) {
    ItemReceiver* receiver = itemReceiver.get();
    // The kind is not compared here; TakeItemFromStack does that and also asks the receiver.
    const bool ready =
        ActiveInScene(receiver) && isCarrying() && receiver->CanReceive() && receiver->ReceiveAllowed;
    if (Tick(dropTimer, dropDelay, ready, dt)) TakeItemFromStack();
}

void Interactions::UpdateThrowingAway(float dt) {
    const bool ready = trash && isCarrying();
    // The binning pace is derived from dropDelay, so tuning the hand-over delay changes it too.
    if (Tick(clearTimer, dropDelay * kThrowAwayFactor, ready, dt)) ClearLastItem();
}

void Interactions::FaceStation() {
    const PlayerController* player = playerController.get();
    if (!player || player->curMoveSpeed() > kStandStillSpeed || !body) return;
    engine::Transform* target = nullptr;
    // The order sets the priority: giver, receiver, bin, cleaning zone. A bound station without a
    // LookAtTarget is passed over and the next one is tried.
    if (ItemGiver* giver = itemGiver.get(); giver && giver->LookAtTarget) {
        target = giver->LookAtTarget.get();
    } else if (ItemReceiver* receiver = itemReceiver.get(); receiver && receiver->LookAtTarget) {
        target = receiver->LookAtTarget.get();
    } else if (Trash* bin = trash.get(); bin && bin->LookAtTarget) {
        target = bin->LookAtTarget.get();
    } else if (CleaningZone* zone = cleaningZone.get(); zone && zone->LookAtTarget) {
        target = zone->LookAtTarget.get();
    }
    if (!target) return;
    lookTarget = engine::Ref<engine::Transform>(target);
    const Vector3 point = target->position();
    // The body's own height is used so that it turns without tilting: with the body at height 0
    // and a target at (2, 3, 5) it looks at (2, 0, 5).
    lookPos = Vector3(point.x, body->position().y, point.z);
    // A station right under the body gives no direction: keep the heading.
    if ((lookPos - body->position()).sqrMagnitude() > 1e-10f) body->LookAt(lookPos);
}

void Interactions::ForgetInactiveStations() {
    if (itemGiver && !ActiveInScene(itemGiver.get())) itemGiver.Reset();
    if (itemReceiver && !ActiveInScene(itemReceiver.get())) {
        // Must precede the reset, because placed items are reported only while itemReceiver is
        // still bound.
        ResetCounters();
        itemReceiver.Reset();
    }
    if (cleaningZone && !ActiveInScene(cleaningZone.get())) cleaningZone.Reset();
}

// ---- stack ----

void Interactions::AddItemToStack(const GameObject* itemTemplate, ItemType kind) {
    if (static_cast<int>(carryStack.size()) >= maxCarryCapacity) return;
    if (!itemTemplate) {
        engine::Debug::LogError("Interactions: a giver of " + std::to_string(static_cast<int>(kind)) +
                                " has no item template; nothing is carried");
        return;
    }
    // Identify first, so that a badly named template leaves the carrier as it was.
    bool known = false;
    const ItemType pooledKind = GetTypeFromPrefabName(itemTemplate->name(), &known);
    if (!known) return;
    // Runs for the first item of a stack only, so the spacing stays fixed and OnCarry(true) is
    // raised once until the hands are empty again.
    if (curState == State::emptyHands) {
        curState = State::carryItem;
        stackYOffset = StepOfKind(kind, stackYOffset);
        OnCarry.Invoke(true);
    }
    engine::Transform* anchor = stackPos ? stackPos.get() : &transform();
    GameObject* item = nullptr;
    if (InteractablesPoolManager* pools = InteractablesPoolManager::Instance.get())
        item = pools->GetObjectFromPool(pooledKind);
    // Covers both a missing pool manager and a pool that had nothing to give.
    if (!item)
        item = engine::Instantiate(*itemTemplate, anchor->position(), engine::Quaternion::identity, anchor);
    if (!item) return;
    PlaceOnStack(*item);
    carryStack.emplace_back(item);
    if (isPlayer) tookAmount += 1;
    OnCarryStackChange.Invoke(static_cast<int>(carryStack.size()));
    // The giver's kind is kept, not the one read from the template name, because receivers and
    // givers are matched against it. It is set after the event, so listeners to the first item
    // still read the previous value.
    currentCarryType = kind;
}

void Interactions::PlaceOnStack(GameObject& item) {
    engine::Transform* anchor = stackPos ? stackPos.get() : &transform();
    randomXZ = engine::Random::Range(-stackXZOffset, stackXZOffset);
    // Runs before the item joins carryStack, so the size counts the items already carried. With a
    // step of 0.2 and three carried, the new one sits at 0.4; the first of a stack sits one step
    // below the anchor.
    yOffset = stackYOffset * (static_cast<float>(carryStack.size()) - 1.0f);
    randomAngle = engine::Random::Range(kStackYawMin, kStackYawMax);
    engine::Transform& t = item.transform();
    // Parent first: the position and rotation set next are relative to the anchor.
    t.SetParent(anchor, false);
    // One random value serves both axes, so items scatter along a diagonal, not over a square.
    t.SetLocalPosition(Vector3(randomXZ, yOffset, randomXZ));
    t.SetLocalRotation(engine::Quaternion::Euler(0.0f, randomAngle, 0.0f));
}

void Interactions::ReturnToPool(GameObject* item) {
    if (!item) return;
    bool known = false;
    // The kind is worked out from the object's name, so renaming a carried object makes it unknown
    // and gets it destroyed instead of reused.
    const ItemType kind = GetTypeFromPrefabName(item->name(), &known);
    InteractablesPoolManager* pools = InteractablesPoolManager::Instance.get();
    if (!known || !pools) {
        // Nothing can hand such an object out again.
        engine::Object::Destroy(item);
        return;
    }
    pools->ReturnObjectToPool(kind, item);
}

void Interactions::TakeItemFromStack() {
    ItemReceiver* receiver = itemReceiver.get();
    if (!receiver || currentCarryType != receiver->itemType || carryStack.empty()) return;
    // The receiver has the last word; a refusal leaves the stack, the counters and the events
    // untouched.
    if (!receiver->TryReceive(gameObject())) return;
    // The last item added leaves first. The pointer is copied out because pop_back removes the
    // entry that holds it.
    GameObject* top = carryStack.back().get();
    carryStack.pop_back();
    OnCarryStackChange.Invoke(static_cast<int>(carryStack.size()));
    ReturnToPool(top);
    if (isPlayer) {
        if (DailyEventTracker* tracker = DailyEventTracker::instance.get())
            tracker->IncrementItemPicked(receiver->itemType);
        placedAmount += 1;
    }
    CheckEmptyHands();
}

void Interactions::ClearLastItem() {
    if (!isCarrying() || carryStack.empty()) return;
    GameObject* top = carryStack.back().get();
    if (Trash* bin = trash.get()) {
        if (isPlayer) {
            // Remembered now because CheckEmptyHands sets currentCarryType to none after the last
            // item, while the report made on leaving the bin still needs the kind.
            currentItemType = currentCarryType;
            removedAmount += 1;
        }
        // The bin gets the object before ReturnToPool deactivates or destroys it.
        bin->ThrowAway(top);
    }
    carryStack.pop_back();
    OnCarryStackChange.Invoke(static_cast<int>(carryStack.size()));
    ReturnToPool(top);
    CheckEmptyHands();
}

void Interactions::ClearAllItems() {
    std::vector<engine::Ref<GameObject>> items;
    // Swapping empties the stack before the first object is returned. OnCarryStackChange is not
    // raised on this path; listeners get only OnCarry(false), even if nothing was carried.
    items.swap(carryStack);
    for (const auto& item : items)
        ReturnToPool(item.get());
    CheckEmptyHands();
}

void Interactions::CheckEmptyHands() {
    if (!carryStack.empty()) return;
    // Raised before the two fields are cleared, so listeners can still read which kind was
    // carried.
    OnCarry.Invoke(false);
    currentCarryType = ItemType::none;
    curState = State::emptyHands;
}

// ---- stations ----

const Interactions::StationParts& Interactions::PartsOf(GameObject& station) {
    for (const StationParts& parts : stationParts_) {
        if (parts.object == station.handle()) return parts;
    }
    StationParts& parts = stationParts_[nextPartsSlot_];
    nextPartsSlot_ = (nextPartsSlot_ + 1) % stationParts_.size();
    parts.object = station.handle();
    parts.giver = engine::Ref<ItemGiver>(station.GetComponent<ItemGiver>());
    parts.receiver = engine::Ref<ItemReceiver>(station.GetComponent<ItemReceiver>());
    parts.trash = engine::Ref<Trash>(station.GetComponent<Trash>());
    parts.zone = engine::Ref<CleaningZone>(station.GetComponent<CleaningZone>());
    return parts;
}

void Interactions::ForgetParts(const GameObject& station) {
    for (StationParts& parts : stationParts_) {
        // The turn index is left alone, so the freed slot is refilled when its turn comes.
        if (parts.object == station.handle()) parts = StationParts{};
    }
}

void Interactions::OnTriggerStay(engine::Collider& other) {
    const StationParts& parts = PartsOf(other.gameObject());
    // A bound giver is kept until it is released, so its part is ignored here and the object's
    // other roles get their chance.
    ItemGiver* giver = itemGiver ? nullptr : parts.giver.get();
    if (giver) {
        if (isPlayer) {
            // Standing at a giver of a kind other than currentCarryType starts a delayed clearing
            // of the stack, and moving cancels it. The stored handle keeps repeated contacts from
            // starting a second wait; a trash giver with nothing left starts none.
            if (giver->itemType != currentCarryType) {
                if (isMoving()) {
                    CancelClear();
                } else if (!clearItemsCoroutine &&
                           !(giver->itemType == ItemType::Trash && giver->curAmount == 0)) {
                    ScheduleClear();
                }
            }
            currentItemType = giver->itemType;
        }
        if (isCarrying() && currentCarryType != giver->itemType) return; // not served here
        itemGiver = engine::Ref<ItemGiver>(giver);
        giver->projectileTarget = stackPos;
        return;
    }
    // Receivers are considered only with goods in hand, so an empty-handed carrier passes on to
    // the bin and zone checks.
    ItemReceiver* receiver = (!itemReceiver && isCarrying()) ? parts.receiver.get() : nullptr;
    if (receiver) {
        // Noted even when the kinds differ and the receiver is not bound.
        if (isPlayer) currentItemType = receiver->itemType;
        if (receiver->itemType == currentCarryType) {
            itemReceiver = engine::Ref<ItemReceiver>(receiver);
            receiver->giverTransform = stackPos;
        }
        return;
    }
    if (!trash) {
        if (Trash* bin = parts.trash.get()) {
            trash = engine::Ref<Trash>(bin);
            // One role is bound per contact: an object that is both bin and cleaning zone becomes
            // the bin first and the zone on a later step.
            return;
        }
    }
    if (!cleaningZone) {
        if (CleaningZone* zone = parts.zone.get()) cleaningZone = engine::Ref<CleaningZone>(zone);
    }
}

void Interactions::OnTriggerExit(engine::Collider& other) {
    GameObject& station = other.gameObject();
    // A fresh look at the next contact, should the object have changed meanwhile.
    ForgetParts(station);
    if (station.GetComponent<ItemGiver>()) {
        // The report has to come before the release, as ResetCounters reads the bound station.
        if (itemGiver) ResetCounters();
        itemGiver.Reset();
    } else if (station.GetComponent<ItemReceiver>()) {
        if (itemReceiver) ResetCounters();
        itemReceiver.Reset();
    } else if (station.GetComponent<Trash>()) {
        if (trash) ResetCounters();
        trash.Reset();
    } else if (station.GetComponent<CleaningZone>()) {
        cleaningZone.Reset();
    }
}

void Interactions::ScheduleClear() {
    // The handle doubles as the sign that a clearing is pending; OnTriggerStay tests it.
    clearItemsCoroutine = StartCoroutine(ClearItemsAfterDelay(cachedWaitForSeconds));
}

void Interactions::CancelClear() {
    if (!clearItemsCoroutine) return;
    StopCoroutine(clearItemsCoroutine);
    // Emptied so that a later contact can schedule again.
    clearItemsCoroutine = {};
}

engine::Sequence Interactions::ClearItemsAfterDelay(float seconds) {
    co_await engine::Seconds(seconds);
    // Movement is checked only when the wait ends; either way the handle is emptied, which allows
    // the next schedule.
    if (!isMoving()) ClearAllItems();
    clearItemsCoroutine = {};
}

// ---- visits and analytics ----

void Interactions::ResetCounters() {
    // Ends a visit. Each count is reported only if it is above zero and its station is still
    // bound: three items taken at a bound giver give one ad attempt and one report of 3. The
    // counts are then zeroed, reported or not, so nothing carries over to the next station.
    if (!isPlayer) return;
    if (currentItemType != ItemType::none) {
        if (tookAmount > 0 && itemGiver) {
            InterstitialAdvManager::TryShow(InterstitialType::ItemPick);
            SendAnalyticItemGiver();
        }
        if (placedAmount > 0 && itemReceiver) {
            InterstitialAdvManager::TryShow(InterstitialType::ItemDrop);
            SendAnalyticItemReceiver();
        }
        if (removedAmount > 0 && trash) {
            InterstitialAdvManager::TryShow(InterstitialType::ItemPick);
            SendAnalyticTrash();
        }
    }
    tookAmount = 0;
    placedAmount = 0;
    removedAmount = 0;
    currentItemType = ItemType::none;
}

// The three senders read the live counters and the bound station, so they must run before either
// is cleared.
void Interactions::SendAnalyticItemGiver() {
    if (ItemGiver* giver = itemGiver.get()) {
        AnalyticController::ItemsGiver(tookAmount, maxCarryCapacity, currentItemType,
                                       giver->transactionSource);
    }
}

void Interactions::SendAnalyticItemReceiver() {
    if (ItemReceiver* receiver = itemReceiver.get()) {
        AnalyticController::ItemsReceiver(placedAmount, maxCarryCapacity, receiver->maxAmount,
                                          currentItemType, receiver->transactionSource,
                                          receiver->IsStaffActive());
    }
}

// The kind comes from currentItemType, since currentCarryType is already none once the last item
// has been binned.
void Interactions::SendAnalyticTrash() {
    if (Trash* bin = trash.get())
        AnalyticController::ItemsBinned(removedAmount, currentItemType, bin->transactionSource);
}

// ---- facing a pad ----

void Interactions::LookAtZone(engine::Transform* zone) {
    // Does for a zone named by the caller what FaceStation does for bound stations, under the same
    // standing-still limit.
    if (!isPlayer || !zone || !body) return;
    PlayerController* player = playerController.get();
    if (!player || player->curMoveSpeed() > kStandStillSpeed) return;
    lookTarget = engine::Ref<engine::Transform>(zone);
    const Vector3 target = zone->position();
    lookPos = Vector3(target.x, body->position().y, target.z);
    // A zone right under the body gives no direction: keep the heading.
    if ((lookPos - body->position()).sqrMagnitude() > 1e-10f) body->LookAt(lookPos);
    // Runs even when the heading was kept.
    player->RotateGoProCamera();
}

// Joining here and leaving in OnDisable must stay paired, so that only enabled carriers remain
// registered.
void Interactions::OnEnable() {
    CinemaSketch::Join(*this);
}

void Interactions::OnDisable() {
    CinemaSketch::Leave(*this);
}
