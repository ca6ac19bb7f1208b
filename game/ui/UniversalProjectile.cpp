/*
 * Hands a currency's icon flight to ProjectilesUI, using the record, count and end points held
 * here.
 */
#include "game/ui/UniversalProjectile.h"

#include "game/state/CurrencyData.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/ui/RectTransform.h"

void UniversalProjectile::Init(CurrencyData* record, engine::RectTransform* target) {
    data = record;
    targetPos = target;
}

void UniversalProjectile::Init(CurrencyData* record) {
    // targetPos stays as it was, so a target from level data or an earlier Init still applies.
    data = record;
}

void UniversalProjectile::_ShowProjectiles() {
    // The rectangle found is stored for later calls; a transform of another kind leaves startPos
    // empty.
    if (!startPos) startPos = dynamic_cast<engine::RectTransform*>(&transform());
    const CurrencyData* record = data.get();
    ProjectilesUI* icons = ProjectilesUI::Instance.get();
    if (!record || !icons) return;
    icons->Show(record->type, startPos.get(), amount, targetPos.get());
}
