/*
 * Keeps item objects for reuse, so that picking up and handing over goods seldom needs a new copy.
 * Awake publishes the single instance, makes it outlive level changes and fills one queue per kind
 * from the template lists. Taking pops from the front and activates; returning deactivates and
 * appends at the back. When a queue runs dry a fresh copy is made, and it joins the queue only
 * once it is returned.
 */
#include "game/player/InteractablesPoolManager.h"

#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"

void InteractablesPoolManager::Awake() {
    // A refused duplicate leaves before any copies are made.
    if (!engine::PublishInstance(Instance, *this, engine::InstancePolicy::DestroyDuplicate)) return;
    // Persistence works on root objects only.
    if (transform().parent()) transform().SetParent(nullptr, true);
    // The pooled copies are created as children of this object, so they persist along with it.
    engine::Object::DontDestroyOnLoad(gameObject());
    const ItemType order[] = {ItemType::FilmReel,  ItemType::Photos,       ItemType::Poster,
                              ItemType::Glasses,   ItemType::Champagne,    ItemType::Coffee,
                              ItemType::Popcorn,   ItemType::Towel,        ItemType::CoconutCoctail,
                              ItemType::Smoothie,  ItemType::Burger,       ItemType::Icecream,
                              ItemType::Trash,     ItemType::PickableCash, ItemType::CoffeePack,
                              ItemType::FruitPack, ItemType::BeerBarrel,   ItemType::AmmoBox,
                              ItemType::Vinyl,     ItemType::Cartridge,    ItemType::ChocoBox};
    // TemplatesOf is dereferenced unchecked, so each kind in the list above needs a case there; a
    // new kind has to be added in both places.
    for (ItemType kind : order)
        InitializePool(kind, *TemplatesOf(kind));
}

const InteractablesPoolManager::Templates* InteractablesPoolManager::TemplatesOf(ItemType kind) const {
    switch (kind) {
    case ItemType::FilmReel:
        return &reelPrefabs;
    case ItemType::Photos:
        return &photoPrefabs;
    case ItemType::Poster:
        return &posterPrefabs;
    case ItemType::Glasses:
        return &glassesPrefabs;
    case ItemType::Champagne:
        return &champagnePrefabs;
    case ItemType::Coffee:
        return &coffeePrefabs;
    case ItemType::Popcorn:
        return &popcornPrefabs;
    case ItemType::Towel:
        return &towelPrefabs;
    case ItemType::CoconutCoctail:
        return &coconutPrefabs;
    case ItemType::Smoothie:
        return &smoothiePrefabs;
    case ItemType::Burger:
        return &burgerPrefabs;
    case ItemType::Icecream:
        return &icecreamPrefabs;
    case ItemType::Trash:
        return &trashPrefabs;
    case ItemType::PickableCash:
        return &pickableCashPrefabs;
    case ItemType::CoffeePack:
        return &coffeePackPrefabs;
    case ItemType::FruitPack:
        return &fruitPackPrefab;
    case ItemType::AmmoBox:
        return &ammoBoxPrefab;
    case ItemType::BeerBarrel:
        return &beerBarrelPrefab;
    case ItemType::Vinyl:
        return &vinylPrefab;
    case ItemType::Cartridge:
        return &cartridgePrefab;
    case ItemType::ChocoBox:
        return &chocoBoxPrefab;
    default:
        return nullptr;
    }
}

void InteractablesPoolManager::InitializePool(ItemType kind, const Templates& templates) {
    std::deque<engine::Ref<engine::GameObject>> queue;
    for (const auto& source : templates) {
        const engine::GameObject* itemTemplate = source.get();
        // Empty entries are skipped: a list of three templates with one unset starts a queue of
        // two.
        if (!itemTemplate) continue;
        engine::GameObject* copy = engine::Instantiate(*itemTemplate, &transform());
        if (!copy) continue;
        copy->SetActive(false);
        queue.emplace_back(copy);
    }
    // Stored even when empty, because ReturnObjectToPool destroys objects whose kind has no queue
    // entry. A second call for the same kind replaces the queue and forgets the objects in it.
    poolDictionary[kind] = std::move(queue);
}

engine::GameObject* InteractablesPoolManager::CreateNewObject(ItemType kind) {
    const Templates* templates = TemplatesOf(kind);
    if (!templates || templates->empty()) return nullptr;
    const engine::GameObject* itemTemplate = templates->front().get();
    // The copy gets no parent, so the caller has to place it.
    return itemTemplate ? engine::Instantiate(*itemTemplate, nullptr) : nullptr;
}

engine::GameObject* InteractablesPoolManager::GetObjectFromPool(ItemType kind) {
    if (!TemplatesOf(kind)) {
        engine::Debug::LogError("Invalid GameObjectType provided");
        return nullptr;
    }
    auto it = poolDictionary.find(kind);
    if (it != poolDictionary.end()) {
        auto& queue = it->second;
        while (!queue.empty()) {
            engine::GameObject* object = queue.front().get();
            // Popped before the check, so dead entries leave the queue for good: with a destroyed
            // object ahead of a live one, the first is dropped, the second is handed out and the
            // queue ends empty.
            queue.pop_front();
            if (!object || object->destroyRequested()) continue;
            object->SetActive(true);
            return object;
        }
    }
    return CreateNewObject(kind);
}

void InteractablesPoolManager::ReturnObjectToPool(ItemType kind, engine::GameObject* object) {
    if (!object) return;
    auto it = poolDictionary.find(kind);
    if (it == poolDictionary.end()) {
        engine::Object::Destroy(object);
        return;
    }
    object->SetActive(false);
    // Hand each object back once: nothing checks whether it is already queued, and a second entry
    // would give the same object to two takers.
    it->second.emplace_back(object);
}
