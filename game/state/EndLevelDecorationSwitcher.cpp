/*
 * Waits one second after Init, then either places a copy of the next level's preview at the spawn
 * point or, when no next level exists and the current one is an event, switches on the spawn
 * point's first child.
 */
#include "game/state/EndLevelDecorationSwitcher.h"

#include "game/state/ScenesController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"

void EndLevelDecorationSwitcher::Init(ScenesController& controller) {
    _scenesController = engine::Ref<ScenesController>(controller);
    Invoke(&EndLevelDecorationSwitcher::SpawnNextLevelPreview, 1.0f);
}

void EndLevelDecorationSwitcher::SpawnNextLevelPreview() {
    ScenesController* scenes = engine::CachedOr(_scenesController);
    if (!scenes) return;
    SceneData* next = scenes->GetNextSceneDataFromCurrent();
    engine::Transform* spawn = _previewSpawnPoint.get();
    if (next) {
        if (!next->previewPrefab || !spawn) return;
        // The earlier copy goes first, so a repeated call does not leave two previews standing at
        // the same spot.
        if (_currentPreview) engine::Object::Destroy(_currentPreview.get());
        engine::GameObject* copy =
            engine::Instantiate(*next->previewPrefab, spawn->position(), spawn->rotation(), nullptr);
        if (!copy) return;
        _currentPreview = engine::Ref<engine::GameObject>(*copy);
        copy->transform().SetParent(spawn, true);
        return;
    }
    if (scenes->GetCurrentSceneData() && scenes->IsCurrentSceneEvent() && spawn && spawn->childCount() >= 1) {
        spawn->GetChild(0).gameObject().SetActive(true);
    }
}
