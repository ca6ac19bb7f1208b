/*
 * Goes through the listed objects and, for those with a building zone, looks up three descendants
 * by name and stores them in the zone's references. If the label also has a localization
 * component, a whole number in its key moves to the zone and the key is emptied. Objects that are
 * gone or have no zone are passed over, and a second run finds the same references again.
 */
#include "tools/editor/FindChildrenInEditor.h"

#include "game/player/BuildingZone.h"
#include "game/ui/LocalizeBase.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"
#include "tools/editor/EditorText.h"
#include "tools/editor/TransformExtensions.h"

#include <charconv>
#include <optional>

namespace {

// Null when no descendant has the name; the caller stores that too, so a missing child clears an
// older reference.
engine::GameObject* Found(const engine::Transform& root, std::string_view name) {
    engine::Transform* t = TransformExtensions::FindDeepChild(root, name);
    return t ? &t->gameObject() : nullptr;
}

// A whole number as the key's text may hold one: blanks around it and a sign allowed.
std::optional<int32_t> ParseWhole(std::string_view text) {
    std::string trimmed = editortext::Trim(text);
    std::string_view digits = trimmed;
    // from_chars accepts a minus sign but not a plus, so the plus is taken off first.
    if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be used up: " +12 " gives 12, while "12a" stops early and 3000000000
    // overflows int32_t, and both of these give no value.
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

void FindChildrenInEditor::OnValidate() {
    for (const engine::Ref<engine::GameObject>& entry : gameObjects) {
        engine::GameObject* object = entry.get();
        if (!object) continue;
        BuildingZone* zone = object->GetComponent<BuildingZone>();
        if (!zone) continue;
        const engine::Transform& root = object->transform();
        zone->unlockedUI = engine::Ref<engine::GameObject>(Found(root, "Unlocked"));
        zone->lockedUI = engine::Ref<engine::GameObject>(Found(root, "Locked"));
        engine::GameObject* labelObject = Found(root, "Name_BZ");
        engine::Text* label = labelObject ? labelObject->GetComponent<engine::Text>() : nullptr;
        // An empty list gets the label as its first entry instead of a write past its end.
        if (zone->names.empty()) zone->names.emplace_back();
        // Only the first entry is replaced; further labels in the list stay as they are.
        zone->names.front() = engine::Ref<engine::Text>(label);
        if (!labelObject) continue;
        LocalizeBase* localize = labelObject->GetComponent<LocalizeBase>();
        if (!localize) continue;
        // With a key that is no whole number, localizedStringNumber keeps its value. This also
        // covers a second run, when the key is already empty.
        if (const std::optional<int32_t> number = ParseWhole(localize->localizationKey))
            zone->localizedStringNumber = *number;
        localize->localizationKey.clear();
    }
}
