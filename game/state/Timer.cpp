/*
 * Keeps named timers as text in the preference store and answers questions about them by
 * subtracting the stored start from the clock. ReadStart is the one place that parses that text.
 * The remaining time, its text, the passed hours and the active test all go through
 * GetRemainingTime, so the clamp at zero made there is what they compare with. Starting and
 * stopping flush the store; the queries write nothing to it.
 */
#include "game/state/Timer.h"

#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"

#include <cstdio>
#include <optional>
#include <set>

using engine::DateTime;
using engine::PlayerPrefs;
using engine::TimeSpan;

namespace {

// The stored start as a local time; none when the key is missing, empty or not a date. A bad text
// is reported once per name and text, since some callers ask every frame.
std::optional<DateTime> ReadStart(const std::string& timerName) {
    const std::string text = PlayerPrefs::GetString(timerName, "");
    if (text.empty()) return std::nullopt;
    std::optional<DateTime> start = DateTime::TryParse(text);
    if (!start) {
        // The set lasts for the whole run and is shared by all timers. The newline keeps name and
        // text apart, so that "a" with "bc" and "ab" with "c" count as different pairs.
        static std::set<std::string> reported;
        if (reported.insert(timerName + '\n' + text).second) {
            engine::Debug::LogWarning("[Timer] '" + timerName + "' holds '" + text +
                                      "', which is not a date; the timer counts as not running");
        }
        return std::nullopt;
    }
    // A stored offset gives a Local value already; a text without zone is taken as local time.
    return start->Kind() == engine::DateTimeKind::Utc ? start->ToLocalTime() : *start;
}

} // namespace

void Timer::StartTimer(const std::string& timerName) {
    PlayerPrefs::SetString(timerName, engine::Clock::Now().ToRoundTrip());
    PlayerPrefs::Save();
}

void Timer::StopTimer(const std::string& timerName) {
    PlayerPrefs::DeleteKey(timerName);
    PlayerPrefs::Save();
}

TimeSpan Timer::GetElapsedTime(const std::string& timerName) {
    std::optional<DateTime> start = ReadStart(timerName);
    if (!start) return TimeSpan::Zero();
    return engine::Clock::Now() - *start;
}

TimeSpan Timer::GetRemainingTime(const std::string& timerName, int totalSeconds) {
    std::optional<DateTime> start = ReadStart(timerName);
    if (!start) return TimeSpan::Zero();
    // With totalSeconds 3600, a start 600 seconds ago leaves 3000; a start 4000 seconds ago gives
    // -400, returned as zero. A start in the future leaves more than totalSeconds.
    TimeSpan remaining = TimeSpan::FromSeconds(totalSeconds) - (engine::Clock::Now() - *start);
    return remaining > TimeSpan::Zero() ? remaining : TimeSpan::Zero();
}

std::string Timer::GetRemainingTimeString(const std::string& timerName, int totalSeconds) {
    // Tested first because GetRemainingTime gives zero for a missing key and for a finished timer
    // alike.
    if (!PlayerPrefs::HasKey(timerName)) return "error";
    TimeSpan remaining = GetRemainingTime(timerName, totalSeconds);
    if (remaining == TimeSpan::Zero()) return "00:00:00";
    char text[16];
    // Hours() stays below 24, so 90000 seconds print as "01:00:00", and the eight characters fit
    // the buffer.
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", remaining.Hours(), remaining.Minutes(),
                  remaining.Seconds());
    return text;
}

float Timer::GetPassedTimeInHours(const std::string& timerName, int totalSeconds) {
    TimeSpan remaining = GetRemainingTime(timerName, totalSeconds);
    // A finished timer gives 0, not its full length: a 7200 second timer with 1800 left gives 1.5,
    // then drops to 0 at its end.
    if (remaining == TimeSpan::Zero()) return 0.0f;
    return static_cast<float>(totalSeconds - remaining.TotalSeconds()) / 3600.0f;
}

bool Timer::IsTimerActive(const std::string& timerName, int totalSeconds) {
    return PlayerPrefs::HasKey(timerName) && GetRemainingTime(timerName, totalSeconds) != TimeSpan::Zero();
}

bool Timer::IsTimerInToday(const std::string& timerName) {
    std::optional<DateTime> start = ReadStart(timerName);
    // Compares calendar days, not 24 hours: a timer started at 23:59 no longer counts one minute
    // later.
    return start && start->Date() == engine::Clock::Today();
}
