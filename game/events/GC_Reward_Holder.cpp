/*
 * Fills a reward cell with an icon and a formatted amount, taken from a currency or from a reward.
 * Both Init forms also hand the currency to the flying icons that ShowProjectiles later starts,
 * while InitForBattlePass leaves those icons alone.
 */
#include "game/events/GC_Reward_Holder.h"

#include "game/events/GC_Data_Pass.h"
#include "game/state/CurrencyData.h"
#include "game/state/Formatting.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

void GC_Reward_Holder::Init(CurrencyData* currency, int amount, int iconNumber) {
    // Without a currency the cell keeps its earlier icon and amount, so a reused cell is not
    // cleared.
    if (!currency) return;
    if (engine::Image* icon = rewardIcon.get()) icon->sprite = currency->GetIcon(iconNumber);
    if (engine::Text* text = rewardText.get()) text->SetText(Formatting::FormatPrice(amount));
    if (UniversalProjectile* icons = projectile.get()) icons->Init(currency);
}

void GC_Reward_Holder::Init(GC_Reward& reward, int iconNumber) {
    Init(reward.currencyData.get(), reward.InterpolateCount(), iconNumber);
}

void GC_Reward_Holder::InitForBattlePass(GC_Reward& reward, int iconNumber) {
    const CurrencyData* currency = reward.currencyData.get();
    if (!currency) return;
    if (engine::Image* icon = rewardIcon.get()) icon->sprite = currency->GetIcon(iconNumber);
    if (engine::Text* text = rewardText.get())
        text->SetText(Formatting::FormatPrice(reward.InterpolateCount()));
}

void GC_Reward_Holder::ShowProjectiles() {
    if (UniversalProjectile* icons = projectile.get()) icons->_ShowProjectiles();
}
