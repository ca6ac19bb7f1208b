#pragma once
// Level-authoring aid: wires the faces and the name label of the listed building zones from
// their descendants "Unlocked", "Locked" and "Name_BZ"; runs when its fields are validated.

#include "platform/core/Component.h"

#include <vector>

class FindChildrenInEditor : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::GameObject>> gameObjects; // zone objects

    // Each listed object with a zone: unlockedUI, lockedUI and the first entry of names (added
    // when the list is empty). A found label whose localization key is a whole number moves that
    // number to localizedStringNumber; the key is then emptied so the zone fills the label.
    void OnValidate();
};
