#pragma once
// Keeps an offer's screen widget over the zone the offer is about: the finish offer's zone or the
// gems opening's, taken each time the widget is enabled, projected through the gameplay camera
// after every other update.

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/math/Vector3.h"

namespace engine {
class Camera;
}
class CameraControl;

class BuildingZonesUIHolder : public engine::Behaviour {
public:
    // ---- level data ----
    bool isBuildUsingGemsOrAds = true; // follow the finish offer's zone, else the gems opening's
    engine::Ref<engine::Transform> target;
    engine::Vector3 offset;
    engine::Ref<engine::Transform> myTransform; // the widget's node (its own when unset)

    // ---- state ----
    engine::Ref<CameraControl> myCamera;
    engine::Ref<engine::Camera> cam;

    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;
};
