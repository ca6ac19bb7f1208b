#pragma once
// Named wall-clock timers that survive restarts: a timer is one preference key holding the local
// moment it was started, as round-trip date-time text (2024-05-01T13:45:30.1234567+02:00). Nothing
// ticks; every query compares the stored start with the local clock (engine::Clock) at the call.
//
// A key that is missing, empty or not a date counts as a timer that is not running, with nothing
// elapsed and nothing remaining; only GetRemainingTimeString tells a missing key ("error") from
// an unreadable one ("00:00:00").

#include "platform/services/TimeSpan.h"

#include <string>

class Timer {
public:
    // Stores the current local time under `timerName` and flushes the store at once. Starting a
    // running timer restarts it. Any name is accepted (it is the preference key).
    static void StartTimer(const std::string& timerName);
    // Deletes the key and flushes the store at once.
    static void StopTimer(const std::string& timerName);

    // Now minus the start; negative when the clock was set back before the start; zero when the
    // timer is missing or unreadable.
    static engine::TimeSpan GetElapsedTime(const std::string& timerName);
    // totalSeconds minus the elapsed time when that is above zero, else zero; zero when the timer
    // is missing or unreadable. totalSeconds: whole seconds, any value.
    static engine::TimeSpan GetRemainingTime(const std::string& timerName, int totalSeconds);
    // "error" when the key does not exist; "00:00:00" when nothing remains; otherwise hours of the
    // day, minutes and seconds of the remaining time, two digits each (days and fractions dropped).
    static std::string GetRemainingTimeString(const std::string& timerName, int totalSeconds);
    // 0 when nothing remains; otherwise (totalSeconds - remaining seconds) / 3600 in single precision.
    static float GetPassedTimeInHours(const std::string& timerName, int totalSeconds);
    // The key exists and some time remains.
    static bool IsTimerActive(const std::string& timerName, int totalSeconds);
    // The timer is readable and was started on today's local calendar date.
    static bool IsTimerInToday(const std::string& timerName);
};
