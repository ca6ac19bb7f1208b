// The runaway target groups the pass manager places and respawns on the level, the catch circle
// and the event item the player holds.
#include "game/events/GC_Pass_Manager.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/player/PlayerController.h"
#include "platform/core/Transform.h"

void GC_Pass_Manager::StartTargetCheck(float /*interval*/) {}
void GC_Pass_Manager::StopRespawn() {}
void GC_Pass_Manager::RespawnTarget(float /*delay*/) {}
void GC_Pass_Manager::CreateTarget() {}
void GC_Pass_Manager::EndCycle() {}
void GC_Pass_Manager::EnableVisuals() {}
void GC_Pass_Manager::DisableVisuals() {}
void GC_Pass_Manager::SetVisualsEnabled(bool /*enabled*/) {}
void GC_Pass_Manager::CreateInteractionArea() {}
void GC_Pass_Manager::CreateInteractionItem() {}

std::vector<engine::Ref<GC_TargetScenePoint>> GC_Pass_Manager::ReachableTargets() const {
    return {};
}

PlayerController* GC_Pass_Manager::GetPlayerController() const {
    return _playerController.get();
}

engine::Transform* GC_Pass_Manager::PlayerTransform() const {
    return _playerPosition.get();
}
