#include "game/events/FilmFestivalManager.h"

#include "game/state/CurrencyData.h"

void FilmFestivalManager::Awake() {
    instance = engine::Ref<FilmFestivalManager>(this);
}

std::string FilmFestivalManager::PREFIX() {
    FilmFestivalManager* manager = instance.get();
    if (manager && manager->filmFestivalData) return manager->filmFestivalData->prefix;
    return FilmFestivalData{}.prefix;
}

CurrencyData* FilmFestivalData::EventCurrencyData() const {
    return _eventCurrencyData.get();
}
