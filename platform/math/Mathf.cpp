/*
 * Scalar helpers for clamping, wrapping, smoothing and rounding. Repeat carries the wrapping:
 * PingPong and DeltaAngle use it, and MoveTowardsAngle and LerpAngle build on DeltaAngle. The
 * rounding functions round in float and then convert through one of two helpers, which differ in
 * what NaN and values beyond int32 become.
 */
#include "platform/math/Mathf.h"

namespace engine {

namespace {

// 2^31 is exactly representable in float; int32 holds [-2^31, 2^31).
constexpr float kTwoPow31 = 2147483648.0f;

bool FitsInt32(float integral) {
    // NaN fails this test. The upper bound is strict because 2^31 itself does not fit.
    return integral >= -kTwoPow31 && integral < kTwoPow31;
}

// `integral` already holds a whole number (or NaN / infinity).
int32_t ToIntOrIndefinite(float integral) {
    // A cast out of range is undefined in C++, so NaN and overflow in either direction give
    // INT32_MIN.
    return FitsInt32(integral) ? static_cast<int32_t>(integral) : INT32_MIN;
}

int32_t ToIntSaturating(float integral) {
    // NaN would slip past both range tests below and reach the cast.
    if (integral != integral) return 0;
    if (integral >= kTwoPow31) return INT32_MAX;
    if (integral < -kTwoPow31) return INT32_MIN;
    return static_cast<int32_t>(integral);
}

} // namespace

int32_t Mathf::Abs(int32_t value) {
    // Negating INT32_MIN would overflow.
    if (value == INT32_MIN) return INT32_MAX;
    return value < 0 ? -value : value;
}

float Mathf::Min(std::initializer_list<float> values) {
    // An empty list gives 0, here and in the other list overloads.
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values)
        result = Min(result, v);
    return result;
}

float Mathf::Max(std::initializer_list<float> values) {
    if (values.size() == 0) return 0.0f;
    float result = *values.begin();
    for (float v : values)
        result = Max(result, v);
    return result;
}

int32_t Mathf::Min(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 0;
    int32_t result = *values.begin();
    for (int32_t v : values)
        result = Min(result, v);
    return result;
}

int32_t Mathf::Max(std::initializer_list<int32_t> values) {
    if (values.size() == 0) return 0;
    int32_t result = *values.begin();
    for (int32_t v : values)
        result = Max(result, v);
    return result;
}

float Mathf::Clamp(float value, float min, float max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

int32_t Mathf::Clamp(int32_t value, int32_t min, int32_t max) {
    if (value < min) return min;
    if (value > max) return max;
    return value;
}

float Mathf::InverseLerp(float a, float b, float value) {
    // Avoids dividing by zero. a may exceed b: (10, 0, 2.5) gives 0.75.
    if (a == b) return 0.0f;
    return Clamp01((value - a) / (b - a));
}

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    // Landing on target here prevents overshoot: 8 towards 10 by 3 gives 10.
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Returns target itself when within reach; otherwise the result is not wrapped: 350 towards 10
    // by 15 gives 365.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // Leaves the short way round, in (-180, 180]: 350 to 10 gives 20, 10 to 350 gives -20.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}

float Mathf::Repeat(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    // For t = -30 and length 360, Floor gives -1 and the result is 330.
    const float wrapped = Clamp(t - Floor(t / length) * length, 0.0f, length);
    // A tiny negative t rounds up to exactly `length`; that is the start of the next lap.
    return wrapped >= length ? 0.0f : wrapped;
}

float Mathf::PingPong(float t, float length) {
    if (!(length > 0.0f)) return 0.0f;
    const float lap = Repeat(t, length * 2.0f);
    // Each lap runs up and back: t = 5 with length 3 gives 1.
    return length - Abs(lap - length);
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // With no time elapsed, currentVelocity stays as it was.
    if (!(deltaTime > 0.0f)) return current;
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // Cheap stand-in for exp(-omega * deltaTime), close enough over the useful range.
    const float k = omega * deltaTime;
    const float decay = 1.0f / (1.0f + k + 0.48f * k * k + 0.235f * k * k * k);

    // target moves when the distance is clamped below; the overshoot test needs the real one.
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    // Must follow temp, which needs the old velocity.
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    // Passed the target: stop on it.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        // Rising from 0 to 10, an output of 10.2 makes both sides true; falling from 10 to 0, -0.2
        // makes both false.
        output = originalTarget;
        currentVelocity = 0.0f;
    }
    return output;
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance scales with the larger magnitude; without the Epsilon floor two zeros would
    // fail the strict test.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int32_t Mathf::RoundToInt(float f) {
    // Halves go to even in the default rounding mode: 2.5 gives 2, 3.5 gives 4.
    return ToIntOrIndefinite(std::nearbyint(f));
}
int32_t Mathf::FloorToInt(float f) {
    return ToIntOrIndefinite(std::floor(f));
}
int32_t Mathf::CeilToInt(float f) {
    return ToIntOrIndefinite(std::ceil(f));
}
int32_t Mathf::RoundHalfAwayFromZero(float f) {
    // 2.5 gives 3 and -2.5 gives -3.
    return ToIntSaturating(std::round(f));
}
int32_t Mathf::RoundToIntSaturating(float f) {
    return ToIntSaturating(std::nearbyint(f));
}

} // namespace engine
