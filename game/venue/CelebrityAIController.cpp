#include "game/venue/CelebrityAIController.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"

engine::Vector3 CelebrityAIController::CelebrityExitPosition() const {
    if (celebrityExitPosition) return celebrityExitPosition->position();
    engine::Debug::LogWarning("[CelebrityAIController] " + gameObject().name() +
                              " has no celebrityExitPosition; using its own position.");
    return transform().position();
}

void CelebrityAIController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}
