/*
 * Looks up components by class and by interface on small object trees, then watches the three
 * stamps a transform reports. The lookup tests compare returned pointers with ones cast straight
 * from the concrete objects, so a wrongly adjusted address shows up as a mismatch. The stamp tests
 * run a table of named changes from top to bottom and read the stamps on both sides of a change.
 * Rows share the same objects, and some undo or remove what an earlier row did, so their order
 * matters. Destruction is a request that the following engine.Step carries out.
 */
#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

using namespace engine;

namespace {

// An interface that sits after another base, so its part starts away from the Component part.
class IScored {
public:
    virtual ~IScored() = default;
    virtual int Score() const = 0;
};

// Takes up room between Behaviour and IScored inside Scored. It pushes the IScored part further
// along than it lies in ScoredPlain, so one offset cannot serve both classes.
class Padding {
public:
    virtual ~Padding() = default;
    double filler[3] = {1, 2, 3};
};

class Plain : public Behaviour {};

class Scored : public Behaviour, public Padding, public IScored {
public:
    int Score() const override { return score; }
    int score = 1;
};

Scored& AddScored(GameObject& go, int score) {
    auto& s = go.AddComponent<Scored>();
    s.score = score;
    return s;
}

// Builds the expected list. The push converts a Scored pointer to an IScored pointer, which shifts
// the address to the interface part, so the entries compare equal to what a correct lookup
// returns.
std::vector<IScored*> Of(std::initializer_list<Scored*> list) {
    std::vector<IScored*> out;
    for (Scored* s : list)
        out.push_back(s);
    return out;
}

// Carries IScored right after Plain with no Padding between them, and is itself a Plain, so a
// lookup for the base class has to find it as well.
class ScoredPlain : public Plain, public IScored {
public:
    int Score() const override { return 7; }
};

class ComponentLookup : public ::testing::Test {
protected:
    // The tests create objects without naming an engine, so this one is built before the test body
    // runs and torn down after it.
    Engine engine;
};

TEST_F(ComponentLookup, ClassesAndInterfacesAreFoundOnEveryObjectAlike) {
    // The same target types looked up on objects whose concrete classes place them differently.
    GameObject& a = GameObject::Create("A");
    auto& scored = a.AddComponent<Scored>();
    GameObject& b = GameObject::Create("B");
    auto& both = b.AddComponent<ScoredPlain>();
    GameObject& c = GameObject::Create("C");
    c.AddComponent<Plain>();
    for (int round = 0; round < 2; ++round) { // the second round reads the remembered casts
        SCOPED_TRACE(round);
        EXPECT_EQ(a.GetComponent<IScored>(), static_cast<IScored*>(&scored));
        EXPECT_EQ(a.GetComponent<IScored>()->Score(), 1);
        // Scored and Plain share the Behaviour base but neither derives from the other, so this
        // has to miss; a miss is also repeated in the second round.
        EXPECT_EQ(a.GetComponent<Plain>(), nullptr);
        EXPECT_EQ(a.GetComponent<Behaviour>(), static_cast<Behaviour*>(&scored));
        // Same target type as on A but a different concrete class. A cast remembered by target
        // alone would reuse A's offset here and give a wrong address.
        EXPECT_EQ(b.GetComponent<IScored>(), static_cast<IScored*>(&both));
        EXPECT_EQ(b.GetComponent<IScored>()->Score(), 7);
        EXPECT_EQ(b.GetComponent<Plain>(), static_cast<Plain*>(&both));
        EXPECT_EQ(c.GetComponent<IScored>(), nullptr);
        EXPECT_EQ(c.GetComponent<Transform>(), &c.transform());
    }
    // A null component comes back as a null interface pointer, with no offset added to it.
    EXPECT_EQ(ComponentCast<IScored>(static_cast<Component*>(nullptr)), nullptr);
}

TEST_F(ComponentLookup, ListsKeepComponentOrderAndLeaveOutTheDestroyed) {
    GameObject& root = GameObject::Create("Root");
    auto& first = AddScored(root, 1);
    root.AddComponent<Plain>();
    auto& second = AddScored(root, 2);
    GameObject& child = GameObject::Create("Child", &root.transform());
    auto& third = AddScored(child, 3);

    std::vector<IScored*> out;
    root.GetComponents(out);
    EXPECT_EQ(out, Of({&first, &second}));
    // The list still holds two entries from the call before. Three come back rather than five, so
    // a call replaces the contents instead of appending.
    root.GetComponentsInChildren(out);
    EXPECT_EQ(out, Of({&first, &second, &third}));
    // Going upwards, the object's own component comes first and then the parent's in their own
    // order: 3, then 1 and 2.
    child.GetComponentsInParent(out);
    EXPECT_EQ(out, Of({&third, &first, &second}));

    Object::Destroy(&first);
    engine.Step(1 / 60.f);
    root.GetComponents(out);
    EXPECT_EQ(out, Of({&second}));
    EXPECT_EQ(root.GetComponent<IScored>(), static_cast<IScored*>(&second));
}

TEST_F(ComponentLookup, AGivenListIsReusedWithoutGrowing) {
    GameObject& go = GameObject::Create("Go");
    for (int i = 0; i < 4; ++i)
        AddScored(go, i);
    std::vector<IScored*> out;
    out.reserve(8);
    // Four components fit easily in the eight reserved places. Were the lists appended to, nine
    // calls would reach 36 entries and force a new buffer, so an unchanged address shows both that
    // the list is refilled and that its storage is kept.
    const IScored* const* storage = out.data();
    for (int i = 0; i < 3; ++i) {
        go.GetComponents(out);
        go.GetComponentsInChildren(out);
        go.GetComponentsInParent(out);
    }
    EXPECT_EQ(out.size(), 4u);
    EXPECT_EQ(out.data(), storage);
}

TEST_F(ComponentLookup, TheHierarchyStampMovesWithStructureAndNotWithState) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& b = GameObject::Create("B", &root.transform());
    GameObject& other = GameObject::Create("Other");
    engine.Step(1 / 60.f);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // The rows build on one another: the component that goes is the one added just before, and the
    // child that comes back is the one that moved to Other.
    const Case cases[] = {
        {"sibling order", [&] { b.transform().SetAsFirstSibling(); }, true},
        {"a child joins", [&] { GameObject::Create("C", &a.transform()); }, true},
        {"a component joins", [&] { a.AddComponent<Plain>(); }, true},
        {"a component goes",
         [&] {
             Object::Destroy(a.GetComponent<Plain>());
             engine.Step(1 / 60.f);
         },
         true},
        {"a child moves away", [&] { a.transform().SetParent(&other.transform()); }, true},
        {"a child comes back", [&] { a.transform().SetParent(&root.transform()); }, true},
        {"switched off", [&] { b.SetActive(false); }, false},
        {"moved", [&] { b.transform().SetLocalPosition(Vector3(1, 2, 3)); }, false},
        {"renamed", [&] { b.SetName("Bee"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read through B although most rows change A or something below it, which shows that the
        // stamp belongs to the whole hierarchy and not to the transform that changed.
        const uint64_t before = b.transform().hierarchyStamp();
        c.change();
        // Tests for a difference and not for a step of one, so a change may move the stamp more
        // than once.
        EXPECT_EQ(b.transform().hierarchyStamp() != before, c.moves);
        EXPECT_EQ(b.transform().hierarchyStamp(), root.transform().hierarchyStamp());
    }
    // A subtree that leaves starts from a stamp of its own, unlike any it had before.
    const uint64_t inside = root.transform().hierarchyStamp();
    b.transform().SetParent(nullptr);
    EXPECT_NE(b.transform().hierarchyStamp(), inside);
}

} // namespace

namespace {

// What a cache keeps of a subtree stays right only if every change inside it moves the subtree's
// stamp, and the cache copies a subtree only while its stamp holds: a change must reach every
// transform above it and none beside it.
TEST_F(ComponentLookup, TheSubtreeStampMovesAboveAChangeAndNowhereElse) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& a1 = GameObject::Create("A1", &a.transform());
    GameObject& a2 = GameObject::Create("A2", &a1.transform());
    GameObject& b = GameObject::Create("B", &root.transform());
    GameObject& b1 = GameObject::Create("B1", &b.transform());
    engine.Step(1 / 60.f);
    struct Case {
        const char* name;
        std::function<void()> change;
        std::vector<GameObject*> moved; // the transforms whose subtree stamp must change
    };
    // A2 hangs below A1 until the reparenting row puts it under B1. That row therefore moves both
    // the old and the new chain, and the later destruction of A2 moves B1, B and Root but leaves
    // A1 and A alone.
    const Case cases[] = {
        {"a component joins deep", [&] { a2.AddComponent<Plain>(); }, {&a2, &a1, &a, &root}},
        {"a component goes deep",
         [&] {
             Object::Destroy(a2.GetComponent<Plain>());
             engine.Step(1 / 60.f);
         },
         {&a2, &a1, &a, &root}},
        {"a child joins", [&] { GameObject::Create("A3", &a1.transform()); }, {&a1, &a, &root}},
        {"a child leaves its parent for another",
         [&] { a2.transform().SetParent(&b1.transform()); },
         {&a2, &a1, &b1, &b, &a, &root}},
        {"siblings reorder", [&] { b.transform().SetAsFirstSibling(); }, {&b, &root}},
        {"a child is destroyed",
         [&] {
             Object::Destroy(&a2);
             engine.Step(1 / 60.f);
         },
         {&b1, &b, &root}},
        {"switched off", [&] { a1.SetActive(false); }, {}},
        {"moved", [&] { a1.transform().SetLocalPosition(Vector3(1, 2, 3)); }, {}},
    };
    // A2 is left out because a row destroys it, after which its transform could not be read. Its
    // entries in the moved lists show the full chain but are not compared.
    const std::vector<GameObject*> all = {&root, &a, &a1, &b, &b1};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint64_t> before;
        for (GameObject* go : all)
            before.push_back(go->transform().subtreeStamp());
        c.change();
        for (size_t i = 0; i < all.size(); ++i) {
            // Works in both directions: a listed transform must change and an unlisted one must
            // keep its stamp, so a change that spreads too far fails too.
            const bool expected = std::find(c.moved.begin(), c.moved.end(), all[i]) != c.moved.end();
            EXPECT_EQ(all[i]->transform().subtreeStamp() != before[i], expected) << all[i]->name();
        }
        // The subtree of the top transform is the whole hierarchy, so the two stamps have to agree
        // there.
        EXPECT_EQ(root.transform().subtreeStamp(), root.transform().hierarchyStamp());
    }
}

TEST_F(ComponentLookup, TheActivityStampMovesWhenAnOwnFlagFlipsInItsHierarchy) {
    GameObject& root = GameObject::Create("Root");
    GameObject& a = GameObject::Create("A", &root.transform());
    GameObject& a1 = GameObject::Create("A1", &a.transform());
    GameObject& other = GameObject::Create("Other");
    engine.Step(1 / 60.f);
    struct Case {
        const char* name;
        std::function<void()> change;
        bool moves;
    };
    // What counts is the object's own flag. Switching A1 off twice moves the stamp once, while
    // switching A off moves it even though A1 below was already inactive.
    const Case cases[] = {
        {"a deep object switched off", [&] { a1.SetActive(false); }, true},
        {"switched off again", [&] { a1.SetActive(false); }, false},
        {"its parent switched off", [&] { a.SetActive(false); }, true},
        {"both back on",
         [&] {
             a.SetActive(true);
             a1.SetActive(true);
         },
         true},
        {"another hierarchy switched off", [&] { other.SetActive(false); }, false},
        {"moved", [&] { a1.transform().SetLocalPosition(Vector3(1, 2, 3)); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const uint64_t before = a1.transform().activityStamp();
        // Kept beside the activity stamp to show that the two are independent: flipping a flag
        // must not look like a change of structure.
        const uint64_t hierarchy = root.transform().hierarchyStamp();
        c.change();
        EXPECT_EQ(a1.transform().activityStamp() != before, c.moves);
        EXPECT_EQ(a1.transform().activityStamp(), root.transform().activityStamp());
        EXPECT_EQ(root.transform().hierarchyStamp(), hierarchy) << "the structure is as it was";
    }
}

} // namespace
