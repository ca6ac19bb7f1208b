#pragma once
// Rotation as a unit quaternion, in the engine's left-handed, Y-up space: a positive angle about an
// axis turns clockwise when seen from the tip of the axis, so +90 degrees about Y turns forward
// (0, 0, 1) into right (1, 0, 0), and +90 about X turns forward into down.
//
// Euler angles are degrees applied Z first, then X, then Y (roll, pitch, yaw: q = qY * qX * qZ).

#include "platform/math/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static const Quaternion identity;

    // Exact component equality; use Approximately to compare rotations.
    constexpr bool operator==(const Quaternion& q) const {
        return x == q.x && y == q.y && z == q.z && w == q.w;
    }
    constexpr bool operator!=(const Quaternion& q) const { return !(*this == q); }

    // Euler angles in degrees, each in [0, 360). Near straight up or down (pitch 90 or 270) the roll
    // is folded into the yaw and reported as 0.
    Vector3 eulerAngles() const;
    // Unit length copy; a zero quaternion gives identity.
    Quaternion normalized() const { return Normalize(*this); }
    void Normalize() { *this = Normalize(*this); }
    // Angle in degrees, [0, 360], and unit axis; identity gives angle 0 about +X.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(const Vector3& degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // Rotation of `degrees` about `axis` (any length); a (nearly) zero axis gives identity.
    static Quaternion AngleAxis(float degrees, const Vector3& axis);
    // Rotation whose +Z points along `forward` and whose +Y is as close to `upwards` as possible.
    // Zero forward gives identity; an up parallel to forward falls back to the shortest turn from +Z.
    static Quaternion LookRotation(const Vector3& forward, const Vector3& upwards = Vector3::up);
    // Shortest rotation turning direction `from` into direction `to` (any lengths; zero gives identity).
    static Quaternion FromToRotation(const Vector3& from, const Vector3& to);
    // Conjugate over squared length (the conjugate for unit quaternions); zero gives identity.
    static Quaternion Inverse(const Quaternion& q);
    static constexpr float Dot(const Quaternion& a, const Quaternion& b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // Angle between two rotations in degrees, [0, 180].
    static float Angle(const Quaternion& a, const Quaternion& b);
    // Turns `from` towards `to` by at most `maxDegreesDelta`, never past it (negative turns away).
    static Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta);
    // Spherical interpolation the short way round; Slerp limits t to [0, 1].
    static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t);
    // Normalised linear interpolation the short way round, t limited to [0, 1]; cheaper than Slerp.
    static Quaternion Lerp(const Quaternion& a, const Quaternion& b, float t);
    static Quaternion Normalize(const Quaternion& q);
};

inline constexpr Quaternion Quaternion::identity{0.0f, 0.0f, 0.0f, 1.0f};

// a * b applies b first, then a.
constexpr Quaternion operator*(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// Rotates `v` by the unit quaternion `q`.
Vector3 operator*(const Quaternion& q, const Vector3& v);

// Same rotation within `eps` per component (q and -q are the same rotation).
bool Approximately(const Quaternion& a, const Quaternion& b, float eps = 1e-4f);

} // namespace engine
