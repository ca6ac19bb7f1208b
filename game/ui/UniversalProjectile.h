#pragma once
// A flying-icon emitter started from level data or by a grant. So far its settings and the start
// call; the flights themselves come with the flying icons of the screen.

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

    // Starts `amount` icons of the currency from startPos towards targetPos.
    void _ShowProjectiles();
};
