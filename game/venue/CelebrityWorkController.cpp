#include "game/venue/CelebrityWorkController.h"

#include "platform/core/Instance.h"

void CelebrityWorkController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}
