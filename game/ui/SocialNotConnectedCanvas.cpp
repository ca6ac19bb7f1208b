/*
 * Fits a notice panel to the screen once, at start, and destroys the window on close; turning the
 * device later does not refit it.
 */
#include "game/ui/SocialNotConnectedCanvas.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/device/Device.h"
#include "platform/ui/RectTransform.h"

void SocialNotConnectedCanvas::Start() {
    const engine::ScreenOrientation orientation = engine::Device::orientation;
    engine::Debug::Log(std::string("SocialNotConnectedCanvas::Start: screen orientation is ") +
                       engine::ScreenOrientationName(orientation));
    engine::RectTransform* panel = mainPanelRectTransform.get();
    if (!panel) return;
    const bool portrait = orientation == engine::ScreenOrientation::Portrait ||
                          orientation == engine::ScreenOrientation::PortraitUpsideDown;
    panel->anchorMin = portrait ? engine::Vector2(0.1f, 0.3f) : engine::Vector2(0.2f, 0.2f);
    panel->anchorMax = portrait ? engine::Vector2(0.9f, 0.7f) : engine::Vector2(0.8f, 0.8f);
    // Zero offsets put the panel's edges exactly on its anchors, so in portrait it covers 0.1 to
    // 0.9 of its parent's width and 0.3 to 0.7 of the height.
    panel->SetOffsetMin(engine::Vector2::zero);
    panel->SetOffsetMax(engine::Vector2::zero);
}

void SocialNotConnectedCanvas::OnClickClose() {
    engine::Object::Destroy(&gameObject());
}
