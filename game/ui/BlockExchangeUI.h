#pragma once
// An exchange block of the event shop, made at run time by the currency registry: each of its
// exchanges sells the event currency for gems at one pair's price, its images show the currency's
// icons and its flying icons land on the given target.

#include "game/events/GC_Data.h"
#include "platform/core/Component.h"

#include <vector>

class CurrencyData;
class CurrencyDependImage;
class CurrencyExchange;
class HardCurrencyButton;
class UniversalProjectile;

namespace engine {
class RectTransform;
class Text;
} // namespace engine

class BlockExchangeUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::RectTransform> _rectTransform;
    std::vector<engine::Ref<CurrencyDependImage>> currencyDependImages; // icons 0, 1 and 2
    std::vector<engine::Ref<UniversalProjectile>> projectiles;
    std::vector<engine::Ref<CurrencyExchange>> currencyExchanges;
    std::vector<engine::Ref<HardCurrencyButton>> gemsButtons; // one per exchange
    engine::Ref<engine::Text> blockLabel;

    // Exchange i sells `data`'s currency at pair i; with fewer pairs than exchanges the others are
    // hidden and a warning is logged; image i shows icon i; a blockNameId other than 0 titles the block with
    // its translated text; the flying icons land on `projectilesTarget`.
    void Init(CurrencyData* data, engine::RectTransform* projectilesTarget,
              const std::vector<ExchangePair>& exchangePairs, int blockNameId);

    engine::RectTransform* RectTransform() const { return _rectTransform.get(); }
    // The rectangle that holds the block; none when the parent is no rectangle.
    engine::RectTransform* RectTransformParent() const;
};
