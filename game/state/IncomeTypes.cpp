#include "game/state/IncomeTypes.h"

#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/ui/UniversalProjectile.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/PopUp.h"
#include "platform/present/Animator.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {
void RegisterLooks() {
    TypeRegistry::Component<CashDependColor>("CashDependColor").Field("image", &CashDependColor::image);
    TypeRegistry::Component<CashDependMaterial>("CashDependMaterial").Field("meshRenderer", &CashDependMaterial::meshRenderer);
    TypeRegistry::Component<CashDependObject>("CashDependObject")
        .Field("image", &CashDependObject::image)
        .Field("cashIconId", &CashDependObject::cashIconId)
        .Field("universalProjectile", &CashDependObject::universalProjectile)
        .Method("ShowFlyingProjectiles", &CashDependObject::ShowFlyingProjectiles);
    TypeRegistry::Component<CashDependVFX>("CashDependVFX").Field("particleSystem", &CashDependVFX::particleSystem);
    TypeRegistry::Component<CurrencyDependImage>("CurrencyDependImage")
        .Field("InitOnStart", &CurrencyDependImage::InitOnStart)
        .Field("currencyData", &CurrencyDependImage::currencyData)
        .Field("IconId", &CurrencyDependImage::IconId)
        .Field("image", &CurrencyDependImage::image);
    TypeRegistry::Record<CurrencyDependObject::Variations>("Variations")
        .Field("type", &CurrencyDependObject::Variations::type)
        .Field("objects", &CurrencyDependObject::Variations::objects);
    TypeRegistry::Component<CurrencyDependObject>("CurrencyDependObject")
        .Field("InitOnStart", &CurrencyDependObject::InitOnStart)
        .Field("currencyVariations", &CurrencyDependObject::currencyVariations);
}
} // namespace

void RegisterIncomeTypes() {
    RegisterLooks();
    using O = OfflineIncomeScript;
    TypeRegistry::Component<O>("OfflineIncomeScript")
        .Field("canvasGroup", &O::canvasGroup)
        .Field("popUp", &O::popUp)
        .Field("normalIncomeText", &O::normalIncomeText)
        .Field("gemsIncomeText", &O::gemsIncomeText)
        .Field("passedTimeMaxText", &O::passedTimeMaxText)
        .Field("totalTimeMaxText", &O::totalTimeMaxText)
        .Field("IAP_Block", &O::IAP_Block)
        .Field("_collectionTimeMinutes", &O::_collectionTimeMinutes)
        .Field("_collectionTimePremiumMinutes", &O::_collectionTimePremiumMinutes)
        .Field("_minTimeToShowPopUp", &O::_minTimeToShowPopUp)
        .Field("_isForceInvoke", &O::_isForceInvoke)
        .Field("gemsButton", &O::gemsButton)
        .Field("filmTicketsButton", &O::filmTicketsButton)
        .Field("isLoad", &O::isLoad)
        .Field("amountMultiplier", &O::amountMultiplier)
        .Field("OnReceivedReward", &O::OnReceivedReward)
        .Method("_CalculateIncomeAmounts", &O::_CalculateIncomeAmounts)
        .Method("IncreaseCollectionTime", &O::IncreaseCollectionTime)
        .Method("ResetTimer", &O::ResetTimer)
        .Method("_IsLoadStatus", &O::_IsLoadStatus)
        .Method("_ReceiveRewardNormal", &O::_ReceiveRewardNormal)
        .Method("_ReceiveRewardGems", &O::_ReceiveRewardGems)
        .Method("_ReceiveRewardFilmTickets", &O::_ReceiveRewardFilmTickets)
        .Method("_ReceiveRewardTicket", &O::_ReceiveRewardTicket)
        .Method("_TryRewardAds", &O::_TryRewardAds)
        .Method("_ReceiveRewardAds", &O::_ReceiveRewardAds)
        .Method("_TryIncreaseCollectionTime", &O::_TryIncreaseCollectionTime);
}
