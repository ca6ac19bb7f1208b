/*
 * Builds the awaiters that a sequence can co_await. Each carries a SequenceWait, which is moved
 * into the shared SequenceRoot when the coroutine suspends.
 */
#include "platform/time/Sequence.h"

#include "platform/core/Debug.h"
#include "platform/time/Time.h"

#include <exception>

namespace engine {

void Sequence::promise_type::unhandled_exception() {
    // Game code does not throw; an escaped exception is a bug we want to see, not hide.
    Debug::LogError("Unhandled exception in a timed sequence");
    std::terminate();
}

detail::WaitAwaiter Seconds(float seconds) {
    if (seconds <= 0.0f) return NextFrame();
    // The wait stores a deadline, not a countdown, and fixes it at this call: at Time::time 10,
    // Seconds(2.5) is over at 12.5.
    return detail::WaitAwaiter{SequenceWait{WaitKind::GameSeconds, Time::time + seconds, {}}};
}

detail::WaitAwaiter RealSeconds(float seconds) {
    if (seconds <= 0.0f) return NextFrame();
    return detail::WaitAwaiter{SequenceWait{WaitKind::RealSeconds, Time::realtimeSinceStartup + seconds, {}}};
}

detail::WaitAwaiter NextFrame() {
    return detail::WaitAwaiter{SequenceWait{WaitKind::NextFrame, 0.0f, {}}};
}

detail::WaitAwaiter Until(std::function<bool()> predicate) {
    return detail::WaitAwaiter{SequenceWait{WaitKind::Until, 0.0f, std::move(predicate)}};
}

detail::WaitAwaiter While(std::function<bool()> predicate) {
    // The negation takes ownership of the predicate, since it is tested long after this call has
    // returned.
    std::function<bool()> negated = [p = std::move(predicate)] { return !p(); };
    return Until(std::move(negated));
}

} // namespace engine
