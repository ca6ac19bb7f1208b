/*
 * Fills one exchange block from a list of price pairs. Init matches exchanges, gem buttons and
 * pairs by index, so the order of the lists is what ties a price to its button. After that it
 * hands the same currency to the images and the flying icons and titles the block. Entries without
 * an object are skipped one by one, so a partly filled block still works.
 */
#include "game/ui/BlockExchangeUI.h"

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDependImage.h"
#include "game/ui/CurrencyExchange.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/Locale.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void BlockExchangeUI::Init(CurrencyData* data, engine::RectTransform* projectilesTarget,
                           const std::vector<ExchangePair>& exchangePairs, int blockNameId) {
    // Returns before anything is touched, so without a currency the block keeps the look it
    // already had.
    if (!data) {
        engine::Debug::LogWarning("BlockExchangeUI '" + gameObject().name() +
                                  "': no currency to exchange for");
        return;
    }
    // Fewer pairs than exchanges: the uncovered exchanges are hidden rather than left selling at
    // a stale price (and the list is never read past its end).
    if (exchangePairs.size() < currencyExchanges.size()) {
        engine::Debug::LogWarning("BlockExchangeUI '" + gameObject().name() +
                                  "': " + std::to_string(exchangePairs.size()) + " exchange pairs for " +
                                  std::to_string(currencyExchanges.size()) + " exchanges");
    }
    for (size_t i = 0; i < currencyExchanges.size(); ++i) {
        CurrencyExchange* exchange = currencyExchanges[i].get();
        // The button list may be shorter than the exchange list; an exchange without a button is
        // still set up.
        HardCurrencyButton* button = i < gemsButtons.size() ? gemsButtons[i].get() : nullptr;
        // With 3 exchanges and 2 pairs, indices 0 and 1 are priced and index 2 is hidden here.
        if (i >= exchangePairs.size()) {
            if (exchange) exchange->gameObject().SetActive(false);
            continue;
        }
        const ExchangePair& pair = exchangePairs[i];
        if (exchange) {
            // Shows the exchange again in case an earlier Init with fewer pairs hid it.
            exchange->gameObject().SetActive(true);
            exchange->SetUpExchange(data->type, pair.sourceCount, pair.targetCount);
        }
        if (button) button->Init(pair.sourceCount);
    }
    for (size_t i = 0; i < currencyDependImages.size() && i < 3; ++i) {
        if (CurrencyDependImage* image = currencyDependImages[i].get())
            image->Init(data, static_cast<int>(i));
    }
    if (blockNameId != 0 && blockLabel) blockLabel->SetText(Locale::TranslatedText(blockNameId));
    for (const auto& projectile : projectiles) {
        if (projectile) projectile->Init(data, projectilesTarget);
    }
}

engine::RectTransform* BlockExchangeUI::RectTransformParent() const {
    // Without an assigned rectangle the component's own transform supplies the parent. The cast
    // gives null both for a missing parent and for one of another type.
    const engine::RectTransform* own = _rectTransform.get();
    engine::Transform* parent = own ? own->parent() : transform().parent();
    return dynamic_cast<engine::RectTransform*>(parent);
}
