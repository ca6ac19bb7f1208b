/*
 * Takes a walking visitor off its path, holds it for a timed stay and hands it on. Both contact
 * callbacks lead to TryTake, which changes the visitor's state and starts Stay. That coroutine
 * waits out the remaining walk, seats the visitor, runs the delay between the two work events,
 * then has the photobooth point send it out before standing it up.
 */
#include "game/venue/PhotoboothsCabineController.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/PhotoboothsController.h"
#include "game/venue/PlaceSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/present/Animator.h"

void PhotoboothsCabineController::TryTake(engine::Collider& other) {
    ClientAIController* client = PlaceSteps::VisitorOf(other);
    // The state set below is what keeps later contact steps from starting a second Stay.
    if (!client || client->curClientState != ClientState::WalkToPhotobooths) return;
    // The negated less-than also refuses a NaN distance; a visitor without an agent counts as 0
    // left and is taken.
    if (!(PlaceSteps::PathLeft(*client) < kTakeDistance)) return;
    client->SetClientState(ClientState::InPhotobooths);
    clientCur = engine::Ref<engine::GameObject>(&client->gameObject());
    clientPosY = client->transform().position().y;
    StartCoroutine(Stay(engine::Ref<ClientAIController>(client)));
}

engine::Sequence PhotoboothsCabineController::Stay(engine::Ref<ClientAIController> client) {
    if (client && PlaceSteps::AgentRunning(client->Agent())) {
        while (client && PlaceSteps::StillWalks(client->Agent()))
            co_await engine::NextFrame();
        if (!client) co_return;
        if (PhotoboothsController* booths = PhotoboothsController::instance.get())
            booths->ClientEnterInCabine(&client->gameObject());
        const float yaw = transform().eulerAngles().y;
        client->transform().SetEulerAngles(engine::Vector3(0.0f, yaw, 0.0f));
        if (engine::Animator* a = client->GetAnimator()) a->SetBool(animatorKeyClient, true);
        PlaceSteps::Park(*client);
        // Read before the move to the cabin, or StandUp would put the visitor back at the cabin's
        // own height.
        clientPosY = client->transform().position().y;
        client->transform().SetPosition(transform().position());
    }
    StartWork.Invoke();
    if (animator) animator->SetBool(animatorKey, true);
    co_await engine::Seconds(delayTime);
    if (client) {
        if (PhotoboothsController* booths = PhotoboothsController::instance.get())
            booths->RemoveClients(&client->gameObject());
        PlaceSteps::StandUp(*client, transform(), clientPosY, animatorKeyClient.c_str());
    }
    clientCur = {};
    EndWork.Invoke();
    if (animator) animator->SetBool(animatorKey, false);
}
