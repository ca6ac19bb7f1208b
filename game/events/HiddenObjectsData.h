#pragma once
// The hidden-objects hunt's configuration: the object templates and the reward track.

#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"

#include <vector>

#include "game/events/HiddenObjectBPHandler.h"

enum class HiddenObjectType { None = 0, FoodItems = 1, PersonalItems = 2, SentimentalItems = 3, SportItems = 4, ElectronicItems = 5 };

class HiddenObjectsData : public engine::Asset {
public:
    std::vector<engine::Ref<engine::GameObject>> _hiddenObjectPrefabs; // templates with a HiddenObject
    engine::Ref<HiddenObjectBPHandler> _hiddenObjectBPHandler;
    engine::Ref<engine::GameObject> _hiddenObjectBPTabPrefab; // the track's tab template

    HiddenObjectBPHandler* BPHandler() const { return _hiddenObjectBPHandler.get(); }
};
