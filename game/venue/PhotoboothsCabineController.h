#pragma once
// One photobooth cabin: takes a visitor that reaches it on its way to the photobooths, seats it,
// plays the cabin for the stay and sends the visitor out with tips through the photobooth point.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <string>

namespace engine {
class Animator;
class Collider;
} // namespace engine
class ClientAIController;

class PhotoboothsCabineController : public engine::Behaviour {
public:
    // ---- level data ----
    float delayTime = 2.0f;                 // game seconds of the stay, from the seating
    std::string animatorKeyClient = "Sit";  // the visitor's bool while seated
    std::string animatorKey = "use";        // the cabin's bool during the stay
    engine::Ref<engine::Animator> animator; // the cabin's (optional)
    engine::EventSlot StartWork, EndWork;

    // ---- state ----
    engine::Ref<engine::GameObject> clientCur;
    float clientPosY = 0.0f; // the visitor's height before it was seated

    // A visitor walking to the photobooths with less than this path left is taken.
    static constexpr float kTakeDistance = 1.0f;

    // The condition is tested on every contact step, so a visitor that enters the volume still
    // farther along its path is taken once it comes close.
    void OnTriggerEnter(engine::Collider& other) override { TryTake(other); }
    void OnTriggerStay(engine::Collider& other) override { TryTake(other); }

private:
    void TryTake(engine::Collider& other);
    engine::Sequence Stay(engine::Ref<ClientAIController> client);
};
