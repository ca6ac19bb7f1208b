/*
 * Turns the visitor's state, speed and place in line into +1 or -1 for its mood widget. Update
 * pushes the value and the widget's LateUpdate applies it, once AddControllerUI and Start have
 * supplied visitor, widget and agent. Switching the link off hides the widget, whose own OnDisable
 * refills the mood.
 */
#include "game/venue/ClientEmotions.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotionsUI.h"
#include "game/venue/QueueController.h"
#include "platform/core/GameObject.h"
#include "platform/nav/NavMeshAgent.h"

void ClientEmotions::AddControllerUI(ClientAIController* visitor, ClientEmotionsUI* widget) {
    clientAI = engine::Ref<ClientAIController>(visitor);
    emotionsUI = engine::Ref<ClientEmotionsUI>(widget);
}

void ClientEmotions::ShowUI(bool shown) {
    if (ClientEmotionsUI* widget = emotionsUI.get()) widget->gameObject().SetActive(shown);
}

void ClientEmotions::Start() {
    if (auto* a = GetComponent<engine::NavMeshAgent>()) agent = engine::Ref<engine::NavMeshAgent>(a);
}

bool ClientEmotions::QueueTest() const {
    const QueueController* queue = clientAI->QueueCur.get();
    if (!queue) return false;
    const int index = queue->GetPositionInQueue(&clientAI->gameObject());
    if (index <= 0) return true; // at the head, or no longer in the line
    // Anger passes back one place at a time: the visitor at index 2 drains only once the one at
    // index 1 is angry, and a visitor ahead without a mood link passes nothing on.
    const engine::GameObject* ahead = queue->GetClientByIndex(index - 1);
    const ClientEmotions* link = ahead ? ahead->GetComponent<ClientEmotions>() : nullptr;
    return link && link->emotionsUI && link->emotionsUI->IsAngry();
}

int ClientEmotions::Direction() const {
    const ClientState state = clientAI->curClientState;
    // QueueCur is never cleared, so without this test a visitor standing still in one of these
    // places would count as out of its line and drain.
    if (state == ClientState::InCinemaWatching || state == ClientState::InPhotobooths ||
        state == ClientState::InCoffeeTable)
        return 1;
    if (agent && agent->velocity().magnitude() > kStillSpeed) return 1;
    return QueueTest() ? -1 : 1;
}

void ClientEmotions::Update() {
    if (!clientAI || !agent || !emotionsUI) return;
    emotionsUI->SetEmotion(Direction());
}
