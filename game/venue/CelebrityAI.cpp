#include "game/venue/CelebrityAI.h"

#include "game/venue/CelebrityAIController.h"
#include "platform/core/GameObject.h"

void CelebrityAI::Start() {
    ReadyToFan = false;
    Invoke(&CelebrityAI::ReleaseFans, kFanHoldBackSeconds);
}

void CelebrityAI::OnDisable() {
    CelebrityAIController* controller = CelebrityAIController::instance.get();
    if (controller && controller->celebrityCurrent.get() == &gameObject()) controller->celebrityCurrent = {};
}
