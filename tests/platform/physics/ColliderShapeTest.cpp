#include "platform/physics/ColliderShape.h"
#include "platform/physics/BroadPhaseGrid.h"
#include "platform/services/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace engine {
namespace {

ColliderShape BoxAt(const Vector3& position, const Quaternion& rotation, const Vector3& size) {
    return ColliderShape::Box(Matrix4x4::TRS(position, rotation, Vector3::one), Vector3::zero, size);
}
ColliderShape TurnedBox(const Vector3& position, const Vector3& euler, const Vector3& size) {
    return BoxAt(position, Quaternion::Euler(euler), size);
}

// Two unit cubes whose edges cross: one turned 45 about Z (an edge along Z on top), one turned 45
// about X (an edge along X below) `gap` above it, the whole pair tilted so that the only
// separating direction, the cross product of the edges, is no world axis.
std::pair<ColliderShape, ColliderShape> CrossedEdges(float gap) {
    const Quaternion tilt = Quaternion::Euler(30, 0, 20);
    const float reach = Mathf::Sqrt(0.5f); // centre to edge of a cube turned 45 degrees
    return {BoxAt(Vector3::zero, tilt * Quaternion::Euler(0, 0, 45), Vector3::one),
            BoxAt(tilt * Vector3(0, 2 * reach + gap, 0), tilt * Quaternion::Euler(45, 0, 0), Vector3::one)};
}

TEST(PhysicsShapeTest, OverlapOfBoxesAndSpheres) {
    struct Case {
        const char* name;
        ColliderShape a, b;
        bool overlap;
    };
    const Vector3 unit = Vector3::one;
    const Case cases[] = {
        {"boxes apart", TurnedBox(Vector3(0, 0, 0), Vector3::zero, unit),
         TurnedBox(Vector3(1.01f, 0, 0), Vector3::zero, unit), false},
        {"boxes touching", TurnedBox(Vector3(0, 0, 0), Vector3::zero, unit),
         TurnedBox(Vector3(1, 0, 0), Vector3::zero, unit), true},
        // Both turned 45 degrees about Y, side by side: their bounds overlap but they do not.
        {"turned boxes, bounds only", TurnedBox(Vector3(0, 0, 0), Vector3(0, 45, 0), unit),
         TurnedBox(Vector3(1.2f, 0, 1.2f), Vector3(0, 45, 0), unit), false},
        {"turned boxes meeting", TurnedBox(Vector3(0, 0, 0), Vector3(0, 45, 0), unit),
         TurnedBox(Vector3(1.3f, 0, 0), Vector3(0, 45, 0), unit), true},
        {"crossed edges apart", CrossedEdges(0.05f).first, CrossedEdges(0.05f).second, false},
        {"crossed edges meeting", CrossedEdges(-0.05f).first, CrossedEdges(-0.05f).second, true},
        {"sphere beside a box corner", TurnedBox(Vector3(0, 0, 0), Vector3::zero, unit),
         ColliderShape::Sphere({0.8f, 0.8f, 0}, 0.5f), true},
        {"sphere off a box corner", TurnedBox(Vector3(0, 0, 0), Vector3::zero, unit),
         ColliderShape::Sphere({0.9f, 0.9f, 0.9f}, 0.6f), false},
        {"sphere inside a box", TurnedBox(Vector3(0, 0, 0), Vector3::zero, Vector3(4, 4, 4)),
         ColliderShape::Sphere({0.5f, 0, 0}, 0.1f), true},
        {"spheres touching", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({0, 2, 0}, 1), true},
        {"spheres apart", ColliderShape::Sphere({0, 0, 0}, 1), ColliderShape::Sphere({0, 2.01f, 0}, 1),
         false},
    };
    const auto apart = CrossedEdges(0.05f);
    ASSERT_TRUE(apart.first.aabb.Intersects(apart.second.aabb)) << "the bounds must not decide this case";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ShapesOverlap(c.a, c.b), c.overlap);
        EXPECT_EQ(ShapesOverlap(c.b, c.a), c.overlap);
    }
}

TEST(PhysicsShapeTest, ScaleStretchesBoxesAndGrowsSpheresByTheLargestAxis) {
    const Matrix4x4 m = Matrix4x4::TRS(Vector3(1, 2, 3), Quaternion::identity, Vector3(2, -3, 0.5f));
    const ColliderShape box = ColliderShape::Box(m, Vector3(1, 0, 0), Vector3(1, 1, 1));
    EXPECT_TRUE(Approximately(box.center, Vector3(3, 2, 3)));
    EXPECT_TRUE(Approximately(box.aabb.extents, Vector3(1, 1.5f, 0.25f)));
    const ColliderShape sphere = ColliderShape::Sphere(m, Vector3::zero, 0.5f);
    EXPECT_FLOAT_EQ(sphere.radius, 1.5f);
    const ColliderShape flat =
        ColliderShape::Box(Matrix4x4::TRS(Vector3::zero, Quaternion::identity, Vector3(1, 0, 1)),
                           Vector3::zero, Vector3(2, 2, 2));
    EXPECT_TRUE(flat.finite());
    EXPECT_FLOAT_EQ(flat.aabb.extents.y, 0.0f);
}

// The grid must report exactly the pairs a full search finds, once each, whatever the cells.
// Static boxes never pair with each other; odd rounds give the boxes layer filters (one-sided
// ones included, so both directions of the test count).
TEST(PhysicsBroadPhaseTest, ReportsEveryOverlappingPairOnceLikeAFullSearch) {
    Random::Seed(2024);
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        BroadPhaseGrid grid(round == 3 ? 0.5f : 4.0f);
        std::vector<Bounds> boxes;
        std::vector<bool> movable;
        std::vector<uint32_t> category, mask;
        for (int i = 0; i < 300; ++i) {
            const Vector3 c(Random::Range(-40.0f, 40.0f), Random::Range(-3.0f, 3.0f),
                            Random::Range(-40.0f, 40.0f));
            // Mostly small, some on cell edges, a few huge (kept aside by the grid).
            Vector3 size(Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f), Random::Range(0.2f, 3.0f));
            if (i % 50 == 0) size = Vector3(60, 2, 60);
            Vector3 centre = c;
            if (i % 7 == 0) centre.x = std::round(c.x / 4.0f) * 4.0f + size.x * 0.5f;
            boxes.push_back(Bounds(centre, size));
            movable.push_back(i % 3 != 1);
            const bool filtered = round % 2 == 1;
            category.push_back(filtered ? 1u << (i % 4) : 0xFFFFFFFFu);
            mask.push_back(filtered ? static_cast<uint32_t>(Random::Range(0, 16)) : 0xFFFFFFFFu);
            grid.Add(boxes.back(), movable.back(), category.back(), mask.back());
        }
        auto meet = [&](int a, int b) {
            return (category[a] & mask[b]) != 0 && (category[b] & mask[a]) != 0;
        };
        std::set<std::pair<int, int>> expected;
        for (int a = 0; a < 300; ++a) {
            for (int b = a + 1; b < 300; ++b) {
                if ((movable[a] || movable[b]) && (a + b) % 5 != 0 && meet(a, b) &&
                    boxes[a].Intersects(boxes[b])) {
                    expected.insert({a, b});
                }
            }
        }
        std::vector<std::pair<int, int>> found;
        grid.ForEachOverlap([](int a, int b) { return (a + b) % 5 != 0; },
                            [&](int a, int b) {
                                found.push_back({a, b});
                            });
        std::vector<std::pair<int, int>> sorted = found;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_TRUE(std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end()) << "a pair came twice";
        const std::set<std::pair<int, int>> unique(found.begin(), found.end());
        EXPECT_EQ(unique, expected);
        for (const auto& [a, b] : found)
            EXPECT_LT(a, b);
    }
}

} // namespace
} // namespace engine
