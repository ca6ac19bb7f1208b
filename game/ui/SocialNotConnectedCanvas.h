#pragma once
// A notice window whose panel fits the screen's orientation: a tall band in portrait, the middle
// 60 percent of the screen otherwise.

#include "platform/core/Component.h"

namespace engine {
class RectTransform;
}

class SocialNotConnectedCanvas : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::RectTransform> mainPanelRectTransform;

    // Logs the orientation and fits the panel's anchors to it (offsets 0).
    void Start() override;
    // Destroys the window.
    void OnClickClose();
};
