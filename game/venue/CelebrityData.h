#pragma once
// One celebrity of the card catalogue, a configuration asset: its card (name, picture, rarity, gem
// price) and the character template the arrival pool builds its one character from. `isOpen` is
// the card's state; the catalogue's load and wipe set it.

#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

enum class CelebrityRarity : int32_t { common = 0, rare = 1 };

class CelebrityData : public engine::Asset {
public:
    std::string name;           // also the card's and the pooled character's name
    std::string id;             // the save identity of the card
    int32_t localizationId = 0; // text id of the displayed name
    bool isOpen = false;
    CelebrityRarity celebrityRarity = CelebrityRarity::common;
    std::string icon;                                // sprite name of the card's picture
    int32_t OpenGemsPrice = 3;                       // gems that open a closed rare card
    engine::Ref<engine::GameObject> celebrityPrefab; // the character template; may be empty (bad data)

    bool isRare() const { return celebrityRarity == CelebrityRarity::rare; }
};
