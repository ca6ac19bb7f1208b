#pragma once
// The carry component of a carrier (the player or a staff member). Standing still inside an item
// giver it takes one item per pickDelay onto a visible stack (up to maxCarryCapacity); inside a
// receiver of the same kind it hands them over one per dropDelay; the player also throws items
// away at a trash point, one per half dropDelay. A carrier holds one kind at a time. The carried
// objects come from InteractablesPoolManager and go back to it.
//
// Every timer grows only while its condition holds and the carrier stands still; walking pauses
// it, a false condition resets it. Stations are remembered on trigger contact and forgotten when
// their volume leaves or their object goes inactive (a deactivated volume sends no exit).
//
// Only the player's carrier plays sounds and haptics, counts its visits for analytics, discards
// goods of another kind at a giver (after 0.3 s standing still) and faces the station.

#include "game/player/ItemType.h"
#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"
#include "platform/present/Animator.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

class CharacterReferences;
class CleaningZone;
class GlassesKeeperAI;
class GUIManager;
class ItemGiver;
class ItemReceiver;
class PlayerController;
class PostermanAI;
class SoundManager;
class StaffAI;
class Trash;

class Interactions : public engine::Behaviour {
public:
    enum class State : int32_t { emptyHands = 0, carryItem = 1 };

    // Seconds a player must stand still at a giver of another kind before the stack is discarded.
    static constexpr float kClearDelay = 0.3f;
    static constexpr float kThrowAwayFactor = 0.5f; // trash waits this share of the goods' drop delay
    static constexpr float kStandStillSpeed = 0.1f; // at or below this the player counts as standing
    static constexpr float kStackYawMin = 90.0f;    // a stacked item's random turn, in degrees
    static constexpr float kStackYawMax = 105.0f;

    // ---- level data ----
    bool isPlayer = false;
    bool CanClean = false;   // not read
    bool CanPickDrop = true; // taking, handing over and throwing away work only when set
    State curState = State::emptyHands;
    engine::Ref<engine::Transform> body;     // the node turned to face a station
    engine::Ref<engine::Transform> stackPos; // anchor of the stack; flights from givers land here
    engine::Ref<engine::Animator> animator;  // its node becomes `body`
    int32_t maxCarryCapacity = 3;            // written by the player's stats and staff purchases
    float stackXZOffset = 0.05f;             // half-width of a stacked item's horizontal jitter
    float pickDelay = 0.5f;                  // standing seconds per item taken
    float dropDelay = 0.5f;                  // per item handed over; half of it per item thrown away
    float stackYOffset = 0.1f;               // the current vertical step between stacked items
    float stackYOffsetGlasses = 0.6f;
    float stackYOffsetReels = 0.12f;
    float stackYOffsetPosters = 0.07f;
    float stackYOffsetPhotos = 0.07f;
    float stackYOffsetChampagne = 0.6f;
    float stackYOffsetCoffee = 0.35f;
    float stackYOffsetPopcorn = 0.5f;
    float stackYOffsetTowel = 0.2f;
    float stackYOffsetCoconut = 0.3f;
    float stackYOffsetTrash = 0.3f;
    float stackYOffsetCoffeePack = 0.3f;
    float stackYOffsetFruitPack = 0.3f;
    float stackYOffsetBeerBarrel = 0.6f;
    float stackYOffsetAmmoBox = 0.45f;
    float stackYOffsetVynil = 0.1f;
    float stackYOffsetChocoBox = 0.3f;
    float stackYOffsetCartridge = 0.2f;

    // ---- state ----
    ItemType currentCarryType = ItemType::none;
    float pickTimer = 0.0f;
    float dropTimer = 0.0f;
    float clearTimer = 0.0f;
    std::vector<engine::Ref<engine::GameObject>> carryStack; // bottom first
    engine::Ref<ItemGiver> itemGiver;
    engine::Ref<ItemReceiver> itemReceiver;
    engine::Ref<Trash> trash;
    engine::Ref<CleaningZone> cleaningZone;
    engine::Ref<PlayerController> playerController; // the player's carrier only
    engine::Ref<engine::Transform> lookTarget;      // the node faced this frame

    // true when a stack starts, false when it empties.
    engine::Event<bool> OnCarry;
    // Declared for the cleaning staff; never raised.
    engine::Event<bool> OnCleaning;
    // The new number of carried items.
    engine::Event<int> OnCarryStackChange;

    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> gUIManager;
    engine::Ref<StaffAI> staffController;
    engine::Ref<GlassesKeeperAI> glassKeeperController;
    engine::Ref<PostermanAI> postermanController;
    engine::Vector3 lookPos; // the point faced
    float randomXZ = 0.0f;   // the last stack placement
    float yOffset = 0.0f;
    float randomAngle = 0.0f;
    engine::Ref<CharacterReferences> charRefs;
    engine::SequenceId clearItemsCoroutine; // the pending clear of another kind's goods
    float cachedWaitForSeconds = kClearDelay;
    // The current visit's numbers (player only), reported when it ends.
    int32_t tookAmount = 0;
    int32_t placedAmount = 0;
    int32_t removedAmount = 0;
    ItemType currentItemType = ItemType::none;

    // ---- queries ----
    bool isCarrying() const { return curState == State::carryItem; }
    ItemType GetCarryType() const { return currentCarryType; }
    // Number of carried items - 1 (-1 when empty-handed).
    int currentStack() const { return static_cast<int>(carryStack.size()) - 1; }
    // Whether another item fits (the count is below maxCarryCapacity).
    bool CanTake() const { return static_cast<int>(carryStack.size()) < maxCarryCapacity; }
    bool IsCanPick() const { return CanTake(); }
    // The player walks (the stick), a staff brain measures a speed above its limit; other
    // carriers never count as moving.
    bool isMoving() const;

    // The staff capacity purchase.
    void UpgradeCapacity(int amount) { maxCarryCapacity += amount; }

    // ---- stack operations ----
    // Puts one item of `kind` on top: an object from the pool of the kind named by the template
    // (a fresh copy of the template when the pool gives none). Nothing when the stack is full, the
    // template is null or its name is not an item name (logged).
    void AddItemToStack(const engine::GameObject* itemTemplate, ItemType kind);
    // Hands the top item to the current receiver when it is of the receiver's kind and the
    // receiver takes it; the object goes back to its pool.
    void TakeItemFromStack();
    // Removes the top item (into the current trash point when one is set) and pools it.
    void ClearLastItem();
    // Pools every carried object, bottom first; raises no count notice.
    void ClearAllItems();
    // When the stack is empty: OnCarry(false), no kind, empty-handed.
    void CheckEmptyHands();

    // Player only, and only while the player is nearly still (measured speed 0.1 or less): the body
    // faces `zone` at the body's own height and the close-up camera pivot follows. A null zone does
    // nothing.
    void LookAtZone(engine::Transform* zone);

    // The kind an item object is named after ("Reel", "Popcorn", "TrashPiece", ...). Any other
    // name logs "Unknown prefab name: <name>" and gives `none` with *known (when given) false.
    static ItemType GetTypeFromPrefabName(std::string_view name, bool* known = nullptr);
    // The vertical stack step of `kind`, or `fallback` for kinds without their own step.
    float StepOfKind(ItemType kind, float fallback) const;

    // Analytics of the visit (player only; each needs its station set).
    void SendAnalyticItemGiver();
    void SendAnalyticItemReceiver();
    void SendAnalyticTrash();

    // The level view's sketch draws it while enabled.
    void OnEnable() override;
    void OnDisable() override;
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // The station parts of an object the carrier touches, looked up once per contact: contacts
    // report every physics step and a component search is the costly part of each.
    struct StationParts {
        engine::Handle object;
        engine::Ref<ItemGiver> giver;
        engine::Ref<ItemReceiver> receiver;
        engine::Ref<Trash> trash;
        engine::Ref<CleaningZone> zone;
    };
    const StationParts& PartsOf(engine::GameObject& station);
    void ForgetParts(const engine::GameObject& station);

    // One timed action: grows `timer` while `condition` holds, fires once past `delay`.
    bool Tick(float& timer, float delay, bool condition, float dt);
    void PlayActionFeedback();
    void UpdateTaking(float dt);
    void UpdateHandingOver(float dt);
    void UpdateThrowingAway(float dt);
    void FaceStation();
    void ForgetInactiveStations();
    void ScheduleClear();
    void CancelClear();
    engine::Sequence ClearItemsAfterDelay(float seconds);
    // Ends the visit: reports what was taken, handed over or thrown away, then zeroes the counts.
    void ResetCounters();
    // Sends an object back to the pool of the kind its name gives; an unknown name is logged and
    // the object destroyed.
    void ReturnToPool(engine::GameObject* item);
    void PlaceOnStack(engine::GameObject& item);

    std::array<StationParts, 2> stationParts_; // a carrier stands in one or two volumes at a time
    size_t nextPartsSlot_ = 0;
};
