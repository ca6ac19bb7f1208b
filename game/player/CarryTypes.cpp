/*
 * Fills the type registry with the names of the carry mechanic's enums, components and one record,
 * and of their members. RegisterCarryTypes is the entry point and runs five local helpers in turn,
 * from the enums to the stations. For a class with listed members, a helper opens an entry and
 * chains Field and Method calls on it, each pairing a string with a pointer to a member. This code
 * keeps no state of its own; the result lies in TypeRegistry. The compiler checks the pointers but
 * not the strings, so a wrong member fails to build while a misspelt name goes through.
 */
#include "game/player/CarryTypes.h"

#include "game/player/CarryObject.h"
#include "game/player/CleaningZone.h"
#include "game/player/InteractablesPoolManager.h"
#include "game/player/InteractionAnimations.h"
#include "game/player/Interactions.h"
#include "game/player/InteractionsUI.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/Projectile.h"
#include "game/player/ProjectilePool.h"
#include "game/player/Trash.h"
#include "game/player/Trashbin.h"
#include "game/state/TaskScript.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/GlassesKeeperAI.h"
#include "game/venue/PostermanAI.h"
#include "game/venue/StaffAI.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

// The names and numbers are written out by hand. A value added to one of these enums, or
// renumbered, does not reach the registry until its pair here is changed as well. Keep the
// spelling and case as they stand: the zero entry is "none" for ItemType but "None" for
// ProjectileType.
void RegisterEnums() {
    // The goods run from 0 to 22 without a gap. These numbers are not interchangeable with those
    // of ProjectileType, even where the names agree: Popcorn is 8 here and 11 there, and 8 there
    // is Drink. Code that goes from a carried item to its flying copy therefore needs a mapping,
    // not a cast.
    TypeRegistry::Enum<ItemType>(
        "ItemType", {{"none", 0},        {"FilmReel", 1},   {"UsedFilmReel", 2},    {"Poster", 3},
                     {"Glasses", 4},     {"Photos", 5},     {"Champagne", 6},       {"Coffee", 7},
                     {"Popcorn", 8},     {"Towel", 9},      {"CoconutCoctail", 10}, {"Smoothie", 11},
                     {"Burger", 12},     {"Trash", 13},     {"Icecream", 14},       {"PickableCash", 15},
                     {"CoffeePack", 16}, {"FruitPack", 17}, {"BeerBarrel", 18},     {"AmmoBox", 19},
                     {"Vinyl", 20},      {"ChocoBox", 21},  {"Cartridge", 22}});
    // Where a product has numbered variants, they follow the base value directly: Popcorn is 11,
    // Popcorn2 is 12 and Popcorn3 is 13. Inserting a value in the middle would shift everything
    // behind it, so a new one is best added after 57. Related values need not be neighbours:
    // PinkCash is 51, far from Cash at 1 and BlueCash at 2.
    TypeRegistry::Enum<ProjectileType>(
        "ProjectileType",
        {{"None", 0},        {"Cash", 1},        {"BlueCash", 2},   {"Reels", 3},      {"Poster", 4},
         {"Hotdog", 5},      {"Hotdog2", 6},     {"Hotdog3", 7},    {"Drink", 8},      {"Drink2", 9},
         {"Drink3", 10},     {"Popcorn", 11},    {"Popcorn2", 12},  {"Popcorn3", 13},  {"Ticket", 14},
         {"Glasses", 15},    {"Photo", 16},      {"Champagne", 17}, {"Coffee", 18},    {"Coffee2", 19},
         {"Coffee3", 20},    {"Towel", 21},      {"Coconut", 22},   {"Coconut2", 23},  {"Coconut3", 24},
         {"Smoothie", 25},   {"Smoothie2", 26},  {"Smoothie3", 27}, {"Icecream", 28},  {"Icecream2", 29},
         {"Icecream3", 30},  {"Burger", 31},     {"Burger2", 32},   {"Burger3", 33},   {"Trash", 34},
         {"CoffeePack", 35}, {"FruitPack", 36},  {"Corn", 37},      {"Corn2", 38},     {"Corn3", 39},
         {"BBQ", 40},        {"BBQ2", 41},       {"BBQ3", 42},      {"Lemonade", 43},  {"Lemonade2", 44},
         {"Lemonade3", 45},  {"Beer", 46},       {"Beer2", 47},     {"Beer3", 48},     {"BeerBarrel", 49},
         {"AmmoBox", 50},    {"PinkCash", 51},   {"Vinyl", 52},     {"Cartridge", 53}, {"ChocoBox", 54},
         {"Chocolate", 55},  {"Chocolate2", 56}, {"Chocolate3", 57}});
    // State is nested in Interactions, so its registered name carries the class as a prefix, which
    // keeps it apart from a State enum of another class.
    TypeRegistry::Enum<Interactions::State>("Interactions.State", {{"emptyHands", 0}, {"carryItem", 1}});
}

// Classes of the venue and the live events in the least form the carry mechanic calls. Their own
// registrations, once they exist, must run first (the first registration of a name stays).
void RegisterNeighbours() {
    // These four entries tie a name to a class and list no Field or Method, so they expose no
    // member by name. If such a bare entry came first, it would stay in place of the fuller one,
    // which is why the order matters.
    TypeRegistry::Component<CinemaHallController>("CinemaHallController");
    TypeRegistry::Component<StaffAI>("StaffAI");
    TypeRegistry::Component<GlassesKeeperAI>("GlassesKeeperAI");
    TypeRegistry::Component<PostermanAI>("PostermanAI");
}

// Covers the carrying side: the carrier itself, its animation and progress helpers, the product
// marker and the item pools. As a free function it can name only members that are accessible from
// outside their classes, so making one of them private breaks the build here.
void RegisterCarrier() {
    // Beside the general stackYOffset there are separate height offsets for many goods, but none
    // is listed for smoothie, burger, ice cream or pickable cash. A new offset in Interactions
    // needs its own line here to be reachable by name. The string "stackYOffsetVynil" repeats the
    // member's spelling, although the item is registered as "Vinyl"; changing only the string
    // would cut off data that uses the present name.
    TypeRegistry::Component<Interactions>("Interactions")
        .Field("isPlayer", &Interactions::isPlayer)
        .Field("CanClean", &Interactions::CanClean)
        .Field("CanPickDrop", &Interactions::CanPickDrop)
        .Field("curState", &Interactions::curState)
        .Field("body", &Interactions::body)
        .Field("stackPos", &Interactions::stackPos)
        .Field("animator", &Interactions::animator)
        .Field("maxCarryCapacity", &Interactions::maxCarryCapacity)
        .Field("stackXZOffset", &Interactions::stackXZOffset)
        .Field("pickDelay", &Interactions::pickDelay)
        .Field("dropDelay", &Interactions::dropDelay)
        .Field("stackYOffset", &Interactions::stackYOffset)
        .Field("stackYOffsetGlasses", &Interactions::stackYOffsetGlasses)
        .Field("stackYOffsetReels", &Interactions::stackYOffsetReels)
        .Field("stackYOffsetPosters", &Interactions::stackYOffsetPosters)
        .Field("stackYOffsetPhotos", &Interactions::stackYOffsetPhotos)
        .Field("stackYOffsetChampagne", &Interactions::stackYOffsetChampagne)
        .Field("stackYOffsetCoffee", &Interactions::stackYOffsetCoffee)
        .Field("stackYOffsetPopcorn", &Interactions::stackYOffsetPopcorn)
        .Field("stackYOffsetTowel", &Interactions::stackYOffsetTowel)
        .Field("stackYOffsetCoconut", &Interactions::stackYOffsetCoconut)
        .Field("stackYOffsetTrash", &Interactions::stackYOffsetTrash)
        .Field("stackYOffsetCoffeePack", &Interactions::stackYOffsetCoffeePack)
        .Field("stackYOffsetFruitPack", &Interactions::stackYOffsetFruitPack)
        .Field("stackYOffsetBeerBarrel", &Interactions::stackYOffsetBeerBarrel)
        .Field("stackYOffsetAmmoBox", &Interactions::stackYOffsetAmmoBox)
        .Field("stackYOffsetVynil", &Interactions::stackYOffsetVynil)
        .Field("stackYOffsetChocoBox", &Interactions::stackYOffsetChocoBox)
        .Field("stackYOffsetCartridge", &Interactions::stackYOffsetCartridge)
        .Field("currentCarryType", &Interactions::currentCarryType)
        .Method("ClearAllItems", &Interactions::ClearAllItems)
        .Method("CheckEmptyHands", &Interactions::CheckEmptyHands)
        .Method("UpgradeCapacity", &Interactions::UpgradeCapacity)
        .Method("LookAtZone", &Interactions::LookAtZone);
    // Method takes a pointer to a member function where Field takes one to a data member. The bare
    // form &Class::Name works while the function has a single overload; with a second one the
    // compiler may need a cast to tell which is meant.
    TypeRegistry::Component<InteractionAnimations>("InteractionAnimations")
        .Field("animators", &InteractionAnimations::animators)
        .Method("TriggerAnimation", &InteractionAnimations::TriggerAnimation);
    // The leading underscore of _StartWork is part of the registered name, as it is for _TakeTrash
    // and _SetCleanStatus further down.
    TypeRegistry::Component<InteractionsUI>("InteractionsUI")
        .Field("progressUI", &InteractionsUI::progressUI)
        .Method("_StartWork", &InteractionsUI::_StartWork);
    TypeRegistry::Component<CarryObject>("CarryObject").Field("type", &CarryObject::type);
    // Each kind of pooled item has its own member here instead of one table keyed by ItemType, so
    // a new kind needs a new line as well as its enum pair. UsedFilmReel has no entry of its own.
    // The names change from plural to singular from fruitPackPrefab on, and the strings follow the
    // members exactly.
    TypeRegistry::Component<InteractablesPoolManager>("InteractablesPoolManager")
        .Field("reelPrefabs", &InteractablesPoolManager::reelPrefabs)
        .Field("photoPrefabs", &InteractablesPoolManager::photoPrefabs)
        .Field("posterPrefabs", &InteractablesPoolManager::posterPrefabs)
        .Field("glassesPrefabs", &InteractablesPoolManager::glassesPrefabs)
        .Field("champagnePrefabs", &InteractablesPoolManager::champagnePrefabs)
        .Field("coffeePrefabs", &InteractablesPoolManager::coffeePrefabs)
        .Field("popcornPrefabs", &InteractablesPoolManager::popcornPrefabs)
        .Field("towelPrefabs", &InteractablesPoolManager::towelPrefabs)
        .Field("coconutPrefabs", &InteractablesPoolManager::coconutPrefabs)
        .Field("smoothiePrefabs", &InteractablesPoolManager::smoothiePrefabs)
        .Field("burgerPrefabs", &InteractablesPoolManager::burgerPrefabs)
        .Field("icecreamPrefabs", &InteractablesPoolManager::icecreamPrefabs)
        .Field("trashPrefabs", &InteractablesPoolManager::trashPrefabs)
        .Field("pickableCashPrefabs", &InteractablesPoolManager::pickableCashPrefabs)
        .Field("coffeePackPrefabs", &InteractablesPoolManager::coffeePackPrefabs)
        .Field("fruitPackPrefab", &InteractablesPoolManager::fruitPackPrefab)
        .Field("ammoBoxPrefab", &InteractablesPoolManager::ammoBoxPrefab)
        .Field("beerBarrelPrefab", &InteractablesPoolManager::beerBarrelPrefab)
        .Field("vinylPrefab", &InteractablesPoolManager::vinylPrefab)
        .Field("cartridgePrefab", &InteractablesPoolManager::cartridgePrefab)
        .Field("chocoBoxPrefab", &InteractablesPoolManager::chocoBoxPrefab);
}

// Covers the flying copies: the projectile, the record that pairs a type with its prefab, and the
// pool.
void RegisterFlights() {
    // targetTime and originalTargetTime are separate entries, so setting one by name leaves the
    // other as it was. ReturnToPool is the one function of the projectile that is listed.
    TypeRegistry::Component<Projectile>("Projectile")
        .Field("projectileType", &Projectile::projectileType)
        .Field("myTransform", &Projectile::myTransform)
        .Field("myRb", &Projectile::myRb)
        .Field("projectileTarget", &Projectile::projectileTarget)
        .Field("targetTime", &Projectile::targetTime)
        .Field("deathTime", &Projectile::deathTime)
        .Field("projectileBody", &Projectile::projectileBody)
        .Field("originalTargetTime", &Projectile::originalTargetTime)
        .Field("spinForce", &Projectile::spinForce)
        .Method("ReturnToPool", &Projectile::ReturnToPool);
    // Registered with Record, not Component, since it is a plain group of values: a type, its
    // prefab and a pool size. The pool that follows lists only projectilePrefabs.
    TypeRegistry::Record<ProjectileTypePrefabPair>("ProjectileTypePrefabPair")
        .Field("type", &ProjectileTypePrefabPair::type)
        .Field("prefab", &ProjectileTypePrefabPair::prefab)
        .Field("poolSize", &ProjectileTypePrefabPair::poolSize);
    TypeRegistry::Component<ProjectilePool>("ProjectilePool")
        .Field("projectilePrefabs", &ProjectilePool::projectilePrefabs);
}

// Covers the places where goods change hands or are cleared away: givers, receivers, trash points,
// bins and cleaning spots. Several share member names such as LookAtTarget, interactiveZone and
// myTask, but each class registers its own, so a change to one entry does not carry over to the
// others.
void RegisterStations() {
    // Members such as OnTake and OnTakeLast go through Field because they are data members, while
    // FillUp and UpdateView are functions and go through Method. The switch for an endless stock
    // is called amountUnlimited here but unlimited in ItemReceiver, so the two strings cannot be
    // used for each other.
    TypeRegistry::Component<ItemGiver>("ItemGiver")
        .Field("itemType", &ItemGiver::itemType)
        .Field("LookAtTarget", &ItemGiver::LookAtTarget)
        .Field("interactiveZone", &ItemGiver::interactiveZone)
        .Field("projectileTarget", &ItemGiver::projectileTarget)
        .Field("itemPrefab", &ItemGiver::itemPrefab)
        .Field("curAmount", &ItemGiver::curAmount)
        .Field("maxAmount", &ItemGiver::maxAmount)
        .Field("amountUnlimited", &ItemGiver::amountUnlimited)
        .Field("amountUI", &ItemGiver::amountUI)
        .Field("progressUI", &ItemGiver::progressUI)
        .Field("myTask", &ItemGiver::myTask)
        .Field("OnTakeLast", &ItemGiver::OnTakeLast)
        .Field("OnTake", &ItemGiver::OnTake)
        .Field("OnPlayerTake", &ItemGiver::OnPlayerTake)
        .Field("transactionSource", &ItemGiver::transactionSource)
        .Method("FillUp", &ItemGiver::FillUp)
        .Method("UpdateView", &ItemGiver::UpdateView);
    // The receiver lists both its amounts as fields and the functions that change them, such as
    // SetMaxAmount and ReturnBaseAmount. A value written through the curAmount or maxAmount field
    // is a plain write to the member and runs none of those functions.
    TypeRegistry::Component<ItemReceiver>("ItemReceiver")
        .Field("IsSavable", &ItemReceiver::IsSavable)
        .Field("ReceiveAllowed", &ItemReceiver::ReceiveAllowed)
        .Field("LookAtTarget", &ItemReceiver::LookAtTarget)
        .Field("items", &ItemReceiver::items)
        .Field("itemType", &ItemReceiver::itemType)
        .Field("curAmount", &ItemReceiver::curAmount)
        .Field("maxAmount", &ItemReceiver::maxAmount)
        .Field("unlimited", &ItemReceiver::unlimited)
        .Field("amountUI", &ItemReceiver::amountUI)
        .Field("progressUI", &ItemReceiver::progressUI)
        .Field("interactiveZone", &ItemReceiver::interactiveZone)
        .Field("loadingSign", &ItemReceiver::loadingSign)
        .Field("alertSign", &ItemReceiver::alertSign)
        .Field("reminderTimerAutoStart", &ItemReceiver::reminderTimerAutoStart)
        .Field("myTask", &ItemReceiver::myTask)
        .Field("OnFullLoaded", &ItemReceiver::OnFullLoaded)
        .Field("OnReceive", &ItemReceiver::OnReceive)
        .Field("OnSubtract", &ItemReceiver::OnSubtract)
        .Field("OnEmpty", &ItemReceiver::OnEmpty)
        .Field("OnReceiveFromPlayer", &ItemReceiver::OnReceiveFromPlayer)
        .Field("transactionSource", &ItemReceiver::transactionSource)
        .Field("staff", &ItemReceiver::staff)
        .Method("IsEmpty", &ItemReceiver::IsEmpty)
        .Method("RemoveLastItem", &ItemReceiver::RemoveLastItem)
        .Method("RemoveItemsAndKeepOnly", &ItemReceiver::RemoveItemsAndKeepOnly)
        .Method("Reset", &ItemReceiver::Reset)
        .Method("IncreaseMaxAmount", &ItemReceiver::IncreaseMaxAmount)
        .Method("IncreaseMaxAmountTemporary", &ItemReceiver::IncreaseMaxAmountTemporary)
        .Method("ReturnBaseAmount", &ItemReceiver::ReturnBaseAmount)
        .Method("SetReceiveStatus", &ItemReceiver::SetReceiveStatus)
        .Method("SetMaxAmount", &ItemReceiver::SetMaxAmount)
        .Method("SetNewStack", &ItemReceiver::SetNewStack)
        .Method("UpdateView", &ItemReceiver::UpdateView)
        .Method("HideUnhideUI", &ItemReceiver::HideUnhideUI)
        .Method("StartReminderTimer", &ItemReceiver::StartReminderTimer);
    // Only data members are listed for Trash, so none of its functions can be reached by name
    // through this entry.
    TypeRegistry::Component<Trash>("Trash")
        .Field("OnThrowAway", &Trash::OnThrowAway)
        .Field("LookAtTarget", &Trash::LookAtTarget)
        .Field("interactiveZone", &Trash::interactiveZone)
        .Field("myTask", &Trash::myTask)
        .Field("transactionSource", &Trash::transactionSource);
    // Unlike the giver, the receiver and the trash point, the bin lists no interactiveZone or
    // myTask of its own; it lists an itemGiver field instead.
    TypeRegistry::Component<Trashbin>("Trashbin")
        .Field("cinemaHallController", &Trashbin::cinemaHallController)
        .Field("alertUI", &Trashbin::alertUI)
        .Field("alertSign", &Trashbin::alertSign)
        .Field("trashObjects", &Trashbin::trashObjects)
        .Field("reminderTimerAutoStart", &Trashbin::reminderTimerAutoStart)
        .Field("itemGiver", &Trashbin::itemGiver)
        .Field("toTransform", &Trashbin::toTransform)
        .Field("OnTrashbinFull", &Trashbin::OnTrashbinFull)
        .Method("TryDropTrash", &Trashbin::TryDropTrash)
        .Method("_TakeTrash", &Trashbin::_TakeTrash)
        .Method("UpdateView", &Trashbin::UpdateView)
        .Method("StartReminderTimer", &Trashbin::StartReminderTimer);
    // isDirty is listed as a field next to the function _SetCleanStatus. Writing the field changes
    // the value alone, without running that function or anything it does.
    TypeRegistry::Component<CleaningZone>("CleaningZone")
        .Field("LookAtTarget", &CleaningZone::LookAtTarget)
        .Field("DisableOnClean", &CleaningZone::DisableOnClean)
        .Field("isDirty", &CleaningZone::isDirty)
        .Field("cleaningDuration", &CleaningZone::cleaningDuration)
        .Field("animators", &CleaningZone::animators)
        .Field("progressUI", &CleaningZone::progressUI)
        .Field("myTask", &CleaningZone::myTask)
        .Field("delayInHide", &CleaningZone::delayInHide)
        .Field("OnDirty", &CleaningZone::OnDirty)
        .Field("OnClean", &CleaningZone::OnClean)
        .Method("_SetCleanStatus", &CleaningZone::_SetCleanStatus)
        .Method("Cleaning", &CleaningZone::Cleaning)
        .Method("UpdateUI", &CleaningZone::UpdateUI)
        .Method("HideObject", &CleaningZone::HideObject);
}

} // namespace

// The enums come first, so their names are in the registry before the components with fields such
// as curState and itemType. A new helper has to be called from here, since the helpers are local
// to this source and nothing outside can reach them.
void RegisterCarryTypes() {
    RegisterEnums();
    RegisterNeighbours();
    RegisterCarrier();
    RegisterFlights();
    RegisterStations();
}
