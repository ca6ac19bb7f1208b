/*
 * Puts a currency record's icon on an image, either at Start or when Init supplies the record.
 * Both routes end in SetByType, which leaves the picture unchanged without a record or an image.
 */
#include "game/state/CurrencyDependImage.h"

#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"

void CurrencyDependImage::Start() {
    if (InitOnStart) SetByType();
}

void CurrencyDependImage::Init(CurrencyData* data, int iconId) {
    currencyData = data ? engine::Ref<CurrencyData>(*data) : engine::Ref<CurrencyData>();
    IconId = iconId;
    SetByType();
}

void CurrencyDependImage::SetByType() {
    // An image on the same object replaces the configured one, which serves only when there is
    // none.
    if (engine::Image* own = GetComponent<engine::Image>()) image = engine::Ref<engine::Image>(*own);
    const CurrencyData* data = currencyData.get();
    engine::Image* target = image.get();
    if (!data || !target) return;
    // A universalCash record stands for the level cash.
    if (data->type == CurrencyType::universalCash) {
        const CurrencyDataManager* manager = CurrencyDataManager::instance.get();
        if (const CurrencyData* levelCash =
                manager ? manager->GetDataByType(CurrencyType::universalCash) : nullptr)
            data = levelCash;
    }
    // An invalid IconId yields empty text, which still replaces the previous sprite.
    target->sprite = data->GetIcon(IconId);
}
