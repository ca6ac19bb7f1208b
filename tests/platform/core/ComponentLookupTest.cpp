#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <gtest/gtest.h>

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

std::vector<IScored*> Of(std::initializer_list<Scored*> list) {
    std::vector<IScored*> out;
    for (Scored* s : list)
        out.push_back(s);
    return out;
}

class ScoredPlain : public Plain, public IScored {
public:
    int Score() const override { return 7; }
};

class ComponentLookup : public ::testing::Test {
protected:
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
        EXPECT_EQ(a.GetComponent<Plain>(), nullptr);
        EXPECT_EQ(a.GetComponent<Behaviour>(), static_cast<Behaviour*>(&scored));
        EXPECT_EQ(b.GetComponent<IScored>(), static_cast<IScored*>(&both));
        EXPECT_EQ(b.GetComponent<IScored>()->Score(), 7);
        EXPECT_EQ(b.GetComponent<Plain>(), static_cast<Plain*>(&both));
        EXPECT_EQ(c.GetComponent<IScored>(), nullptr);
        EXPECT_EQ(c.GetComponent<Transform>(), &c.transform());
    }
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
    root.GetComponentsInChildren(out);
    EXPECT_EQ(out, Of({&first, &second, &third}));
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
        const uint64_t before = b.transform().hierarchyStamp();
        c.change();
        EXPECT_EQ(b.transform().hierarchyStamp() != before, c.moves);
        EXPECT_EQ(b.transform().hierarchyStamp(), root.transform().hierarchyStamp());
    }
    // A subtree that leaves starts from a stamp of its own, unlike any it had before.
    const uint64_t inside = root.transform().hierarchyStamp();
    b.transform().SetParent(nullptr);
    EXPECT_NE(b.transform().hierarchyStamp(), inside);
}

} // namespace
