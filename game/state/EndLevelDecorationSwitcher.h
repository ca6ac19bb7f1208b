#pragma once
// The next-cinema preview at the end of a cinema: a model of the cinema that comes next in
// priority order, placed at a spot of the level one second after the level starts. The festival
// level shows its own decoration (the spawn point's first child) instead.

#include "platform/core/Component.h"

class ScenesController;
namespace engine {
class Transform;
}

class EndLevelDecorationSwitcher : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> _previewSpawnPoint;

    // ---- state ----
    engine::Ref<engine::GameObject> _currentPreview;
    engine::Ref<ScenesController> _scenesController;

    // Stores the controller and places the preview after 1 second of game time.
    void Init(ScenesController& controller);
    // A next cinema without a template (or no spawn point) places nothing, silently.
    void SpawnNextLevelPreview();
};
