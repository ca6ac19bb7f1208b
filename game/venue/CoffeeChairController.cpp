/*
 * Turns a contact with an arriving visitor into a timed stay on this chair. TryTake claims the
 * visitor and starts two coroutines side by side: Stay keeps the clock and does the release, while
 * Seating waits for the walk to end and glides the body into place. They share clientCur and the
 * visitor's state, which Holds tests together, so Seating stops by itself once Stay has let go.
 */
#include "game/venue/CoffeeChairController.h"

#include "game/venue/ClientAIController.h"
#include "game/venue/CoffeeController.h"
#include "game/venue/PlaceSteps.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"

#include <algorithm>

void CoffeeChairController::TryTake(engine::Collider& other) {
    if (clientCur) return;
    ClientAIController* client = PlaceSteps::VisitorOf(other);
    if (!client || client->curClientState != ClientState::WalkToCoffeeTable) return;
    // The negated form also refuses a path length that does not compare, such as NaN.
    if (!(PlaceSteps::PathLeft(*client) < kTakeDistance)) return;
    // State and clientCur are both set before the coroutines start, since Seating gives up as soon
    // as Holds finds either one missing.
    client->SetClientState(ClientState::InCoffeeTable);
    clientCur = engine::Ref<engine::GameObject>(&client->gameObject());
    clientPosY = client->transform().position().y;
    StartCoroutine(Stay(engine::Ref<ClientAIController>(client)));
    StartCoroutine(Seating(engine::Ref<ClientAIController>(client)));
}

bool CoffeeChairController::Holds(const ClientAIController* client) const {
    return client && clientCur.get() == &client->gameObject() &&
           client->curClientState == ClientState::InCoffeeTable;
}

engine::Sequence CoffeeChairController::Stay(engine::Ref<ClientAIController> client) {
    StartWork.Invoke();
    if (animator) animator->SetBool(animatorKey, true);
    co_await engine::Seconds(delayTime);
    // The visitor may be gone after the wait; the chair is freed and EndWork fires either way, so
    // it can take the next one.
    if (client) {
        if (CoffeeController* tables = CoffeeController::instance.get())
            tables->RemoveClients(&client->gameObject());
        PlaceSteps::StandUp(*client, transform(), clientPosY, "Sit");
    }
    clientCur = {};
    EndWork.Invoke();
    if (animator) animator->SetBool(animatorKey, false);
}

// Ends as soon as the chair no longer holds this visitor: a stay that ended first must not freeze
// a leaving visitor (or its pooled object's next life) at the chair.
engine::Sequence CoffeeChairController::Seating(engine::Ref<ClientAIController> client) {
    // With the default 2 s stay, this 1 s wait and the 0.4 s glide leave about 0.6 s of sitting at
    // best.
    co_await engine::Seconds(kSeatWait);
    while (Holds(client.get()) && PlaceSteps::StillWalks(client->Agent()))
        co_await engine::NextFrame();
    while (Holds(client.get()) && client->Agent() && !client->Agent()->enabledSelf())
        co_await engine::NextFrame();
    while (Holds(client.get()) && client->Agent() && client->Agent()->isStopped())
        co_await engine::NextFrame();
    if (!Holds(client.get())) co_return;
    if (CoffeeController* tables = CoffeeController::instance.get())
        tables->ClientEnterInCabine(&client->gameObject());
    PlaceSteps::Park(*client);
    engine::Transform& body = client->transform();
    const engine::Vector3 fromPos = body.position();
    const engine::Quaternion fromRot = body.rotation();
    const engine::Vector3 toPos = transform().position();
    const engine::Quaternion toRot = engine::Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f);
    float elapsed = 0.0f;
    while (elapsed < kGlideSeconds) {
        co_await engine::NextFrame();
        if (!Holds(client.get())) co_return;
        elapsed += engine::Time::deltaTime;
        const float t = std::clamp(elapsed / kGlideSeconds, 0.0f, 1.0f);
        body.SetPosition(fromPos + (toPos - fromPos) * t);
        body.SetRotation(engine::Quaternion::Slerp(fromRot, toRot, t));
    }
    body.SetPosition(toPos);
    body.SetRotation(toRot);
    // From here StandUp gets the chair's height; a stay that ends before the glide does still
    // passes the height from the contact.
    clientPosY = toPos.y;
    if (engine::Animator* a = client->GetAnimator()) a->SetBool("Sit", true);
}
