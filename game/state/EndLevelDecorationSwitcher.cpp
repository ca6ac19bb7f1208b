#include "game/state/EndLevelDecorationSwitcher.h"

#include "game/state/ScenesController.h"

void EndLevelDecorationSwitcher::Init(ScenesController& controller) { controller_ = engine::Ref<ScenesController>(controller); }
