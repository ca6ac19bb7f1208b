#pragma once
// Scalar maths in single precision. Every function works in float and calls the float overloads of
// the standard library, so results never pass through double: money and timers must give the same
// figures on every machine.

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // The smallest positive float (a denormal): "anything but zero".
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static float Abs(float f) { return std::fabs(f); }
    // INT32_MIN has no positive counterpart; it gives INT32_MAX instead of overflowing.
    static int32_t Abs(int32_t value);
    // 1 for zero and positive values, -1 for negative ones (and NaN).
    static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

    static float Min(float a, float b) { return a < b ? a : b; }
    static float Max(float a, float b) { return a > b ? a : b; }
    static int32_t Min(int32_t a, int32_t b) { return a < b ? a : b; }
    static int32_t Max(int32_t a, int32_t b) { return a > b ? a : b; }
    // Of a list of values; 0 for an empty list.
    static float Min(std::initializer_list<float> values);
    static float Max(std::initializer_list<float> values);
    static int32_t Min(std::initializer_list<int32_t> values);
    static int32_t Max(std::initializer_list<int32_t> values);

    // `value` limited to [min, max]; expects min <= max (otherwise min wins for low values and max
    // for high ones). NaN passes through.
    static float Clamp(float value, float min, float max);
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    // a + (b - a) * t with t limited to [0, 1].
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where `value` lies between a and b, in [0, 1]; 0 when a == b.
    static float InverseLerp(float a, float b, float value);
    // Steps `current` towards `target` by at most `maxDelta` (a negative delta moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    // Like MoveTowards for angles in degrees, taking the short way round (wraps at 360).
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    // Shortest signed difference between two angles in degrees, in [-180, 180].
    static float DeltaAngle(float current, float target);
    // Lerp for angles in degrees, the short way round; t limited to [0, 1].
    static float LerpAngle(float a, float b, float t);
    // t wrapped into [0, length); `length` must be > 0, otherwise 0 is returned.
    static float Repeat(float t, float length);
    // t bounced back and forth between 0 and `length` (> 0, otherwise 0 is returned).
    static float PingPong(float t, float length);
    // Hermite ease between from and to; t limited to [0, 1].
    static float SmoothStep(float from, float to, float t);
    // Critically damped spring from `current` towards `target`. `currentVelocity` is read and
    // updated (keep it between calls); `smoothTime` (seconds, raised to 0.0001) is roughly the time
    // to reach the target; `maxSpeed` (>= 0) caps the speed (Infinity for none); `deltaTime` <= 0 leaves
    // everything as it is. Never overshoots the target.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    // Equal within a relative tolerance of 1e-6 (absolute near zero).
    static bool Approximately(float a, float b);

    static float Sqrt(float f) { return std::sqrt(f); }
    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    static float Sin(float radians) { return std::sin(radians); }
    static float Cos(float radians) { return std::cos(radians); }
    static float Tan(float radians) { return std::tan(radians); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
    static float Round(float f) { return std::nearbyint(f); }

    // Integer conversions. The value must fit in int32; NaN and values out of range give INT32_MIN
    // (the processor's "integer indefinite"), never undefined behaviour.
    static int32_t RoundToInt(float f); // halves to even
    static int32_t FloorToInt(float f);
    static int32_t CeilToInt(float f);
    // Halves away from zero (2.5 -> 3, -2.5 -> -3): the "K" amount display. Saturates like
    // RoundToIntSaturating.
    static int32_t RoundHalfAwayFromZero(float f);
    // Halves to even, clamped to [INT32_MIN, INT32_MAX]; NaN gives 0. For money.
    static int32_t RoundToIntSaturating(float f);
};

} // namespace engine
