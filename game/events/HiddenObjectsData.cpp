/*
 * Picks object templates for the hunt by their type. A type's candidates are gathered by scanning
 * the template list, and the random draw repeats that scan for each type and takes one candidate
 * from every type that has some. One name table serves the type registration, the length of the
 * draw's loop and its warnings.
 */
#include "game/events/HiddenObjectsData.h"

#include "game/events/HiddenObject.h"
#include "platform/core/Debug.h"
#include "platform/level/TypeRegistry.h"
#include "platform/services/Random.h"

#include <array>

namespace {

// Indexed by the numeric value of HiddenObjectType, so the order must match the enum. A new enum
// value needs an entry here and a line in RegisterHiddenObjectType, or the draw will not reach it.
constexpr std::array<const char*, 6> kTypeNames = {
    "None", "FoodItems", "PersonalItems", "SentimentalItems", "SportItems", "ElectronicItems"};

} // namespace

void RegisterHiddenObjectType() {
    engine::TypeRegistry::Enum<HiddenObjectType>("HiddenObjectType", {{kTypeNames[0], 0},
                                                                      {kTypeNames[1], 1},
                                                                      {kTypeNames[2], 2},
                                                                      {kTypeNames[3], 3},
                                                                      {kTypeNames[4], 4},
                                                                      {kTypeNames[5], 5}});
}

std::vector<engine::GameObject*> HiddenObjectsData::GetHiddenObjectsByType(HiddenObjectType type) const {
    std::vector<engine::GameObject*> out;
    for (const engine::Ref<engine::GameObject>& prefab : _hiddenObjectPrefabs) {
        engine::GameObject* object = prefab.get();
        if (!object) continue;
        const HiddenObject* hidden = object->GetComponent<HiddenObject>();
        // A template without a HiddenObject component is passed over silently, just like one of
        // another type.
        if (hidden && hidden->Type() == type) out.push_back(object);
    }
    return out;
}

std::vector<engine::GameObject*> HiddenObjectsData::Get5RandomHiddenObjects() const {
    std::vector<engine::GameObject*> out;
    // The result follows enum order and may be shorter than the table. With templates for None and
    // SportItems only, it holds two entries and four warnings are logged.
    for (size_t t = 0; t < kTypeNames.size(); ++t) {
        const std::vector<engine::GameObject*> ofType =
            GetHiddenObjectsByType(static_cast<HiddenObjectType>(t));
        if (ofType.empty()) {
            engine::Debug::LogWarning(std::string("No hidden objects for type ") + kTypeNames[t]);
            continue;
        }
        // A single candidate is taken without drawing a random number. With three, Range(0, 3)
        // gives index 0, 1 or 2, as the upper bound is exclusive.
        const size_t pick =
            ofType.size() == 1
                ? 0
                : static_cast<size_t>(engine::Random::Range(0, static_cast<int>(ofType.size())));
        out.push_back(ofType[pick]);
    }
    return out;
}
