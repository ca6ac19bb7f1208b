#pragma once
// The carried item objects of the whole run: one first-in-first-out queue of inactive objects per
// kind of goods, each started with one copy of every template of the kind's list. The first manager
// created is the instance and survives level changes; a later one destroys its own object.
//
// Returned objects stay where they were returned (under the carrier's stack anchor) until taken
// again; objects destroyed meanwhile with a level are skipped when the queue hands out the next.

#include "game/player/ItemType.h"
#include "platform/core/Component.h"

#include <deque>
#include <unordered_map>
#include <vector>

class InteractablesPoolManager : public engine::Behaviour {
public:
    using Templates = std::vector<engine::Ref<engine::GameObject>>;

    static inline engine::Ref<InteractablesPoolManager> Instance;

    // ---- level data: item templates per kind (object names identify the kind) ----
    Templates reelPrefabs;         // FilmReel
    Templates photoPrefabs;        // Photos
    Templates posterPrefabs;       // Poster
    Templates glassesPrefabs;      // Glasses
    Templates champagnePrefabs;    // Champagne
    Templates coffeePrefabs;       // Coffee
    Templates popcornPrefabs;      // Popcorn
    Templates towelPrefabs;        // Towel
    Templates coconutPrefabs;      // CoconutCoctail
    Templates smoothiePrefabs;     // Smoothie
    Templates burgerPrefabs;       // Burger
    Templates icecreamPrefabs;     // Icecream
    Templates trashPrefabs;        // Trash
    Templates pickableCashPrefabs; // PickableCash
    Templates coffeePackPrefabs;   // CoffeePack
    Templates fruitPackPrefab;     // FruitPack
    Templates ammoBoxPrefab;       // AmmoBox
    Templates beerBarrelPrefab;    // BeerBarrel
    Templates vinylPrefab;         // Vinyl
    Templates cartridgePrefab;     // Cartridge
    Templates chocoBoxPrefab;      // ChocoBox

    // ---- state ----
    std::unordered_map<ItemType, std::deque<engine::Ref<engine::GameObject>>> poolDictionary;

    // An active object of `kind`: the next live one of its queue, else a new copy of the first
    // template of the kind's list (named as the template); null when the list is empty. A kind
    // without a list (none, UsedFilmReel, values out of range) logs "Invalid GameObjectType
    // provided" and gives null.
    engine::GameObject* GetObjectFromPool(ItemType kind);
    // Hands an object back: deactivated and queued where it is. Null does nothing; an object of a
    // kind without a queue is destroyed.
    void ReturnObjectToPool(ItemType kind, engine::GameObject* object);
    // Starts the queue of `kind` with one inactive copy of each template, in list order.
    void InitializePool(ItemType kind, const Templates& templates);
    // A new active copy of the first template of the kind's list; null when there is none.
    engine::GameObject* CreateNewObject(ItemType kind);
    // The template list of a kind; null for kinds without one.
    const Templates* TemplatesOf(ItemType kind) const;

    void Awake() override;
};
