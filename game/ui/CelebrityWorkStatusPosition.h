#pragma once
// A status marker on the screen that follows the celebrity at work, and hides once the celebrity
// has gone.

#include "platform/core/Component.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
} // namespace engine

class CelebrityWorkStatusPosition : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::GameObject> celebrityObj;
    engine::Ref<engine::RectTransform> uiStatus;
    float marginHorizontalPercentage = 0.1f;
    float marginBottomPercentage = 0.1f;
    float marginTopPercentage = 0.1f;

    // ---- state ----
    engine::Ref<engine::Camera> mainCamera; // the gameplay camera, taken at start

    // Whether a screen point (z: depth along the view) lies in front of the camera and strictly
    // inside the screen shrunk by the margins.
    bool IsVisibleWithMargins(const engine::Vector3& screenPoint) const;

    void Start() override;
    void Update() override;
};
