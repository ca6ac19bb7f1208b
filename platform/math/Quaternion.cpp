#include "platform/math/Quaternion.h"

namespace engine {

namespace {

// Below this cos(pitch) (float noise for an exact 90 degrees) the yaw and roll axes coincide: the
// roll is folded into the yaw, which moves the rotation by at most 2e-6 rad and reports a steady
// 0 roll at the poles.
constexpr float kGimbalCosine = 1e-6f;

// Rotation whose matrix has the orthonormal columns right, up, forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
    const float m00 = right.x, m10 = right.y, m20 = right.z;
    const float m01 = up.x, m11 = up.y, m21 = up.z;
    const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
    const float trace = m00 + m11 + m22;
    Quaternion q;
    // Take the square root of the largest diagonal term so the division stays well conditioned.
    if (trace > 0.0f) {
        const float s = Mathf::Sqrt(trace + 1.0f) * 2.0f;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        const float s = Mathf::Sqrt(1.0f + m00 - m11 - m22) * 2.0f;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        const float s = Mathf::Sqrt(1.0f + m11 - m00 - m22) * 2.0f;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        const float s = Mathf::Sqrt(1.0f + m22 - m00 - m11) * 2.0f;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return Quaternion::Normalize(q);
}

Quaternion Negated(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, -q.w};
}
Quaternion Conjugate(const Quaternion& q) {
    return {-q.x, -q.y, -q.z, q.w};
}

} // namespace

Vector3 operator*(const Quaternion& q, const Vector3& v) {
    // v + w t + u x t with t = 2 (u x v): two cross products instead of a full q v q* product.
    const Vector3 u(q.x, q.y, q.z);
    const Vector3 t = 2.0f * Vector3::Cross(u, v);
    return v + q.w * t + Vector3::Cross(u, t);
}

bool Approximately(const Quaternion& a, const Quaternion& b, float eps) {
    const auto near = [eps](const Quaternion& p, const Quaternion& q) {
        return Mathf::Abs(p.x - q.x) <= eps && Mathf::Abs(p.y - q.y) <= eps && Mathf::Abs(p.z - q.z) <= eps &&
               Mathf::Abs(p.w - q.w) <= eps;
    };
    return near(a, b) || near(a, Negated(b));
}

Quaternion Quaternion::Normalize(const Quaternion& q) {
    const float mag = Mathf::Sqrt(Dot(q, q));
    if (!(mag > 1e-6f)) return identity;
    return {q.x / mag, q.y / mag, q.z / mag, q.w / mag};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    const float hx = xDegrees * Mathf::Deg2Rad * 0.5f;
    const float hy = yDegrees * Mathf::Deg2Rad * 0.5f;
    const float hz = zDegrees * Mathf::Deg2Rad * 0.5f;
    const float sx = Mathf::Sin(hx), cx = Mathf::Cos(hx);
    const float sy = Mathf::Sin(hy), cy = Mathf::Cos(hy);
    const float sz = Mathf::Sin(hz), cz = Mathf::Cos(hz);
    // qY * qX * qZ multiplied out.
    return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
            cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::eulerAngles() const {
    const Quaternion q = normalized();
    // Pitch from the rotation matrix terms -sin(pitch) = m12 and cos(pitch) = |(m02, m22)|; atan2
    // instead of asin keeps it precise near straight up and down.
    const float m12 = 2.0f * (q.y * q.z - q.w * q.x);
    const float m02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float m22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float cosPitch = Mathf::Sqrt(m02 * m02 + m22 * m22);
    const float pitch = Mathf::Atan2(-m12, cosPitch);
    // Multiplying out qY * qX * qZ gives yaw + roll and yaw - roll directly from the components
    // (scaled by cos - sin and cos + sin of half the pitch). Near a pole one of them turns to noise,
    // but the rotation depends on that one only in proportion to cos(pitch), so no precision is lost.
    const float sum = 2.0f * Mathf::Atan2(q.y + q.z, q.w - q.x);
    const float difference = 2.0f * Mathf::Atan2(q.y - q.z, q.w + q.x);
    float yaw = 0.5f * (sum + difference);
    float roll = 0.5f * (sum - difference);
    if (cosPitch < kGimbalCosine) {
        yaw = pitch > 0.0f ? difference : sum;
        roll = 0.0f;
    }
    return {Mathf::Repeat(pitch * Mathf::Rad2Deg, 360.0f), Mathf::Repeat(yaw * Mathf::Rad2Deg, 360.0f),
            Mathf::Repeat(roll * Mathf::Rad2Deg, 360.0f)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    const Quaternion q = normalized();
    const Vector3 v(q.x, q.y, q.z);
    const float s = v.magnitude();
    angleDegrees = 2.0f * Mathf::Atan2(s, q.w) * Mathf::Rad2Deg;
    axis = s > 1e-8f ? v / s : Vector3::right;
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 n = axis.normalized();
    if (n == Vector3::zero) return identity;
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = Mathf::Sin(half);
    return {n.x * s, n.y * s, n.z * s, Mathf::Cos(half)};
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& upwards) {
    const Vector3 f = forward.normalized();
    if (f == Vector3::zero) return identity;
    Vector3 right = Vector3::Cross(upwards, f);
    if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward, f);
    right.Normalize();
    return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 f = from.normalized();
    const Vector3 t = to.normalized();
    if (f == Vector3::zero || t == Vector3::zero) return identity;
    const float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return identity;
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: half a turn about any axis perpendicular to `from`.
        Vector3 axis = Vector3::Cross(Vector3::right, f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, f);
        return AngleAxis(180.0f, axis);
    }
    const Vector3 c = Vector3::Cross(f, t);
    return Normalize({c.x, c.y, c.z, 1.0f + d});
}

Quaternion Quaternion::Inverse(const Quaternion& q) {
    const float sqrMag = Dot(q, q);
    if (!(sqrMag > 0.0f)) return identity;
    return {-q.x / sqrMag, -q.y / sqrMag, -q.z / sqrMag, q.w / sqrMag};
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
    // From the relative rotation with atan2: acos of the dot loses small angles in float.
    const Quaternion r = Conjugate(a.normalized()) * b.normalized();
    const float s = Vector3(r.x, r.y, r.z).magnitude();
    return 2.0f * Mathf::Atan2(s, Mathf::Abs(r.w)) * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
    const float angle = Angle(from, to);
    // Land exactly on the target, so that callers can test for arrival with ==.
    if (angle == 0.0f || maxDegreesDelta >= angle) return to;
    return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
    Quaternion end = b;
    float d = Dot(a, b);
    if (d < 0.0f) {
        end = Negated(b);
        d = -d;
    }
    float wa = 1.0f - t;
    float wb = t;
    // Nearly the same rotation: the sines vanish, and the straight line is as good as the arc.
    if (d < 0.9995f) {
        const float theta = Mathf::Acos(d);
        const float sinTheta = Mathf::Sin(theta);
        wa = Mathf::Sin((1.0f - t) * theta) / sinTheta;
        wb = Mathf::Sin(t * theta) / sinTheta;
    }
    return Normalize(
        {wa * a.x + wb * end.x, wa * a.y + wb * end.y, wa * a.z + wb * end.z, wa * a.w + wb * end.w});
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
    t = Mathf::Clamp01(t);
    const Quaternion end = Dot(a, b) < 0.0f ? Negated(b) : b;
    return Normalize(
        {a.x + (end.x - a.x) * t, a.y + (end.y - a.y) * t, a.z + (end.z - a.z) * t, a.w + (end.w - a.w) * t});
}

} // namespace engine
