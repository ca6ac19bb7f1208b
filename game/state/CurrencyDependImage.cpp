#include "game/state/CurrencyDependImage.h"

#include "game/state/CurrencyData.h"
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
    if (engine::Image* own = GetComponent<engine::Image>()) image = engine::Ref<engine::Image>(*own);
    CurrencyData* data = currencyData.get();
    engine::Image* target = image.get();
    if (!data || !target) return;
    target->sprite = data->GetIcon(IconId);
}
