#pragma once
// Photobooths, coffee tables and restrooms built in code, with walking visitors that reach them
// through their own states.

#include "game/player/ItemReceiver.h"
#include "game/venue/CoffeeChairController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/PhotoboothsCabineController.h"
#include "game/venue/RestroomController.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "tests/game/venue/TransferFixture.h"

namespace venue_test {

class ServicePointFixture : public TransferFixture {
public:
    // A point of `T` (PhotoboothsController, CoffeeController or RestroomController) with `places`
    // markers along x at z = -8.
    template <class T> T& Point(const std::string& name, int places, bool purchased = true) {
        GameObject& go = GameObject::Create(name);
        auto& point = go.AddComponent<T>();
        point.purchased = purchased;
        for (int i = 0; i < places; ++i) {
            GameObject& marker = GameObject::Create(name + "_Place" + std::to_string(i), &go.transform());
            marker.transform().SetPosition(Vector3(3.0f * static_cast<float>(i), 0, -8));
            point.clientSeatingPositions.emplace_back(&marker.transform());
        }
        return point;
    }

    // A place controller `P` with a trigger volume and its own animator on marker `index`.
    template <class P> P& Place(engine::Transform& marker, float volume = 1.5f) {
        auto& place = marker.gameObject().AddComponent<P>();
        auto& box = marker.gameObject().AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = Vector3(volume, 2, volume);
        if constexpr (!std::is_same_v<P, RestroomCabineController>)
            place.animator = &marker.gameObject().AddComponent<engine::Animator>();
        return place;
    }

    ItemReceiver& Supply(int amount) {
        auto& r = GameObject::Create("Supply").AddComponent<ItemReceiver>();
        r.curAmount = amount;
        r.maxAmount = 10;
        return r;
    }

    ClientAIController& Walker(const std::string& name, const Vector3& at) {
        return WalkingVisitor(name, at);
    }

    static bool Sits(const ClientAIController& c) {
        return c.GetAnimator() && c.GetAnimator()->GetBool("Sit");
    }
    static bool Uses(const engine::Animator* a) { return a && a->GetBool("use"); }

    float Now() const { return engine::Time::time; }
};

} // namespace venue_test
