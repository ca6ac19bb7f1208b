#pragma once
// A visitor's mood link (rebuilt cinemas): every frame it tells the widget whether the mood drains
// (standing still at the head of a line, behind an angry visitor, or out of its line) or holds.

#include "platform/core/Component.h"

namespace engine {
class NavMeshAgent;
}
class ClientAIController;
class ClientEmotionsUI;

class ClientEmotions : public engine::Behaviour {
public:
    engine::Ref<ClientEmotionsUI> emotionsUI;
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<ClientAIController> clientAI;

    static constexpr float kStillSpeed = 0.1f;

    void AddControllerUI(ClientAIController* visitor, ClientEmotionsUI* widget);
    void ShowUI(bool shown);
    // +1 (hold) or -1 (drain) for the visitor as it stands now.
    int Direction() const;

    void Start() override;
    void Update() override;
    void OnEnable() override { ShowUI(true); }
    void OnDisable() override { ShowUI(false); }

private:
    bool QueueTest() const;
};
