#pragma once
// The hidden-objects hunt's configuration: the object templates and the reward track.

#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <vector>

#include "game/events/HiddenObjectBPHandler.h"

enum class HiddenObjectType : int32_t {
    None = 0,
    FoodItems = 1,
    PersonalItems = 2,
    SentimentalItems = 3,
    SportItems = 4,
    ElectronicItems = 5
};

class HiddenObjectsData : public engine::Asset {
public:
    std::vector<engine::Ref<engine::GameObject>> _hiddenObjectPrefabs; // templates with a HiddenObject
    engine::Ref<HiddenObjectBPHandler> _hiddenObjectBPHandler;
    engine::Ref<engine::GameObject> _hiddenObjectBPTabPrefab; // the track's tab template

    HiddenObjectBPHandler* BPHandler() const { return _hiddenObjectBPHandler.get(); }

    // The templates whose HiddenObject has `type`, in list order (empty entries skipped).
    std::vector<engine::GameObject*> GetHiddenObjectsByType(HiddenObjectType type) const;
    // One template per type from None up, drawn uniformly (engine::Random) among that type's
    // templates; a type without one is left out with the warning "No hidden objects for type {0}".
    std::vector<engine::GameObject*> Get5RandomHiddenObjects() const;
};

// Registers the type's name table (idempotent).
void RegisterHiddenObjectType();
