#pragma once
// One outfit of the player's avatar: whether the player owns it, its analytics name, its card
// icon for each body and the translated-text id of its name. `isOpen` is state loaded from and
// saved to the store by the avatar (CharacterReferences); the asset is shared by both bodies.

#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

enum class GenderType : int32_t { male = 0, female = 1 };

class SkinData : public engine::Asset {
public:
    bool isOpen = false;
    std::string skinName; // analytics
    std::string icon_male;
    std::string icon_female;
    int32_t localizeDescriptionID = 0;

    // The icon for the avatar's current body: icon_male for male, icon_female for female; empty
    // when there is no avatar in the level.
    std::string GetIcon() const;
};
