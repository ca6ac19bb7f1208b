#pragma once
// Sends leaving visitors to the exits, and as an exit volume takes characters back into their
// pools (anything but the object named "Player"; the same rule as ExitPoint).

#include "platform/core/Component.h"

class ExitPoint;

class ClientsExitController : public engine::Behaviour {
public:
    static inline engine::Ref<ClientsExitController> instance; // the last one created wins

    // ---- level data ----
    engine::Ref<engine::Transform> clientExitPosition;
    engine::Ref<engine::Transform> carExitPosition; // may be absent

    // Sends a visitor out with tips: the target is `specialExitPoint` when given (a hall's own
    // exit), else carExitPosition for a car visitor when it is set, else clientExitPosition; then
    // state WalkToExitWithTips.
    //  @param client            Null, or an object without a ClientAIController, is ignored.
    //  @param specialExitPoint  Optional.
    // With no target at all (no exit in the level data) the visitor goes back to its pool at
    // once, with a warning, rather than standing where it is for good.
    void ClientsExitFromCinemaAfterRestroom(engine::GameObject* client,
                                            ExitPoint* specialExitPoint = nullptr);
    // Walks to clientExitPosition with state WalkToExit (which then vanishes it once off screen).
    // Same input rules as above.
    void ClientsExitFromCelebrity(engine::GameObject* client);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    // False (after the warning and the hand-back) when there is nowhere to go.
    bool HasTarget(const engine::Transform* target, engine::GameObject& client) const;
};
