#pragma once
// Sends leaving visitors to the exits, and as an exit volume takes characters back into their
// pools (anything but the player).

#include "platform/core/Component.h"

class ExitPoint;

class ClientsExitController : public engine::Behaviour {
public:
    static inline engine::Ref<ClientsExitController> instance; // the last one created wins

    // ---- level data ----
    engine::Ref<engine::Transform> clientExitPosition;
    engine::Ref<engine::Transform> carExitPosition; // may be absent

    // Target: the special exit when given, else the car exit for a car visitor (when set), else the
    // visitor exit; then state WalkToExitWithTips. Characters without a visitor brain are ignored.
    void ClientsExitFromCinemaAfterRestroom(engine::GameObject* client, ExitPoint* specialExitPoint = nullptr);
    // Walks to the visitor exit with state WalkToExit.
    void ClientsExitFromCelebrity(engine::GameObject* client);

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};
