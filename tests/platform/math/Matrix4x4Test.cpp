/*
 * Checks the matrix type against independent arithmetic: quaternion and vector operations for
 * transforms, and known view-volume corners for projections. A table of poses feeds the transform
 * and inverse tests, while a camera fixture builds one world-to-clip matrix for the perspective
 * tests. Together they fix the conventions callers depend on: column-major storage, right operand
 * applied first, and depth from -1 at the near plane to 1 at the far plane.
 */
#include "platform/math/Matrix4x4.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct Pose {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
};

const Pose kPoses[] = {
    {{0, 0, 0}, Quaternion::identity, {1, 1, 1}},
    {{3, -2, 7}, Quaternion::Euler(0, 90, 0), {1, 1, 1}},
    {{-1, 4, 0.5f}, Quaternion::Euler(30, -60, 10), {2, 0.5f, 3}},
    {{100, 0, -50}, Quaternion::Euler(-80, 170, 45), {-1, 1, 1}}, // mirrored
    {{0.1f, 0.2f, 0.3f}, Quaternion::AngleAxis(33, Vector3(1, 1, 0)), {0.01f, 0.01f, 0.01f}},
};

TEST(Matrix4x4Math, LayoutIsColumnMajor) {
    const Matrix4x4 t = Matrix4x4::TRS({1, 2, 3}, Quaternion::identity, Vector3::one);
    // Element (row, column) is stored at row + 4 * column, so the translation in column 3 fills
    // m[12] to m[14].
    EXPECT_EQ(t.m[12], 1.0f);
    EXPECT_EQ(t.m[13], 2.0f);
    EXPECT_EQ(t.m[14], 3.0f);
    EXPECT_EQ(t(0, 3), 1.0f);
    EXPECT_EQ(t(2, 3), 3.0f);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    // The last 1 is the x translation, not part of the rotation.
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    EXPECT_EQ(t.transpose()(3, 0), 1.0f);
    EXPECT_EQ(Matrix4x4::identity * t, t);
}

TEST(Matrix4x4Math, TrsMovesPointsLikeScaleThenRotateThenTranslate) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {0.5f, -2, 3}, {-7, 1, 1}};
    for (const Pose& pose : kPoses) {
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        for (const Vector3& p : points) {
            // Worked out without a matrix, so an error in TRS cannot hide in the expected value.
            const Vector3 expected = pose.rotation * Vector3::Scale(pose.scale, p) + pose.position;
            EXPECT_TRUE(Approximately(m.MultiplyPoint(p), expected));
            EXPECT_TRUE(Approximately(m.MultiplyPoint3x4(p), expected));
            // Vectors are directions, so the translation must not be added to them.
            EXPECT_TRUE(Approximately(m.MultiplyVector(p), pose.rotation * Vector3::Scale(pose.scale, p)));
        }
        // Reads right to left: scale acts first and translation last. Another order would let the
        // scale or rotation change the offset.
        EXPECT_TRUE(Approximately(Matrix4x4::Translate(pose.position) * Matrix4x4::Rotate(pose.rotation) *
                                      Matrix4x4::Scale(pose.scale),
                                  m));
    }
}

TEST(Matrix4x4Math, InverseTimesMatrixIsIdentity) {
    for (const Pose& pose : kPoses) {
        const Matrix4x4 m = Matrix4x4::TRS(pose.position, pose.rotation, pose.scale);
        const Matrix4x4 inv = m.inverse();
        EXPECT_TRUE(Approximately(inv * m, Matrix4x4::identity, 1e-4f));
        EXPECT_TRUE(Approximately(m * inv, Matrix4x4::identity, 1e-4f));
        const Vector3 p(2, -3, 5);
        // The tolerance is looser because undoing the 0.01 scale multiplies rounding errors by
        // 100.
        EXPECT_TRUE(Approximately(inv.MultiplyPoint(m.MultiplyPoint(p)), p, 1e-3f));
    }
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 1000);
    EXPECT_TRUE(Approximately(projection.inverse() * projection, Matrix4x4::identity, 1e-4f));

    // No inverse: the zero matrix, never NaNs.
    EXPECT_EQ(Matrix4x4::TRS({1, 2, 3}, Quaternion::identity, {1, 0, 1}).inverse(), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::zero.inverse(), Matrix4x4::zero);
    // Rotation contributes 1 and translation nothing, so the determinant is the product of the
    // scales, 2 * 3 * 4.
    EXPECT_NEAR(Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {2, 3, 4}).determinant(), 24.0f,
                1e-3f);
}

TEST(Matrix4x4Math, ProductAppliesTheRightOperandFirst) {
    // For the point used here, b comes first and gives (2, 2, 7), which a then turns and shifts.
    // In the other order, b would also double a's shift.
    const Matrix4x4 a = Matrix4x4::TRS({1, 0, 0}, Quaternion::Euler(0, 90, 0), Vector3::one);
    const Matrix4x4 b = Matrix4x4::TRS({0, 0, 5}, Quaternion::identity, {2, 2, 2});
    const Vector3 p(1, 1, 1);
    EXPECT_TRUE(Approximately((a * b).MultiplyPoint(p), a.MultiplyPoint(b.MultiplyPoint(p))));
    EXPECT_FALSE(Approximately((b * a).MultiplyPoint(p), (a * b).MultiplyPoint(p)));
    // Transposing only moves elements, so doing it twice must match with zero tolerance.
    EXPECT_TRUE(Approximately(a.transpose().transpose(), a, 0.0f));
}

// A camera 10 units behind the origin looking at it, the way the game's cameras will build
// world-to-clip: projection * view, with view = LookAt(...).inverse().
class Matrix4x4Camera : public testing::Test {
protected:
    // These members are initialised in declaration order and each builds on earlier ones, so eye
    // must precede view, and view and projection must precede worldToClip.
    const Vector3 eye{0, 2, -10};
    // LookAt places the camera in the world; its inverse takes world points into camera space.
    const Matrix4x4 view = Matrix4x4::LookAt(eye, Vector3::zero, Vector3::up).inverse();
    const Matrix4x4 projection = Matrix4x4::Perspective(60, 16.0f / 9.0f, 0.3f, 100);
    const Matrix4x4 worldToClip = projection * view;

    // MultiplyPoint divides by w, so the result is in normalised coordinates. Tests that need w
    // itself multiply a Vector4 instead.
    Vector3 Ndc(const Vector3& world) const { return worldToClip.MultiplyPoint(world); }
};

TEST_F(Matrix4x4Camera, PerspectivePutsVisiblePointsInsideTheUnitCube) {
    const Vector3 visible[] = {{0, 0, 0}, {1.5f, 1, 2}, {-3, -1, 5}, {0, 2, 50}};
    for (const Vector3& p : visible) {
        const Vector3 ndc = Ndc(p);
        EXPECT_TRUE(ndc.x > -1 && ndc.x < 1 && ndc.y > -1 && ndc.y < 1 && ndc.z > -1 && ndc.z < 1)
            << p.x << " " << p.y << " " << p.z << " -> " << ndc.x << " " << ndc.y << " " << ndc.z;
    }
    // The target is in the middle of the screen; world right is screen right, higher is higher.
    EXPECT_TRUE(
        Approximately(ToVector2(ToVector3(worldToClip * Vector4(Vector3::zero, 1.0f))), Vector2::zero));
    EXPECT_GT(Ndc({1, 0, 0}).x, 0.0f);
    EXPECT_GT(Ndc({0, 1, 0}).y, Ndc({0, 0, 0}).y);
    // Further away means larger depth.
    EXPECT_LT(Ndc({0, 0, 0}).z, Ndc({0, 0, 20}).z);
}

TEST_F(Matrix4x4Camera, PerspectiveClipsOutsideTheFrustum) {
    const Vector3 forward = (Vector3::zero - eye).normalized();
    // Distances are measured along the view direction, so 0.3 and 100 lie exactly on the near and
    // far planes.
    EXPECT_NEAR(Ndc(eye + forward * 0.3f).z, -1.0f, 1e-4f);
    EXPECT_NEAR(Ndc(eye + forward * 100.0f).z, 1.0f, 1e-3f);
    EXPECT_GT(Ndc(eye + forward * 150.0f).z, 1.0f);
    // The target is about 10.2 units away, where half the view is about 10.5 wide, so x = 40 lands
    // near 3.8.
    EXPECT_GT(Mathf::Abs(Ndc({40, 0, 0}).x), 1.0f);
    // Behind the camera w turns negative, which the culling checks first.
    EXPECT_LT((worldToClip * Vector4(eye - forward, 1.0f)).w, 0.0f);
    // A 90 degree view spans exactly one unit of height per unit of depth.
    const Matrix4x4 square = Matrix4x4::Perspective(90, 1, 1, 10);
    // At depth 5 the half height is also 5, so x and y become 5 / 5 = 1. Depth does not depend on
    // x or y, so the centre point supplies the expected z.
    EXPECT_TRUE(
        Approximately(square.MultiplyPoint({5, 5, 5}), Vector3(1, 1, square.MultiplyPoint({0, 0, 5}).z)));
}

TEST(Matrix4x4Math, OrthoMapsTheBoxOntoTheUnitCube) {
    const Matrix4x4 o = Matrix4x4::Ortho(-8, 8, -4.5f, 4.5f, 0.1f, 50);
    EXPECT_TRUE(Approximately(o.MultiplyPoint({-8, -4.5f, 0.1f}), Vector3(-1, -1, -1)));
    EXPECT_TRUE(Approximately(o.MultiplyPoint({8, 4.5f, 50}), Vector3(1, 1, 1)));
    // Depth is linear here, so the midpoint (0.1 + 50) / 2 = 25.05 maps to 0, which would not hold
    // for a perspective matrix.
    EXPECT_TRUE(Approximately(o.MultiplyPoint({0, 0, 25.05f}), Vector3(0, 0, 0)));
}

TEST(Matrix4x4Math, DegenerateProjectionsGiveIdentity) {
    // Each call spoils one input: a field of view of 0 or 180, a zero aspect, a near plane at 0,
    // or a range whose two ends are equal. The result is a usable matrix, not infinities or NaN.
    EXPECT_EQ(Matrix4x4::Perspective(0, 1, 0.1f, 10), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Perspective(180, 1, 0.1f, 10), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Perspective(60, 0, 0.1f, 10), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Perspective(60, 1, 0, 10), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Perspective(60, 1, 10, 10), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), Matrix4x4::identity);
    EXPECT_EQ(Matrix4x4::Ortho(0, 1, 0, 1, 2, 2), Matrix4x4::identity);
}

} // namespace
} // namespace engine
