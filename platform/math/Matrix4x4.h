#pragma once
// 4x4 float matrix, column-major (m[column * 4 + row]), acting on column vectors: M * p. Matrices
// compose right to left: (A * B) * p applies B first.
//
// Cameras: view space is the engine's own left-handed space seen from the camera (+Z into the
// screen), so the view matrix is LookAt(eye, target, up).inverse(), or the camera transform's
// world-to-local matrix, with no axis flip; Perspective and Ortho map view space to clip space with
// x, y and z in [-1, 1] after the divide by w (near plane at z = -1, far plane at z = +1).

#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace engine {

struct Matrix4x4 {
    float m[16] = {};

    constexpr Matrix4x4() = default;

    static const Matrix4x4 identity, zero;

    // Element at `row`, `col` (each 0..3, asserted).
    float& operator()(int row, int col);
    float operator()(int row, int col) const;
    Vector4 GetColumn(int col) const;
    Vector4 GetRow(int row) const;
    void SetColumn(int col, const Vector4& v);
    void SetRow(int row, const Vector4& v);
    // Translation part (the last column).
    Vector3 GetPosition() const { return {m[12], m[13], m[14]}; }

    // Projective transform of a point: divides by the resulting w. A w of 0 (a point in the
    // camera's own plane under a perspective) gives infinities; use operator* with a Vector4 to
    // look at w first.
    Vector3 MultiplyPoint(const Vector3& p) const;
    // Affine transform of a point (the bottom row is taken as 0 0 0 1); faster for TRS matrices.
    Vector3 MultiplyPoint3x4(const Vector3& p) const;
    // Direction: rotation and scale only, no translation.
    Vector3 MultiplyVector(const Vector3& v) const;

    // Inverse; a singular matrix (determinant 0) gives the zero matrix.
    Matrix4x4 inverse() const;
    Matrix4x4 transpose() const;
    float determinant() const;

    // Translate * Rotate * Scale: scales, then rotates, then moves a point.
    static Matrix4x4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale);
    static Matrix4x4 Translate(const Vector3& v);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(const Vector3& v);
    // Perspective projection: vertical field of view in degrees (0, 180), aspect = width / height
    // (> 0), 0 < zNear < zFar. Out-of-range arguments give identity.
    static Matrix4x4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
    // Orthographic projection of the view-space box [left, right] x [bottom, top] x [zNear, zFar];
    // an empty extent on any axis gives identity.
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);
    // Object-to-world matrix of something at `from` facing `to` (+Z towards it, +Y towards `up`).
    // Its inverse is the view matrix of a camera there.
    static Matrix4x4 LookAt(const Vector3& from, const Vector3& to, const Vector3& up);

    bool operator==(const Matrix4x4& other) const;
    bool operator!=(const Matrix4x4& other) const { return !(*this == other); }
};

inline constexpr Matrix4x4 Matrix4x4::zero{};
inline constexpr Matrix4x4 Matrix4x4::identity = [] {
    Matrix4x4 result;
    result.m[0] = result.m[5] = result.m[10] = result.m[15] = 1.0f;
    return result;
}();

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, const Vector4& v);

// Each element within `eps` of the other.
bool Approximately(const Matrix4x4& a, const Matrix4x4& b, float eps = 1e-4f);

} // namespace engine
