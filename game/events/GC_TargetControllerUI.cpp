/*
 * Keeps a catch value between zero and a maximum, shows what is left of it as an image fill, and
 * holds the bar over a moving target on the screen. Init has to come first, since it sets both the
 * target and the maximum. ChangeValue then moves the value until it completes, and LateUpdate
 * places the bar once the frame's updates are done.
 */
#include "game/events/GC_TargetControllerUI.h"

#include "game/player/CameraControl.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>

void GC_TargetControllerUI::Init(engine::Transform* target, int32_t maxValue) {
    _target = engine::Ref<engine::Transform>(target);
    _currentValue = 0.0f;
    // The floor keeps Fill from dividing by zero when the given maximum is 0 or negative.
    _maxValue = std::max(static_cast<float>(maxValue), 0.001f);
    _completed = false;
    Refresh();
}

bool GC_TargetControllerUI::ChangeValue(float delta) {
    if (_completed) return false;
    _currentValue = std::clamp(_currentValue + delta, 0.0f, _maxValue);
    // Once set, this makes later calls return false at the top, so completion is reported once.
    if (_currentValue >= _maxValue) _completed = true;
    Refresh();
    return _completed;
}

void GC_TargetControllerUI::ShowHit() {
    if (engine::Text* text = _hitValueText.get()) text->SetText("-2");
    if (engine::Animator* anim = _hitAnim.get()) anim->Play("Pop");
}

float GC_TargetControllerUI::Fill() const {
    return 1.0f - _currentValue / _maxValue;
}

void GC_TargetControllerUI::Refresh() {
    if (engine::Image* fill = _resultFillImage.get()) fill->SetFillAmount(Fill());
}

void GC_TargetControllerUI::LateUpdate() {
    const engine::Transform* target = _target.get();
    if (!target) return;
    const CameraControl* rig = CameraControl::instance.get();
    const engine::Camera* camera = rig && rig->brainCamera ? rig->brainCamera.get() : engine::Camera::main();
    if (!camera) return;
    transform().SetPosition(
        camera->WorldToScreenPoint(target->position() + engine::Vector3(0.0f, height, 0.0f)));
}
