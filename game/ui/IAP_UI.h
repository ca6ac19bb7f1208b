#pragma once
// The amount labels of a shop block: each entry shows how much of one currency the block's
// product credits, refreshed whenever the block is enabled.

#include "game/state/CurrencyType.h"
#include "platform/core/Component.h"

#include <vector>

class IAPData;

namespace engine {
class Text;
}

struct IAP_UIEntry {
    CurrencyType type = CurrencyType::gems;
    engine::Ref<engine::Text> amountText;
};

class IAP_UI : public engine::Behaviour {
public:
    engine::Ref<IAPData> iapData;
    std::vector<IAP_UIEntry> entries;

    // Each label shows GetCurrencyBonusAmount of its type as a plain decimal number.
    void OnEnable() override;
};
