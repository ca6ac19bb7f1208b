// The kept world matrices: after any change to an object, a parent or the links of its tree, the
// world matrix (and its inverse) must be bit for bit what a fresh walk up the parents gives.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace engine;

namespace {

// The product of the local matrices from `t` up, in the engine's order.
Matrix4x4 FreshWorld(const Transform& t) {
    // Starts with the object's own matrix and puts each parent on the left, so a child comes out
    // as grand * (parent * child). Float products depend on grouping: (grand * parent) * child can
    // differ in the last bits, and the comparisons here would then fail.
    Matrix4x4 m = Matrix4x4::TRS(t.localPosition(), t.localRotation(), t.localScale());
    for (const Transform* p = t.parent(); p; p = p->parent())
        m = Matrix4x4::TRS(p->localPosition(), p->localRotation(), p->localScale()) * m;
    return m;
}

bool SameBits(const Matrix4x4& a, const Matrix4x4& b) {
    // Compares bytes, not values, so 0.0 and -0.0 count as different and no rounding difference is
    // forgiven.
    return std::memcmp(a.m, b.m, sizeof(a.m)) == 0;
}

// grand > parent > child, and a second tree other > otherChild.
struct Trees {
    // These are references into the current engine's objects, so a Trees value must not be used
    // after that engine is gone.
    Transform& grand;
    Transform& parent;
    Transform& child;
    Transform& other;
    Transform& otherChild;
};

// Every object gets a non-zero local position, and several also a rotation or a scale, so leaving
// a link out of a product changes the result. Grand's uneven scale above parent's rotation also
// makes the order of multiplication count.
Trees MakeTrees() {
    Transform& grand = GameObject::Create("grand").transform();
    Transform& parent = GameObject::Create("parent", &grand).transform();
    Transform& child = GameObject::Create("child", &parent).transform();
    Transform& other = GameObject::Create("other").transform();
    Transform& otherChild = GameObject::Create("otherChild", &other).transform();
    grand.SetLocalPosition(Vector3(1.5f, 0.25f, -3.0f));
    grand.SetLocalEulerAngles(Vector3(0.0f, 37.0f, 0.0f));
    grand.SetLocalScale(Vector3(1.1f, 0.9f, 1.3f));
    parent.SetLocalPosition(Vector3(-0.7f, 1.0f, 2.2f));
    parent.SetLocalEulerAngles(Vector3(10.0f, -20.0f, 5.0f));
    child.SetLocalPosition(Vector3(0.3f, 0.1f, 0.9f));
    child.SetLocalScale(Vector3(0.5f, 0.5f, 0.5f));
    other.SetLocalPosition(Vector3(4.0f, 0.0f, 1.0f));
    other.SetLocalEulerAngles(Vector3(0.0f, -71.0f, 0.0f));
    otherChild.SetLocalPosition(Vector3(0.2f, 0.0f, -0.4f));
    return Trees{grand, parent, child, other, otherChild};
}

TEST(TransformCacheTest, WorldMatricesFollowEveryChange) {
    struct Case {
        const char* what;
        std::function<void(Trees&)> change;
    };
    // Each change runs on freshly built trees whose matrices have already been read once. A new
    // Transform method that alters a pose or a link needs a row here, otherwise a missed cache
    // update would go unnoticed.
    const Case cases[] = {
        {"own local position", [](Trees& t) { t.child.SetLocalPosition(Vector3(2, 3, 4)); }},
        {"own world position", [](Trees& t) { t.child.SetPosition(Vector3(-1, 0, 5)); }},
        {"own world rotation", [](Trees& t) { t.child.SetRotation(Quaternion::Euler(0, 90, 0)); }},
        {"parent local rotation", [](Trees& t) { t.parent.SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
        {"parent rotated in place", [](Trees& t) { t.parent.Rotate(Vector3(0, 15, 0)); }},
        {"parent rotated in the world", [](Trees& t) { t.parent.Rotate(Vector3(0, 15, 0), Space::World); }},
        {"parent turned to look", [](Trees& t) { t.parent.LookAt(Vector3(9, 0, 9)); }},
        {"grandparent scaled", [](Trees& t) { t.grand.SetLocalScale(Vector3(2, 2, 2)); }},
        {"grandparent moved in the world", [](Trees& t) { t.grand.SetPosition(Vector3(7, 0, -2)); }},
        {"grandparent translated", [](Trees& t) { t.grand.Translate(Vector3(0, 0, 1)); }},
        {"grandparent euler angles", [](Trees& t) { t.grand.SetLocalEulerAngles(Vector3(0, 180, 0)); }},
        {"moved away and back",
         [](Trees& t) {
             // Ends on the same numbers it began with and reads nothing in between, so the final
             // matrices must equal those from before the move.
             const Vector3 was = t.grand.localPosition();
             t.grand.SetLocalPosition(Vector3(50, 0, 0));
             t.grand.SetLocalPosition(was);
         }},
        {"reparented keeping the world pose", [](Trees& t) { t.child.SetParent(&t.other, true); }},
        {"reparented keeping the local pose", [](Trees& t) { t.child.SetParent(&t.other, false); }},
        {"reparented, then the old parent moved",
         [](Trees& t) {
             // The read after reparenting fills child's matrix under its new parent. Moving the
             // old parent must then change parent's matrix but leave child's alone.
             t.child.SetParent(&t.other, false);
             (void)t.child.localToWorldMatrix();
             t.parent.SetLocalPosition(Vector3(0, 9, 0));
         }},
        {"parent reparented, then its new parent moved",
         [](Trees& t) {
             // This makes the chain other > otherChild > parent > child. The read fills child's
             // matrix through the new links, so moving `other` must then reach an object three
             // levels below it.
             t.parent.SetParent(&t.otherChild, false);
             (void)t.child.localToWorldMatrix();
             t.other.SetLocalPosition(Vector3(-6, 0, 0));
         }},
        {"parent made a root", [](Trees& t) { t.parent.SetParent(nullptr, false); }},
        {"child made a root keeping the world pose", [](Trees& t) { t.child.SetParent(nullptr, true); }},
        {"sibling order changed",
         [](Trees& t) {
             // The new sibling and the reordering change parent's list of children. The move that
             // follows must still reach child in its new place in that list.
             GameObject::Create("sibling", &t.parent);
             t.child.SetAsLastSibling();
             t.parent.SetLocalPosition(Vector3(1, 1, 1));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared inside the loop so that objects and cached matrices of one case end with it,
        // and before the trees, which need a running engine.
        Engine engine;
        Trees t = MakeTrees();
        // Fill every cache first, the way a frame would.
        for (Transform* x : {&t.grand, &t.parent, &t.child, &t.other, &t.otherChild}) {
            (void)x->localToWorldMatrix();
            (void)x->worldToLocalMatrix();
            (void)x->position();
        }
        // Must come after the reads above: a matrix computed for the first time after the change
        // would be right even if the change failed to mark it stale.
        c.change(t);
        // All five transforms are checked, not just the changed one, so both missed descendants
        // and wrongly altered neighbours are caught.
        for (Transform* x : {&t.grand, &t.parent, &t.child, &t.other, &t.otherChild}) {
            SCOPED_TRACE(x->gameObject().name());
            // Built from the local values as they stand after the change. For a change made in
            // world space this checks that matrix and local pose agree, not that the requested
            // world pose was reached.
            const Matrix4x4 fresh = FreshWorld(*x);
            EXPECT_TRUE(SameBits(x->localToWorldMatrix(), fresh));
            // The inverse is compared with one taken from the fresh matrix, so an inverse kept
            // from before the change fails even where the matrix itself is right.
            EXPECT_TRUE(SameBits(x->worldToLocalMatrix(), fresh.inverse()));
            const Vector3 p = x->position();
            // The world position is expected to be the parent's matrix applied to the local
            // position, and for a root the local position itself. Taking it from the object's own
            // matrix instead could round differently and fail the byte comparison below.
            const Vector3 expected = x->parent()
                                         ? FreshWorld(*x->parent()).MultiplyPoint3x4(x->localPosition())
                                         : x->localPosition();
            EXPECT_EQ(std::memcmp(&p, &expected, sizeof(p)), 0);
        }
    }
}

} // namespace
