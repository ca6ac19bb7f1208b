#include "game/events/FilmFestivalManager.h"

#include "game/state/ScenesController.h"

void FilmFestivalManager::Awake() {
    instance = engine::Ref<FilmFestivalManager>(this);
}

std::string FilmFestivalManager::PREFIX() {
    FilmFestivalManager* manager = instance.get();
    if (manager && manager->filmFestivalData) return manager->filmFestivalData->prefix;
    return FilmFestivalData{}.prefix;
}

EventState FilmFestivalManager::CurrentEventState() const {
    return filmFestivalData ? filmFestivalData->GetEventState() : EventState::Inactive;
}

bool FilmFestivalManager::IsCurrentSceneEvent() const {
    ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}

bool FilmFestivalManager::IsActiveAndMinTaskCount() const {
    return false; // grows with the task gate
}

bool FilmFestivalManager::IsActiveAndMinTaskCountAndIsCurrentSceneEvent() const {
    return IsActiveAndMinTaskCount() && IsCurrentSceneEvent();
}
