/*
 * Pans the map camera under the first finger and eases it towards a cinema on request, both inside
 * the same x/z rectangle. A new touch cancels a running glide, so the two never pull against each
 * other. Glides share the `gliding_` flag with the code that stops them, and take their height
 * from the value stored at wake-up.
 */
#include "game/state/MapCameraMover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/input/Input.h"
#include "platform/present/Camera.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"

#include <algorithm>

void MapCameraMover::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
    myCamera = GetComponent<engine::Camera>();
    // Every glide aims at this height plus the offset: reading the current height instead would
    // lift the camera by the offset at every glide.
    baseHeight_ = transform().position().y;
}

void MapCameraMover::Update() {
    if (engine::Input::touchCount() < 1) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    if (engine::EventSystem::IsPointerOverGameObject(touch.fingerId)) return;
    // Storing the start position here makes the first move a small delta instead of a jump from
    // the previous touch.
    if (touch.phase == engine::TouchPhase::Began) {
        StopGlide();
        lastTouchPosition = touch.position;
        isDragging = true;
    } else if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
        isDragging = false;
        onMouseButtonUp.Invoke();
    }
    if (!isDragging || touch.phase != engine::TouchPhase::Moved) return;
    const engine::Vector2 delta = touch.position - lastTouchPosition;
    lastTouchPosition = touch.position;
    engine::Vector3 p = transform().position();
    // A 50 pixel move in a 0.02 s frame at sensitivity 1 shifts the camera 50 * 0.02 = 1 unit. The
    // clamps need min <= max on each axis.
    const float step = swipeSensitivity * engine::Time::deltaTime;
    p.x = std::clamp(p.x + delta.x * step, minX, maxX);
    p.z = std::clamp(p.z + delta.y * step, minZ, maxZ);
    transform().SetPosition(p);
}

void MapCameraMover::CenterOnTarget() {
    StopGlide();
    if (!newCinemaTarget) return;
    // Set before the start, so a glide that finishes inside the call can still clear it.
    gliding_ = true;
    glide_ = StartCoroutine(Glide(newCinemaTarget));
    if (!glide_) gliding_ = false;
}

void MapCameraMover::StopGlide() {
    if (gliding_) StopCoroutine(glide_);
    gliding_ = false;
}

engine::Vector3 MapCameraMover::ClampToRect(engine::Vector3 point) const {
    point.x = std::clamp(point.x, minX, maxX);
    point.z = std::clamp(point.z, minZ, maxZ);
    return point;
}

engine::Sequence MapCameraMover::Glide(engine::Ref<engine::Transform> target) {
    const engine::Transform* t = target.get();
    if (!t) {
        gliding_ = false;
        co_return;
    }
    const engine::Vector3 at = t->position();
    const engine::Vector3 goal =
        ClampToRect({at.x + centerOffset.x, baseHeight_ + centerOffset.y, at.z + centerOffset.z});
    while (true) {
        const engine::Vector3 p = transform().position();
        if ((goal - p).magnitude() <= kArriveDistance) break;
        // Each frame covers a share of the remaining distance: 0.02 s at speed 10 gives 0.04, or 4
        // percent. The cap at 1 prevents overshooting after a long frame.
        const float k = std::clamp(engine::Time::deltaTime * moveSpeed / 5.0f, 0.0f, 1.0f);
        transform().SetPosition(p + (goal - p) * k);
        co_await engine::NextFrame();
    }
    gliding_ = false;
}
