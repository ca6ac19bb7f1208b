#include "game/events/ScenesPrestigeEvent.h"

#include "game/state/SceneData.h"

void ScenesPrestigeEvent::Awake() {
    instance = engine::Ref<ScenesPrestigeEvent>(this);
}

void ScenesPrestigeEvent::Init(SceneData* eventScene, int) {
    _currentSceneData = engine::Ref<SceneData>(eventScene);
}

void ScenesPrestigeEvent::_PrestigeEventButton() {}
