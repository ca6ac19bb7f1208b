#include "game/events/EventsTypes.h"

#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEvents.h"
#include "game/events/GC_EventNames.h"
#include "game/events/GC_TargetScenePoint.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

void RegisterEventsTypes() {
    using engine::TypeRegistry;
    // The enum first: fields of it resolve their names from the table.
    TypeRegistry::Enum<GC_EventNames>("GC_EventNames",
                                      {{"None", 0}, {"PopcornFights", 1}, {"AlienAttack", 2}, {"SkatingKids", 3}});
    TypeRegistry::Component<GC_TargetScenePoint>("GC_TargetScenePoint")
        .Field("eventName", &GC_TargetScenePoint::eventName)
        .Field("targetScenePoint", &GC_TargetScenePoint::targetScenePoint)
        .Field("pathScenePoints", &GC_TargetScenePoint::pathScenePoints);
    TypeRegistry::Component<DailyEvents>("DailyEvents")
        .Field("dailyEventsBtn", &DailyEvents::dailyEventsBtn)
        .Method("CheckToOpenDailyEvents", &DailyEvents::CheckToOpenDailyEvents);
    TypeRegistry::Component<BossCompetitionManager>("BossCompetitionManager")
        .Field("bossCompBtn", &BossCompetitionManager::bossCompBtn)
        .Method("CheckToOpenBossCompetition", &BossCompetitionManager::CheckToOpenBossCompetition);
}
