#pragma once
// One cinema (or event) level's configuration record, shared by every level of the run.

#include "game/state/CurrencyType.h"
#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"
#include "platform/math/Color.h"

#include <string>
#include <vector>

namespace engine {
class Material;
}

struct AmbientData {
    int32_t cinemaIndex = 0; // read by no operation
    engine::Color colorNormal{1, 1, 1, 1};
    engine::Color colorPrestige{1, 1, 1, 1};
};

struct MaterialReplacementPair {
    engine::Ref<engine::Asset> normalMaterial;
    engine::Ref<engine::Asset> replacementMaterial;
};

class SceneData : public engine::Asset {
public:
    bool IsOpen = false;
    bool IsEventScene = false;
    std::string sceneName;
    std::string description;
    CurrencyType sceneCash = CurrencyType::greenCash;
    int32_t priority = 0;
    // The cinema's first mission number and the one past its last; both within
    // [0, kTaskNumberLimit], max not below min (the scene controller clamps level data).
    int32_t minTaskNumber = 0;
    int32_t maxTaskNumber = 0;
    static constexpr int32_t kTaskNumberLimit = 1000000;
    engine::Ref<engine::GameObject> previewPrefab;
    int32_t localizedTextValue = 0;
    AmbientData ambientData;
    std::vector<MaterialReplacementPair> materialReplacementPairs;
    std::string previewSprite;
    // The seated pose ("SitIndex") of VIP visitors in this cinema until its first rebuild; -1: the
    // random pose everyone takes.
    int32_t vipSitIndex = -1;
};
