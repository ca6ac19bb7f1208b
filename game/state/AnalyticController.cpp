/*
 * Builds the common analytics parameters, adapts events to the film festival and measures how long
 * a level change takes. Events pass through SendAnalytics, which lets FilmFestivalChecker rename
 * them and rewrite their map before the kit logs them. The loading time spans two levels:
 * LoadingStarted stores the cinema and the clock in the preferences, and LoadingEnded, run from
 * Start in the next level, reads them back and deletes the start time. The stored text is checked
 * strictly, since a bad value must not become a date.
 */
#include "game/state/AnalyticController.h"

#include "game/state/SaveLoadSystem.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/kit/PublisherKit.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>
#include <limits>

using engine::PlayerPrefs;

namespace {

// [space][sign]digits[space] as a signed 64-bit number.
bool ParseInt64(const std::string& text, int64_t& out) {
    size_t i = 0, end = text.size();
    auto space = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (i < end && space(text[i]))
        ++i;
    while (end > i && space(text[end - 1]))
        --end;
    bool negative = false;
    // One sign at most is taken; a space after it, as in "- 5", fails in the digit loop.
    if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    if (i == end) return false;
    uint64_t value = 0;
    // The negative range reaches one further than the positive one, so the lowest 64-bit number
    // still parses.
    const uint64_t limit = negative ? uint64_t(std::numeric_limits<int64_t>::max()) + 1
                                    : uint64_t(std::numeric_limits<int64_t>::max());
    for (; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        const uint64_t digit = uint64_t(text[i] - '0');
        // Tested before multiplying, so value never overflows. With the positive limit
        // 9223372036854775807 and value 922337203685477580, a next digit 7 passes, as (limit - 7)
        // / 10 equals value, but 8 gives one less and is refused.
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    // Negating while unsigned avoids the signed overflow that the lowest number would cause. On
    // failure `out` is left untouched.
    out = negative ? static_cast<int64_t>(0 - value) : static_cast<int64_t>(value);
    return true;
}

} // namespace

void AnalyticController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void AnalyticController::Start() {
    LoadingEnded();
}

void AnalyticController::SendAnalytics(const std::string& eventName, AnalyticsParameters& parameters,
                                       bool timed) {
    // Must come before the debug tag: mission events get a newly built map there, which would lose
    // "UserDebug".
    const std::string name = FilmFestivalChecker(eventName, parameters);
    const DebugManager* debug = DebugManager::instance.get();
    if (debug && debug->IsUserDebug()) parameters.Set("UserDebug", debug->userDebugName);
    // The kit logs timed and untimed events alike; every event of the game is untimed anyway.
    (void)timed;
    engine::PublisherKit::Instance().LogEvent(name, parameters.entries());
}

std::string AnalyticController::FilmFestivalChecker(const std::string& eventName,
                                                    AnalyticsParameters& parameters) {
    if (!IsEventLevel()) return eventName;
    std::string name = eventName;
    AnalyticsParameters rewritten = parameters;
    if (eventName == "missionStarted") {
        // Built from the map before the prefix is added: cinema "Roxy" gives the eventName
        // "Roxy_FilmFestival", and only afterwards does cinemaName become "FF_Roxy".
        rewritten = GetEventParameters(parameters, false);
        name = "LiveOpsMissionStarted";
    } else if (eventName == "missionCompleted") {
        rewritten = GetEventParameters(parameters, false);
        name = "LiveOpsMissionCompleted";
    }
    for (const char* key : {"cinemaName", "location"}) {
        // The prefix is added without looking for an earlier one, so a map sent twice would carry
        // "FF_FF_". Build a new map for each event.
        if (rewritten.Contains(key)) rewritten.Set(key, "FF_" + rewritten.TextOf(key));
    }
    if (rewritten.Contains("missionID")) rewritten.Set("missionID", LO_missionID());
    // Callers that keep the map see the event as it was sent.
    parameters = std::move(rewritten);
    return name;
}

AnalyticsParameters AnalyticController::GetEventParameters(const AnalyticsParameters& parameters,
                                                           bool GC_Event) {
    AnalyticsParameters out;
    out.Set("LO_missionID", LO_missionID());
    if (GC_Event) {
        out.Set("eventID", CollectiblesEventId());
        out.Set("eventName", CollectiblesEventName());
        out.Set("eventType", "progression_based");
        out.Set("eventPointsBalance", CollectiblesEventPoints());
    } else {
        out.Set("eventID", 1);
        out.Set("eventName", parameters.TextOf("cinemaName") + "_FilmFestival");
        out.Set("eventType", "film_festival");
        out.Set("eventPointsBalance", FilmTicketsBalance());
    }
    out.Set("currentLevel", ProgressRewardLevel());
    for (const char* key : {"sc_balance", "hc_balance", "cinemaName"}) {
        // A missing key costs only that entry and a warning; the event is still sent.
        if (const engine::AnalyticsValue* value = parameters.Find(key)) {
            out.Set(key, AnalyticsArg(*value));
        } else {
            engine::Debug::LogWarning(std::string("[Analytics] a live-event mission map lacks \"") + key +
                                      "\"; sent without it");
        }
    }
    out.Set("requiredAmount", 52);
    out.Set("eventTimeLeft", GC_Event ? CollectiblesEventTimeLeftMinutes() : FestivalTimeLeftMinutes());
    return out;
}

int AnalyticController::GetMissionID() {
    // Mission 7 in the second rebuild gives 20007. Ids of different rebuilds stay apart as long as
    // mission numbers are below 10000.
    return CinemaMissionNumber() + 10000 * GetReplayNumber();
}

int AnalyticController::LO_missionID() {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    // Without a task manager the result is 1, the same as for task number 0.
    return (tasks ? tasks->currentTaskNumber() : 0) + 1;
}

AnalyticsParameters AnalyticController::GetMissionParams(int totalPrice) {
    AnalyticsParameters out;
    out.Set("requiredAmount", totalPrice);
    out.Set("cinemaName", CinemaName());
    return out;
}

void AnalyticController::MergeDictionaries(AnalyticsParameters& dataToSend,
                                           const AnalyticsParameters& user_properties) {
    // On a shared key the value from user_properties wins.
    for (const auto& [key, value] : user_properties)
        dataToSend.Set(key, AnalyticsArg(value));
}

bool AnalyticController::AllowedToSend(const std::string& eventName) {
    const std::string key = eventName + CinemaName();
    if (PlayerPrefs::HasKey(key)) return false;
    // Asking uses up the permission: a second call for the same event and cinema returns false
    // even if nothing was sent. Call it only once every other condition holds.
    PlayerPrefs::SetInt(key, 1);
    return true;
}

void AnalyticController::LoadingStarted() {
    if (!SaveLoadSystem::instance) return;
    const std::string cinema = CinemaName();
    PlayerPrefs::SetString(LastCinemaNameKey, cinema);
    // A tick count needs 64 bits, so it is kept as text and comes back through ParseInt64.
    PlayerPrefs::SetString(LevelLoadingStartedTimeKey, std::to_string(engine::Clock::Now().Ticks()));
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    p.Set("cinemaName", cinema);
    SendAnalytics("loading_started", p, false);
}

void AnalyticController::LoadingEnded() {
    if (!PlayerPrefs::HasKey(LevelLoadingStartedTimeKey)) return;
    const std::string text = PlayerPrefs::GetString(LevelLoadingStartedTimeKey, "");
    int64_t ticks = 0;
    // The range is checked before FromTicks, so only a valid tick count is made into a date.
    if (!ParseInt64(text, ticks) || ticks < engine::DateTime::MinTicks ||
        ticks > engine::DateTime::MaxTicks) {
        engine::Debug::LogWarning(std::string("[Analytics] ") + LevelLoadingStartedTimeKey + " holds '" +
                                  text + "', which is no date; \"loading_ended\" is not sent");
        return;
    }
    const engine::DateTime started = engine::DateTime::FromTicks(ticks, engine::DateTimeKind::Local);
    // Whole seconds, cut towards zero: 2.9 s counts as 2. A clock set back in between gives a
    // negative number, which is sent as it is.
    const int64_t seconds = (engine::Clock::Now() - started).Ticks() / engine::TimeSpan::TicksPerSecond;
    // Clamped because a start far in the past can exceed 32 bits of seconds, and a plain cast
    // would then give an unrelated number.
    const int32_t loadingTime = static_cast<int32_t>(std::clamp<int64_t>(
        seconds, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    AnalyticsParameters p;
    p.Set("missionID", GetMissionID());
    p.Set("replayNumber", GetReplayNumber());
    p.Set("sc_balance", ScBalance());
    p.Set("hc_balance", HcBalance());
    // The name stored by LoadingStarted, as the current cinema may already be another one.
    p.Set("cinemaName", PlayerPrefs::GetString(LastCinemaNameKey, ""));
    p.Set("loading_time", loadingTime);
    SendAnalytics("loading_ended", p, false);
    // Removed so that a later Start without a new LoadingStarted does not report this loading
    // again.
    PlayerPrefs::DeleteKey(LevelLoadingStartedTimeKey);
}
