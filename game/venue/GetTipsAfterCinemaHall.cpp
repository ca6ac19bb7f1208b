#include "game/venue/GetTipsAfterCinemaHall.h"

#include "game/player/CashGenerator.h"
#include "game/player/ProjectilePool.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

void GetTipsAfterCinemaHall::OnTriggerEnter(engine::Collider& other) {
    auto* client = other.gameObject().GetComponent<ClientAIController>();
    if (!client || client->curClientState != checkClientState) return;
    if (client->npcType != NPCType::ClientCar) client->SetClientState(setClientState);
    ProjectilePool::Fly(ProjectileType::Cash, client->transform().position(),
                        animationTargetProjectilePoint.get());
    // Visitors have no mood link yet, so the tip is the plain reward.
    if (CashGenerator* generator = cashGenerator.get()) generator->_AddCash();
    OnClientCheck.Invoke();
}
