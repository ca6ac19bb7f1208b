#pragma once
// A group that is visible exactly while one of its listed children is itself active: wire the
// children's OnEnableUIScript::OnCheckParentTrasnparency to _ChangeTransparency.

#include "platform/core/Component.h"

#include <vector>

namespace engine {
class CanvasGroup;
class GameObject;
} // namespace engine

class UITransparency : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::CanvasGroup> canvasGroup;
    std::vector<engine::Ref<engine::GameObject>> myUIgos;

    // The group starts transparent.
    void Awake() override;
    void Start() override;
    // Opacity 1 when at least one listed object is active itself, else 0.
    void _ChangeTransparency();
};
