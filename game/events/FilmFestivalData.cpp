/*
 * Works out the festival's state, current window, event level and discount moment by comparing the
 * configured windows with the clock. A remote force overrides the calendar with a seven-day window
 * whose start is kept in PlayerPrefs. Asking for the current schedule is therefore not a pure
 * read: it may store that start while forced and erases it otherwise, so that a later force begins
 * a new week.
 */
#include "game/events/FilmFestivalData.h"

#include "game/state/CurrencyData.h"
#include "game/state/RemoteControlFilmFestival.h"
#include "game/state/SceneData.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"

#include <utility>

namespace {

// start + hours; none when the start is no real date.
std::optional<engine::DateTime> PreviewEnd(const EventDateSchedule& schedule, int hours) {
    const std::optional<engine::DateTime> start = schedule.StartDate();
    if (!start) return std::nullopt;
    return start->AddHours(hours);
}

} // namespace

EventDateSchedule SceneEventDateSchedule::NewWeekFromNow() {
    // One clock reading serves both bounds, so they do not differ by the time between two calls.
    const engine::DateTime now = engine::Clock::Now();
    return EventDateSchedule::From(now, now.AddDays(FilmFestivalData::kForcedDays));
}

const IAPPurchaseData* FilmFestivalShopData::GetIAPPurchaseData(IdIAP id) const {
    // The returned pointer refers into the vector itself, so adding or removing records can
    // invalidate it.
    for (const IAPPurchaseData& data : _iapPurchaseData)
        if (data._idIAPPair._idIAP == id) return &data;
    return nullptr;
}

IAPPurchaseData* FilmFestivalShopData::GetIAPPurchaseData(IdIAP id) {
    // as_const selects the const overload; without it this method would call itself endlessly.
    // Casting the const away is allowed because this overload runs only on a non-const object.
    return const_cast<IAPPurchaseData*>(std::as_const(*this).GetIAPPurchaseData(id));
}

FilmFestivalData::FilmFestivalData() {
    // The new entry's initializer reads the clock, so even a temporary made for its default
    // prefix, as in FilmFestivalManager::PREFIX, gets a window.
    _schedules.emplace_back();
}

void FilmFestivalData::OnLoaded() {
    // Faulty entries are reported but kept, so the positions from GetCurrentSceneIndex still match
    // the order in the data.
    for (size_t i = 0; i < _schedules.size(); ++i) {
        const SceneEventDateSchedule& entry = _schedules[i];
        for (const Date* d : {&entry.schedule._startDate, &entry.schedule._endDate}) {
            if (!d->IsValid()) {
                engine::Debug::LogError("FilmFestivalData '" + name() + "': window " + std::to_string(i) +
                                        " has " + d->ToText() +
                                        ", which is no real date; that window never opens");
            }
        }
        if (!entry.scene) {
            engine::Debug::LogError("FilmFestivalData '" + name() + "': window " + std::to_string(i) +
                                    " names no event level; the festival cannot be entered then");
        }
    }
}

CurrencyData* FilmFestivalData::EventCurrencyData() const {
    return _eventCurrencyData.get();
}

bool FilmFestivalData::IsForceEnableEvent() const {
    const RemoteControlFilmFestival* remote = _remoteControl.get();
    return remote && remote->IsForceEnableEvent;
}

engine::DateTime FilmFestivalData::ForceStartTime() const {
    if (engine::PlayerPrefs::HasKey(ForceStartPrefsKey)) {
        // An unreadable text falls through and is overwritten below, so the same text is not
        // reported again.
        if (std::optional<engine::DateTime> stored =
                engine::DateTime::ParseRoundTrip(engine::PlayerPrefs::GetString(ForceStartPrefsKey)))
            return stored->ToLocalTime();
        engine::Debug::LogWarning("FilmFestivalData '" + name() + "': unreadable forced start under " +
                                  ForceStartPrefsKey + "; the forced festival starts now");
    }
    const engine::DateTime now = engine::Clock::Now();
    // Storing the start pins the week. If each call used its own now, the end would stay seven
    // days ahead and the ten-minute discount delay would never run out.
    engine::PlayerPrefs::SetString(ForceStartPrefsKey, now.ToRoundTrip());
    engine::PlayerPrefs::Save();
    return now;
}

void FilmFestivalData::ClearForceStart() const {
    // GetCurrentSchedule comes here on each unforced call, so this check spares a save when there
    // is nothing to erase.
    if (!engine::PlayerPrefs::HasKey(ForceStartPrefsKey)) return;
    engine::PlayerPrefs::DeleteKey(ForceStartPrefsKey);
    engine::PlayerPrefs::Save();
}

bool FilmFestivalData::IsPreviewPeriod() const {
    if (IsForceEnableEvent()) return true;
    const engine::DateTime now = engine::Clock::Now();
    for (const SceneEventDateSchedule& entry : _schedules) {
        const std::optional<engine::DateTime> start = entry.schedule.StartDate();
        const std::optional<engine::DateTime> end = PreviewEnd(entry.schedule, _previewPeriod);
        // The end is exclusive: with a 24-hour preview from Monday 10:00, Tuesday 09:59 is still
        // preview and Tuesday 10:00 is not. A period of 0 gives no preview.
        if (start && end && *start <= now && now < *end) return true;
    }
    return false;
}

bool FilmFestivalData::IsEventDate() const {
    if (IsForceEnableEvent()) return true;
    for (const SceneEventDateSchedule& entry : _schedules)
        if (entry.schedule.IsActive()) return true;
    return false;
}

bool FilmFestivalData::IsActivePeriod() const {
    return !IsPreviewPeriod() && IsEventDate();
}

bool FilmFestivalData::IsFirstLaunch() const {
    return !engine::PlayerPrefs::HasKey(FF_Tutorial_Save());
}

EventState FilmFestivalData::GetEventState() const {
    // Has to precede the preview test, which is also true while forced and would turn a forced
    // festival into Preview.
    if (IsForceEnableEvent()) return EventState::Active;
    if (IsPreviewPeriod()) return EventState::Preview;
    if (IsEventDate()) return EventState::Active;
    return EventState::Inactive;
}

std::optional<EventDateSchedule> FilmFestivalData::GetCurrentSchedule() const {
    if (IsForceEnableEvent()) {
        const engine::DateTime start = ForceStartTime();
        return EventDateSchedule::From(start, start.AddDays(kForcedDays));
    }
    ClearForceStart();
    for (const SceneEventDateSchedule& entry : _schedules)
        if (entry.schedule.IsActive()) return entry.schedule;
    return std::nullopt;
}

SceneData* FilmFestivalData::GetCurrentScene() const {
    const int index = GetCurrentSceneIndex();
    // Null has two causes: no current window, or a window whose scene reference is empty.
    return index < 0 ? nullptr : _schedules[static_cast<size_t>(index)].scene.get();
}

int FilmFestivalData::GetCurrentSceneIndex() const {
    // The dates are ignored while forced. The empty check keeps GetCurrentScene from indexing a
    // list without elements.
    if (IsForceEnableEvent()) return _schedules.empty() ? -1 : 0;
    for (size_t i = 0; i < _schedules.size(); ++i)
        if (_schedules[i].schedule.IsActive()) return static_cast<int>(i);
    return -1;
}

engine::TimeSpan FilmFestivalData::TimeLeftToEnd(const std::optional<EventDateSchedule>& schedule) const {
    if (!schedule) return engine::TimeSpan();
    const std::optional<engine::DateTime> end = schedule->EndDate();
    if (!end) return engine::TimeSpan();
    // FilmFestivalManager::ShowTimer takes zero or less as the end of a live festival, so a
    // missing window and a passed end have the same effect there.
    return *end - engine::Clock::Now();
}

engine::TimeSpan
FilmFestivalData::TimeLeftToEndPreviewPeriod(const std::optional<EventDateSchedule>& schedule) const {
    if (!schedule) return engine::TimeSpan();
    const std::optional<engine::DateTime> end = PreviewEnd(*schedule, _previewPeriod);
    const engine::DateTime now = engine::Clock::Now();
    if (!end || now >= *end) return engine::TimeSpan();
    return *end - now;
}

bool FilmFestivalData::IsDiscountTime() const {
    const std::optional<EventDateSchedule> schedule = GetCurrentSchedule();
    if (!schedule) return false;
    const std::optional<engine::DateTime> eventStart = PreviewEnd(*schedule, _previewPeriod);
    if (!eventStart) return false;
    const FilmFestivalShopData* shop = _filmFestivalShopData.get();
    const int delayHours = shop ? shop->DiscountHoursDelay() : 24;
    // With the defaults, a window from Monday 00:00 leaves preview on Tuesday 00:00 and reaches
    // the discount on Wednesday 00:00. A force begun at 12:00 reaches it at 12:10, and neither the
    // preview length nor the shop delay counts.
    const engine::DateTime activation = IsForceEnableEvent()
                                            ? ForceStartTime().AddMinutes(kForcedDiscountDelayMinutes)
                                            : eventStart->AddHours(delayHours);
    const engine::DateTime now = engine::Clock::Now();
    const bool result = now >= activation;
    engine::Debug::Log("[FilmFestivalData] discount: now " + now.ToInvariantString() + ", activation " +
                       activation.ToInvariantString() + ", event start " + eventStart->ToInvariantString() +
                       ", result " + (result ? "True" : "False"));
    return result;
}
