/*
 * Turns a visitor's crossing of the volume into a tip. The state test filters out everyone else,
 * then the state change, the cash flight, the payment and the event follow in that order.
 */
#include "game/venue/GetTipsAfterCinemaHall.h"

#include "game/player/CashGenerator.h"
#include "game/player/ProjectilePool.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientEmotions.h"
#include "game/venue/ClientEmotionsUI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void GetTipsAfterCinemaHall::OnTriggerEnter(engine::Collider& other) {
    auto* client = other.gameObject().GetComponent<ClientAIController>();
    if (!client || client->curClientState != checkClientState) return;
    // With the default states, the new state fails the test above, so the same visitor does not
    // pay again on another crossing.
    if (client->npcType != NPCType::ClientCar) client->SetClientState(setClientState);
    ProjectilePool::Fly(ProjectileType::Cash, client->transform().position(),
                        animationTargetProjectilePoint.get());
    // The tip scales with the visitor's mood (rebuilt cinemas); without a mood link it is plain.
    if (CashGenerator* generator = cashGenerator.get()) {
        const ClientEmotions* link = client->GetComponent<ClientEmotions>();
        if (link && link->emotionsUI)
            generator->_AddCash(link->emotionsUI->GetEmotion());
        else
            generator->_AddCash();
    }
    OnClientCheck.Invoke();
}
