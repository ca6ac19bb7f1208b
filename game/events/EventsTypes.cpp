#include "game/events/EventsTypes.h"

#include "game/events/BlockFilmFestivalIAPUI.h"
#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEvents.h"
#include "game/events/GC_Block_SoftBag_UI.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_EventNames.h"
#include "game/events/GC_Reward_Holder.h"
#include "game/events/GC_TargetScenePoint.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void RegisterEventsTypes() {
    using engine::TypeRegistry;
    // The enum first: fields of it resolve their names from the table.
    TypeRegistry::Enum<GC_EventNames>(
        "GC_EventNames", {{"None", 0}, {"PopcornFights", 1}, {"AlienAttack", 2}, {"SkatingKids", 3}});
    TypeRegistry::Component<GC_TargetScenePoint>("GC_TargetScenePoint")
        .Field("eventName", &GC_TargetScenePoint::eventName)
        .Field("targetScenePoint", &GC_TargetScenePoint::targetScenePoint)
        .Field("pathScenePoints", &GC_TargetScenePoint::pathScenePoints);
    TypeRegistry::Record<ExchangePair>("ExchangePair")
        .Field("sourceCount", &ExchangePair::sourceCount)
        .Field("targetCount", &ExchangePair::targetCount);
    TypeRegistry::Component<BlockFilmFestivalIAPUI>("BlockFilmFestivalIAPUI")
        .Field("_rectTransform", &BlockFilmFestivalIAPUI::_rectTransform)
        .Field("_mainImage", &BlockFilmFestivalIAPUI::_mainImage);
    TypeRegistry::Component<GC_Block_SoftBag_UI>("GC_Block_SoftBag_UI")
        .Field("amountText", &GC_Block_SoftBag_UI::amountText)
        .Field("icon", &GC_Block_SoftBag_UI::icon);
    TypeRegistry::Component<GC_Reward_Holder>("GC_Reward_Holder")
        .Field("rewardIcon", &GC_Reward_Holder::rewardIcon)
        .Field("rewardText", &GC_Reward_Holder::rewardText)
        .Field("projectile", &GC_Reward_Holder::projectile);
    TypeRegistry::Component<DailyEvents>("DailyEvents")
        .Field("dailyEventsBtn", &DailyEvents::dailyEventsBtn)
        .Method("CheckToOpenDailyEvents", &DailyEvents::CheckToOpenDailyEvents);
    TypeRegistry::Component<BossCompetitionManager>("BossCompetitionManager")
        .Field("bossCompBtn", &BossCompetitionManager::bossCompBtn)
        .Method("CheckToOpenBossCompetition", &BossCompetitionManager::CheckToOpenBossCompetition);
}
