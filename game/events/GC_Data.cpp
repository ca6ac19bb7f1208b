/*
 * Decides when a collectibles event runs, when its discount and closing period begin, and what
 * speed applies at a given iteration. The discount and deadline tests go through
 * GetCurrentSchedule, which gives either a forced seven-day window or the first listed window that
 * is active. The forced start is kept in PlayerPrefs, so these const queries may write or delete a
 * stored key.
 */
#include "game/events/GC_Data.h"

#include "game/state/CurrencyData.h"
#include "game/state/RemoteControlGenericCollectables.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"

#include <algorithm>

GC_Data::GC_Data() {
    const engine::DateTime now = engine::Clock::Now();
    schedules.push_back(EventDateSchedule::From(now, now.AddDays(7)));
}

void GC_Data::OnLoaded() {
    // Problems are reported and the data is left as it is; the index in the message counts from 0.
    for (size_t i = 0; i < schedules.size(); ++i) {
        const EventDateSchedule& s = schedules[i];
        for (const Date* d : {&s._startDate, &s._endDate}) {
            if (!d->IsValid()) {
                engine::Debug::LogError("GC_Data '" + name() + "': schedule " + std::to_string(i) + " has " +
                                        d->ToText() + ", which is no real date; that window never opens");
            }
        }
    }
    if (interpolationCount <= 0) {
        engine::Debug::LogError("GC_Data '" + name() + "': interpolationCount " +
                                std::to_string(interpolationCount) +
                                " must be above 0; the target speed takes the full factor");
    }
}

std::string GC_Data::EventNameForAnalytics() const {
    return "LO_" + ToString(eventName);
}

std::string GC_Data::ForceStartPrefsKey() const {
    return "GC_ForceEnableStart_" + ToString(eventName);
}

bool GC_Data::IsForceEnableEvent() const {
    const RemoteControlGenericCollectables* remote = _remoteControl.get();
    return remote && remote->IsForceEnableEvent;
}

bool GC_Data::IsEventDate() const {
    if (IsForceEnableEvent()) return true;
    return std::any_of(schedules.begin(), schedules.end(),
                       [](const EventDateSchedule& s) { return s.IsActive(); });
}

std::optional<EventDateSchedule> GC_Data::GetCurrentSchedule() const {
    if (IsForceEnableEvent()) {
        const engine::DateTime start = ForceStartTime();
        return EventDateSchedule::From(start, start.AddDays(7));
    }
    // Forcing is off here, so a start left by an earlier forced season is dropped. The next forced
    // season then begins afresh instead of resuming the old seven days.
    ClearForceStart();
    // Where windows overlap, the one listed first wins.
    for (const EventDateSchedule& s : schedules)
        if (s.IsActive()) return s;
    return std::nullopt;
}

engine::DateTime GC_Data::ForceStartTime() const {
    const std::string key = ForceStartPrefsKey();
    if (engine::PlayerPrefs::HasKey(key)) {
        // Text that cannot be parsed falls through to the code below, which replaces it with the
        // present time.
        if (std::optional<engine::DateTime> stored =
                engine::DateTime::ParseRoundTrip(engine::PlayerPrefs::GetString(key)))
            return stored->ToLocalTime();
        engine::Debug::LogWarning("GC_Data '" + name() + "': unreadable forced start under " + key +
                                  "; the forced season starts now");
    }
    const engine::DateTime now = engine::Clock::Now();
    // Stored at once so that later calls return the same start. Otherwise the window would move
    // forward with each call, and neither its end nor the discount threshold would be reached.
    engine::PlayerPrefs::SetString(key, now.ToRoundTrip());
    engine::PlayerPrefs::Save();
    return now;
}

void GC_Data::ClearForceStart() const {
    const std::string key = ForceStartPrefsKey();
    if (!engine::PlayerPrefs::HasKey(key)) return;
    engine::PlayerPrefs::DeleteKey(key);
    engine::PlayerPrefs::Save();
}

bool GC_Data::IsDeadlinePeriod() const {
    if (IsForceEnableEvent()) return false;
    const std::optional<EventDateSchedule> schedule = GetCurrentSchedule();
    // Without this exit a missing window would look like a deadline, since TimeLeftToEnd returns a
    // zero span for it.
    if (!schedule) return false;
    return TimeLeftToEnd(schedule).TotalHours() <= static_cast<double>(_deadlineHoursPeriod);
}

engine::TimeSpan GC_Data::TimeLeftToEnd(const std::optional<EventDateSchedule>& schedule) {
    if (!schedule) return engine::TimeSpan();
    const std::optional<engine::DateTime> end = schedule->EndDate();
    if (!end) return engine::TimeSpan();
    // Becomes negative once the end has passed.
    return *end - engine::Clock::Now();
}

bool GC_Data::IsDiscountTime() const {
    const std::optional<EventDateSchedule> schedule = GetCurrentSchedule();
    if (!schedule) return false;
    const std::optional<engine::DateTime> start = schedule->StartDate();
    if (!start) return false;
    const GC_Data_Shop* shop = _gcDataShop.get();
    // With a start at 09:00, a forced event discounts from 09:10. An unforced one waits for the
    // shop's delay, or without a shop until 09:00 the next day.
    const engine::DateTime threshold =
        IsForceEnableEvent() ? start->AddMinutes(10) : start->AddHours(shop ? shop->_discountHoursDelay : 24);
    return engine::Clock::Now() >= threshold;
}

float GC_Data::InterpolatedSpeed(int iteration, float playerSpeed) const {
    // A count of 0 or less is a data error (logged at load): the full factor then.
    float t = 1.0f;
    if (interpolationCount > 0) {
        // Iterations outside the range use the nearest end. With a count of 4, iteration 1 gives t
        // = 0.25; multipliers from 1 to 2 then give a factor of 1.25, and a player speed of 4
        // becomes 5 before the remote multiplier.
        const int clamped = std::clamp(iteration, 0, interpolationCount);
        t = std::clamp(static_cast<float>(clamped) / static_cast<float>(interpolationCount), 0.0f, 1.0f);
    }
    const float factor = minSpeedPlayerMultiplier + t * (maxSpeedPlayerMultiplier - minSpeedPlayerMultiplier);
    const RemoteControlGenericCollectables* remote = _remoteControl.get();
    const float multiplier = remote ? remote->SpeedMultiplier : 1.0f;
    const float speed = multiplier * (factor * playerSpeed);
    // The cap comes last, so a remote multiplier cannot push the result above it.
    return std::min(speed, capSpeed);
}

void GC_Data::SetDependencies(GC_Data_Pass* pass, GC_Data_Tutorial* tutorial, GC_Data_Shop* shop,
                              GC_EventNames name) {
    _gcDataPass = engine::Ref<GC_Data_Pass>(pass);
    _gcDataTutorial = engine::Ref<GC_Data_Tutorial>(tutorial);
    _gcDataShop = engine::Ref<GC_Data_Shop>(shop);
    eventName = name;
}

void GC_Data::SetInteractionReferences(engine::GameObject* area, engine::GameObject* targetGroup,
                                       engine::GameObject* item) {
    interactionArea = engine::Ref<engine::GameObject>(area);
    target = engine::Ref<engine::GameObject>(targetGroup);
    interactionItem = engine::Ref<engine::GameObject>(item);
}

// Null when no pass is linked or the pass has no item, so callers have to test the result.
CurrencyData* GC_Data::ItemCurrency() const {
    const GC_Data_Pass* pass = _gcDataPass.get();
    return pass ? pass->item.get() : nullptr;
}
