/*
 * Passes on the hall registry's lists of target places and can narrow the reachable ones to a
 * single event. Nothing is cached, so each call asks the registry again and reflects its present
 * answer.
 */
#include "game/events/GC_TargetScenePointHolder.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/venue/CinemaHallsManager.h"

std::vector<GC_TargetScenePoint*>
GC_TargetScenePointHolder::ReachableTargetsScenePointByEventName(GC_EventNames eventName) const {
    std::vector<GC_TargetScenePoint*> out;
    // Relies on the registry listing no null places, since each entry is read directly.
    for (GC_TargetScenePoint* point : GetReachableTargetScenePoints())
        if (point->eventName == eventName) out.push_back(point);
    return out;
}

std::vector<GC_TargetScenePoint*> GC_TargetScenePointHolder::GetAllTargetScenePoints() const {
    const CinemaHallsManager* halls = CinemaHallsManager::instance.get();
    return halls ? halls->GetAllTargetScenePoints() : std::vector<GC_TargetScenePoint*>();
}

std::vector<GC_TargetScenePoint*> GC_TargetScenePointHolder::GetReachableTargetScenePoints() const {
    const CinemaHallsManager* halls = CinemaHallsManager::instance.get();
    return halls ? halls->GetReachableTargetScenePoints() : std::vector<GC_TargetScenePoint*>();
}
