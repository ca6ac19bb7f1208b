#pragma once
// The small screen-upgrade panel: it only opens and closes.

#include "platform/core/Component.h"

namespace engine {
class Animator;
}
class GUIManager;
class SoundManager;

class ScreenUpgardesManager : public engine::Behaviour {
public:
    // The first one created stays.
    static inline engine::Ref<ScreenUpgardesManager> instance;

    // ---- level data ----
    engine::Ref<engine::GameObject> screenUpgradeHolder;
    engine::Ref<engine::Animator> screenUpgradeAnimator;

    void Awake() override;
    void Start() override;
    void On_ShowScreenUpgrades_Pressed();
    void On_CloseScreenUpgrades_Pressed();

private:
    engine::Ref<SoundManager> soundManager_;
    engine::Ref<GUIManager> guiManager_;
    int pop_ = 0;
};
