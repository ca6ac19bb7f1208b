/*
 * Writes a product's configured currency amounts into shop labels; without a data asset they keep
 * their old text, and unset labels are skipped.
 */
#include "game/ui/IAP_UI.h"

#include "game/ui/IAPData.h"
#include "platform/ui/Text.h"

#include <string>

void IAP_UI::OnEnable() {
    const IAPData* data = iapData.get();
    if (!data) return;
    for (const IAP_UIEntry& entry : entries) {
        if (engine::Text* label = entry.amountText.get())
            label->SetText(std::to_string(data->GetCurrencyBonusAmount(entry.type)));
    }
}
