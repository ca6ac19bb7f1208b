#pragma once
// One coffee chair: takes a visitor that reaches it on its way to the coffee tables while the
// chair is free, seats it alongside a fixed stay, and sends it out with tips through the coffee
// point when the stay ends.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <string>

namespace engine {
class Animator;
class Collider;
} // namespace engine
class ClientAIController;

class CoffeeChairController : public engine::Behaviour {
public:
    // ---- level data ----
    float delayTime = 2.0f;                 // game seconds of the stay, from the contact
    std::string animatorKey = "use";        // the chair's bool during the stay
    engine::Ref<engine::Animator> animator; // the chair's (optional)
    engine::EventSlot StartWork, EndWork;

    // ---- state ----
    engine::Ref<engine::GameObject> clientCur;
    float clientPosY = 0.0f;

    static constexpr float kTakeDistance = 1.2f; // path left below which a visitor is taken
    static constexpr float kSeatWait = 1.0f;     // game seconds before the seating starts
    static constexpr float kGlideSeconds = 0.4f; // the glide into the chair

    // Tested on every contact step (see the photobooth cabin).
    void OnTriggerEnter(engine::Collider& other) override { TryTake(other); }
    void OnTriggerStay(engine::Collider& other) override { TryTake(other); }

    // The chair still holds this visitor at its table.
    bool Holds(const ClientAIController* client) const;

private:
    void TryTake(engine::Collider& other);
    engine::Sequence Stay(engine::Ref<ClientAIController> client);
    engine::Sequence Seating(engine::Ref<ClientAIController> client);
};
