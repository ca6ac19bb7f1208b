#include "game/events/HiddenObjectBattlePass.h"

// Bodies grow with the reward track.

void HiddenObjectBattlePass::Init(HiddenObjectsController*) {}

bool HiddenObjectBattlePass::IsFull() const {
    return false;
}
