/*
 * Serves the current time from either a frozen instant or the machine clock plus an accumulated
 * step, and keeps the local offset separately. One mutex guards all of that state. It is not
 * recursive, so anything that asks the clock for its offset, such as DateTime's local conversions,
 * must run before the lock is taken.
 */
#include "platform/services/Clock.h"

#include "platform/core/Debug.h"

#include <chrono>
#include <cmath>
#include <ctime>
#include <mutex>
#include <optional>

namespace engine {
namespace {

constexpr int kMaxOffsetMinutes = 14 * 60;

// Asked once and cached for the life of the process, so a later change of zone or daylight saving
// is not picked up. tm_gmtoff is in seconds, hence the division; a failed lookup counts as UTC.
int MachineOffsetMinutes() {
    static const int offset = [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (localtime_r(&now, &local) == nullptr) {
            return 0;
        }
        return static_cast<int>(local.tm_gmtoff / 60);
    }();
    return offset;
}

struct ClockState {
    std::mutex mutex;
    std::optional<int64_t> fixedUtcTicks;
    TimeSpan systemStep;
    std::optional<int> offsetMinutes; // unset: the machine's
};

ClockState& State() {
    static ClockState state;
    return state;
}

int64_t SystemUtcTicks() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    // Ticks are 100 ns long, ten million to the second.
    const int64_t hundredNs =
        std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10000000>>>(sinceEpoch)
            .count();
    return DateTime::UnixEpochTicks + hundredNs;
}

// The caller must hold state.mutex.
int OffsetLocked(const ClockState& state) {
    return state.offsetMinutes ? *state.offsetMinutes : MachineOffsetMinutes();
}

} // namespace

DateTime Clock::UtcNow() {
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fixedUtcTicks) {
        return DateTime::FromTicks(*state.fixedUtcTicks, DateTimeKind::Utc);
    }
    return DateTime::FromTicks(SystemUtcTicks(), DateTimeKind::Utc).Add(state.systemStep);
}

DateTime Clock::Now() {
    // UtcNow and UtcOffsetMinutes each take the mutex in turn, so this method must not hold it
    // itself.
    const DateTime utc = UtcNow();
    return utc.AddMinutes(UtcOffsetMinutes()).WithKind(DateTimeKind::Local);
}

void Clock::SetFixed(DateTime utc) {
    // Converted before locking, because ToUniversalTime calls UtcOffsetMinutes, which locks the
    // same mutex.
    const DateTime value = utc.Kind() == DateTimeKind::Local ? utc.ToUniversalTime() : utc;
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.fixedUtcTicks = value.Ticks();
    state.systemStep = TimeSpan();
}

void Clock::Advance(double seconds) {
    if (!std::isfinite(seconds)) {
        Debug::LogError("Clock.Advance: the step must be a finite number of seconds");
        return;
    }
    const TimeSpan step = TimeSpan::FromSeconds(seconds);
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.fixedUtcTicks) {
        // Add clamps, so a huge step stops at the end of the DateTime range.
        state.fixedUtcTicks = DateTime::FromTicks(*state.fixedUtcTicks).Add(step).Ticks();
    } else {
        // Steps add up: 60 and then -10 leave the clock 50 seconds ahead.
        state.systemStep += step;
    }
}

// The local offset is left as it was; UseMachineUtcOffset resets that.
void Clock::UseSystem() {
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.fixedUtcTicks.reset();
    state.systemStep = TimeSpan();
}

bool Clock::IsFixed() {
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.fixedUtcTicks.has_value();
}

void Clock::SetUtcOffsetMinutes(int minutes) {
    if (minutes < -kMaxOffsetMinutes || minutes > kMaxOffsetMinutes) {
        // The 840 in the message is written out, so it must change along with kMaxOffsetMinutes.
        Debug::LogError("Clock.SetUtcOffsetMinutes: " + std::to_string(minutes) +
                        " is outside -840..840 minutes; the offset is unchanged");
        return;
    }
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.offsetMinutes = minutes;
}

int Clock::UtcOffsetMinutes() {
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return OffsetLocked(state);
}

void Clock::UseMachineUtcOffset() {
    ClockState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.offsetMinutes.reset();
}

} // namespace engine
