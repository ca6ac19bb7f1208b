// Scene-wide lookups read a per-class index; these tests hold it to a plain walk over the world's
// objects through every way components enter and leave it.
#include "platform/core/Engine.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace engine;

namespace {

// Not a Component, so finding components by this type takes a cast from the concrete object and
// not a plain base class match.
class ITagged {
public:
    virtual ~ITagged() = default;
};

// The three classes overlap on purpose: a Derived belongs in the answers for Base, ITagged and
// Behaviour, while Other is missing from those for Base. One add or removal thus has to reach
// several answers.
class Base : public Behaviour {};
class Derived : public Base, public ITagged {};
class Other : public Behaviour, public ITagged {};

// What the lookups reported before the index: every object in world order, its components in
// order, the live ones, active and enabled unless asked otherwise.
template <class T> std::vector<T*> Walk(bool includeInactive) {
    std::vector<T*> out;
    // Reads the current engine's world, so an Engine must be alive when this is called.
    for (const auto& go : Engine::Current().world().objects()) {
        if (go->destroyRequested() || (!includeInactive && !go->activeInHierarchy())) continue;
        for (T* found : go->GetComponents<T>()) {
            // T may be an interface unrelated to Component, so the enabled state is reached by a
            // cast across the object, which works because both sides are polymorphic.
            auto* c = dynamic_cast<Component*>(found);
            if (includeInactive || c->isActiveAndEnabled()) out.push_back(found);
        }
    }
    return out;
}

template <class T> void ExpectSameAsWalk(const std::string& when) {
    for (bool inactive : {false, true}) {
        SCOPED_TRACE(when + (inactive ? " (inactive too)" : ""));
        const std::vector<T*> walked = Walk<T>(inactive);
        EXPECT_EQ(FindObjectsOfType<T>(inactive), walked);
        // The single lookup must agree with the front of the list, or be null when the list is
        // empty.
        EXPECT_EQ(FindObjectOfType<T>(inactive), walked.empty() ? nullptr : walked.front());
    }
}

void ExpectAllSameAsWalk(const std::string& when) {
    ExpectSameAsWalk<Base>(when);
    ExpectSameAsWalk<Derived>(when);
    ExpectSameAsWalk<ITagged>(when);
    ExpectSameAsWalk<Behaviour>(when);
    ExpectSameAsWalk<Transform>(when);
}

class FindObjects : public ::testing::Test {
protected:
    Engine engine;
};

TEST_F(FindObjects, OrderFollowsObjectsThenTheirComponents) {
    GameObject& a = GameObject::Create("A");
    GameObject& b = GameObject::Create("B");
    auto& onB = b.AddComponent<Derived>();
    // Added later to the older object: still reported before B's.
    auto& onA = a.AddComponent<Base>();
    auto& onA2 = a.AddComponent<Derived>();
    // World order wins over the order of adding: B's component was the first one made but is
    // reported last.
    EXPECT_EQ(FindObjectsOfType<Base>(), (std::vector<Base*>{&onA, &onA2, &onB}));
    EXPECT_EQ(FindObjectOfType<Base>(), &onA);
    // A's first component is a plain Base without the tag, so it is absent here.
    EXPECT_EQ(FindObjectsOfType<ITagged>(),
              (std::vector<ITagged*>{static_cast<ITagged*>(&onA2), static_cast<ITagged*>(&onB)}));
    ExpectAllSameAsWalk("mixed classes");

    // Starts with one null entry; three found components make four.
    std::vector<Base*> out{nullptr};
    FindObjectsOfType(out);
    EXPECT_EQ(out.size(), 4u) << "a given list is appended to";
}

TEST_F(FindObjects, DestroyedAndDisabledComponentsLeaveTheAnswer) {
    GameObject& a = GameObject::Create("A");
    auto& first = a.AddComponent<Base>();
    auto& second = a.AddComponent<Base>();
    first.SetEnabled(false);
    EXPECT_EQ(FindObjectOfType<Base>(), &second) << "the first enabled one";
    // Passing true lets in disabled components as well as those on inactive objects.
    EXPECT_EQ(FindObjectOfType<Base>(true), &first);
    Object::Destroy(&second);
    // The request alone takes the component out of the answer, even with inactive ones included
    // and before a frame has run.
    EXPECT_EQ(FindObjectsOfType<Base>(true), std::vector<Base*>{&first}) << "left out once asked to go";
    engine.Step(1 / 60.f);
    EXPECT_EQ(FindObjectsOfType<Base>(true), std::vector<Base*>{&first});
    EXPECT_EQ(FindObjectOfType<Base>(), nullptr);
}

// A fixed-seed run of every way components come and go, compared with the walk after each step.
TEST_F(FindObjects, AnIndexMatchesTheWalkThroughRandomChanges) {
    // The generator's output for a given seed is fixed by the C++ standard, and pick uses a
    // remainder instead of a library distribution, whose results may differ between platforms. A
    // failing step can so be reached again.
    std::mt19937 rng(7);
    // Gives 0 to n - 1. n must not be zero, so callers check for an empty list first.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    auto live = [&] {
        std::vector<GameObject*> out;
        for (const auto& go : engine.world().objects()) {
            if (!go->destroyRequested()) out.push_back(go.get());
        }
        return out;
    };
    auto addSome = [&](GameObject& go) {
        switch (pick(4)) {
        case 0:
            go.AddComponent<Base>();
            break;
        case 1:
            go.AddComponent<Derived>();
            break;
        case 2:
            go.AddComponent<Other>();
            break;
        default:
            break;
        }
    };
    for (int step = 0; step < 400; ++step) {
        std::vector<GameObject*> objects = live();
        // Null when no live object is left; the cases below that use it test for that.
        GameObject* some = objects.empty() ? nullptr : objects[pick(static_cast<int>(objects.size()))];
        std::string what;
        // Eight equally likely values, two of which create, so the world tends not to run empty.
        switch (pick(8)) {
        case 0:
        case 1: {
            what = "create";
            // About half of the new objects become children of an existing one. With no object to
            // choose, the condition stops early and the new one is a root.
            GameObject& go = GameObject::Create("Go", some && pick(2) ? &some->transform() : nullptr);
            addSome(go);
            break;
        }
        case 2: {
            // A loaded batch: parent and child built detached, adopted together.
            what = "adopt";
            std::vector<std::unique_ptr<GameObject>> batch;
            batch.push_back(World::CreateDetached("Root"));
            batch.push_back(World::CreateDetached("Child"));
            batch[1]->transform().SetParent(&batch[0]->transform());
            addSome(*batch[0]);
            addSome(*batch[1]);
            // Covers a child that enters the world already inactive.
            if (pick(2)) batch[1]->SetActive(false);
            // Hands ownership of both objects to the world; the batch is not used afterwards.
            engine.world().Adopt(std::move(batch));
            break;
        }
        case 3:
            what = "add to an older object";
            if (some) addSome(*some);
            break;
        case 4:
            what = "toggle an object";
            if (some) some->SetActive(!some->activeSelf());
            break;
        case 5: {
            what = "toggle a component";
            // Asks for disabled ones too, as otherwise a component switched off here could not be
            // switched on again.
            std::vector<Behaviour*> found = FindObjectsOfType<Behaviour>(true);
            if (!found.empty()) {
                Behaviour* b = found[pick(static_cast<int>(found.size()))];
                b->SetEnabled(!b->enabled());
            }
            break;
        }
        case 6: {
            what = "destroy a component";
            std::vector<Base*> found = FindObjectsOfType<Base>(true);
            if (!found.empty()) Object::Destroy(found[pick(static_cast<int>(found.size()))]);
            break;
        }
        default:
            what = "destroy an object";
            if (some) Object::Destroy(some);
            break;
        }
        ExpectAllSameAsWalk("step " + std::to_string(step) + ": " + what);
        // Running a frame about one time in three lets destroy requests pile up, so the index is
        // compared both while they are pending and after they are carried out.
        if (pick(3) == 0) {
            engine.Step(1 / 60.f);
            ExpectAllSameAsWalk("step " + std::to_string(step) + ": after the frame");
        }
        // Stops at the first step that differs, because later steps would mostly repeat the same
        // mismatch.
        if (HasFailure()) return;
    }
    engine.world().UnloadLevelObjects();
    ExpectAllSameAsWalk("after the unload");
    // Looks for transforms with inactive ones included, so an empty answer means that no object of
    // any kind is left.
    EXPECT_TRUE(FindObjectsOfType<Transform>(true).empty());
}

} // namespace
