#pragma once
// A flying-icon emitter started from level data or by a grant: `amount` icons of its currency fly
// from its start rectangle (its own when unset) to its target rectangle (the currency's counter
// when unset) through ProjectilesUI.

#include "platform/core/Component.h"

#include <cstdint>

class CurrencyData;

namespace engine {
class RectTransform;
}

class UniversalProjectile : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<CurrencyData> data;
    int32_t amount = 3;
    engine::Ref<engine::RectTransform> startPos;  // empty: the component's own rectangle
    engine::Ref<engine::RectTransform> targetPos; // empty: the currency's default landing point

    void Init(CurrencyData* record, engine::RectTransform* target);
    void Init(CurrencyData* record);

    // Nothing without a currency record, a ProjectilesUI, or a rectangle to start from.
    void _ShowProjectiles();
};
