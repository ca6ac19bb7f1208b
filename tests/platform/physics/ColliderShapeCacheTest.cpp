// Colliders keep their last world shape: after a change of their own fields, their object's pose,
// a parent's pose or the tree's links, the shape must be bit for bit a fresh one.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/SphereCollider.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

namespace engine {
namespace {

// Exact comparison with no tolerance: memcmp even sets 0 apart from -0 in the centre, axes and
// half extents, while the radius and the bounds go through ==. An approximate check could let
// through a shape that is stale by a tiny amount.
bool SameBits(const ColliderShape& a, const ColliderShape& b) {
    return std::memcmp(&a.center, &b.center, sizeof(Vector3)) == 0 &&
           std::memcmp(a.axes, b.axes, sizeof(a.axes)) == 0 &&
           std::memcmp(&a.halfExtents, &b.halfExtents, sizeof(Vector3)) == 0 && a.radius == b.radius &&
           a.aabb.min() == b.aabb.min() && a.aabb.max() == b.aabb.max();
}

// References into the scene of one engine, good only while that engine lives. The box and the
// sphere both sit on child, so one change of its pose must reach two kept shapes.
struct Rig {
    Transform& parent;
    Transform& child;
    Transform& other;
    BoxCollider& box;
    SphereCollider& sphere;
};

TEST(ColliderShapeCacheTest, KeptShapesFollowEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Rig&)> change;
    };
    // Each change runs on a newly built rig, so the cases do not depend on their order. The first
    // changes nothing, which checks that a shape asked for twice stays right.
    const Case cases[] = {
        {"nothing changed", [](Rig&) {}},
        {"box centre", [](Rig& r) { r.box.center = Vector3(0.5f, 1, 0); }},
        {"box size", [](Rig& r) { r.box.size = Vector3(2, 0.5f, 3); }},
        {"sphere centre", [](Rig& r) { r.sphere.center = Vector3(0, 0, -1); }},
        {"sphere radius", [](Rig& r) { r.sphere.radius = 1.25f; }},
        {"own position", [](Rig& r) { r.child.SetPosition(Vector3(3, 0, 1)); }},
        {"parent turned", [](Rig& r) { r.parent.Rotate(Vector3(0, 30, 0)); }},
        {"parent scaled", [](Rig& r) { r.parent.SetLocalScale(Vector3(2, 1, 2)); }},
        {"moved to another parent", [](Rig& r) { r.child.SetParent(&r.other, false); }},
        {"parent moved away and back",
         [](Rig& r) {
             // The parent ends exactly where it began and no shape is asked for in between, so the
             // result must have the original bits, whether it was kept or rebuilt.
             const Vector3 was = r.parent.localPosition();
             r.parent.SetLocalPosition(Vector3(40, 0, 0));
             r.parent.SetLocalPosition(was);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine engine;
        RegisterPhysicsTypes();
        Transform& parent = GameObject::Create("parent").transform();
        // The two possible parents differ in position and turn, so the same local pose under the
        // other one gives a different world shape.
        parent.SetLocalPosition(Vector3(1, 0, -2));
        parent.SetLocalEulerAngles(Vector3(0, 25, 0));
        GameObject& go = GameObject::Create("child", &parent);
        go.transform().SetLocalPosition(Vector3(0.5f, 0, 0.25f));
        Transform& other = GameObject::Create("other").transform();
        other.SetLocalPosition(Vector3(-4, 0, 6));
        other.SetLocalEulerAngles(Vector3(0, -60, 0));
        Rig rig{parent, go.transform(), other, go.AddComponent<BoxCollider>(),
                go.AddComponent<SphereCollider>()};
        rig.box.size = Vector3(1, 2, 1);
        // Fill both kept shapes first, as a physics step would.
        (void)rig.box.WorldShape();
        (void)rig.sphere.WorldShape();
        c.change(rig);
        // Read after the change, so the expected shapes come from the pose as it is now; a matrix
        // taken earlier would agree with a stale shape.
        const Matrix4x4 world = rig.child.localToWorldMatrix();
        EXPECT_TRUE(SameBits(rig.box.WorldShape(), ColliderShape::Box(world, rig.box.center, rig.box.size)));
        EXPECT_TRUE(SameBits(rig.sphere.WorldShape(),
                             ColliderShape::Sphere(world, rig.sphere.center, rig.sphere.radius)));
    }
}

} // namespace
} // namespace engine
