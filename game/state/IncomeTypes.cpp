#include "game/state/IncomeTypes.h"

#include "game/state/OfflineIncomeScript.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/PopUp.h"
#include "platform/present/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

void RegisterIncomeTypes() {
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
