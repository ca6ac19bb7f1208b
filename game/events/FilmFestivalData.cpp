#include "game/events/FilmFestivalData.h"

#include "game/state/CurrencyData.h"

// Calendar bodies are filled in with the festival's calendar.

CurrencyData* FilmFestivalData::EventCurrencyData() const {
    return _eventCurrencyData.get();
}

const IAPPurchaseData* FilmFestivalShopData::GetIAPPurchaseData(IdIAP) const {
    return nullptr;
}

bool FilmFestivalData::IsForceEnableEvent() const {
    return false;
}

engine::DateTime FilmFestivalData::ForceStartTime() const {
    return engine::DateTime{};
}

void FilmFestivalData::ClearForceStart() const {}

bool FilmFestivalData::IsPreviewPeriod() const {
    return false;
}

bool FilmFestivalData::IsEventDate() const {
    return false;
}

bool FilmFestivalData::IsActivePeriod() const {
    return false;
}

bool FilmFestivalData::IsFirstLaunch() const {
    return true;
}

EventState FilmFestivalData::GetEventState() const {
    return EventState::Inactive;
}

std::optional<EventDateSchedule> FilmFestivalData::GetCurrentSchedule() const {
    return std::nullopt;
}

SceneData* FilmFestivalData::GetCurrentScene() const {
    return nullptr;
}

int FilmFestivalData::GetCurrentSceneIndex() const {
    return -1;
}

engine::TimeSpan FilmFestivalData::TimeLeftToEnd(const std::optional<EventDateSchedule>&) const {
    return engine::TimeSpan{};
}

engine::TimeSpan FilmFestivalData::TimeLeftToEndPreviewPeriod(const std::optional<EventDateSchedule>&) const {
    return engine::TimeSpan{};
}

bool FilmFestivalData::IsDiscountTime() const {
    return false;
}
