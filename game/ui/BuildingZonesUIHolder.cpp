/*
 * Holds a screen widget over a building zone. OnEnable picks the zone from one of two offer
 * singletons, and LateUpdate projects its position plus an offset through the camera taken in
 * Start. Without a camera or a target the widget stays where it was.
 */
#include "game/ui/BuildingZonesUIHolder.h"

#include "game/player/BuildingZone.h"
#include "game/player/CameraControl.h"
#include "game/ui/BuildUsingGemsOrAds.h"
#include "game/ui/OpenBZWithGems.h"
#include "platform/core/GameObject.h"
#include "platform/present/Camera.h"

void BuildingZonesUIHolder::Start() {
    myCamera = CameraControl::instance;
    if (CameraControl* rig = myCamera.get()) cam = rig->brainCamera;
}

void BuildingZonesUIHolder::OnEnable() {
    BuildingZone* zone = nullptr;
    if (isBuildUsingGemsOrAds) {
        if (BuildUsingGemsOrAds* offer = BuildUsingGemsOrAds::instance.get())
            zone = offer->buildingZoneCur.get();
    } else if (OpenBZWithGems* opening = OpenBZWithGems::instance.get()) {
        zone = opening->buildingZone.get();
    }
    // Read once per enable: a widget left on keeps its zone when the offer changes, and finding no
    // zone clears the previous target.
    target = zone ? engine::Ref<engine::Transform>(&zone->transform()) : engine::Ref<engine::Transform>();
}

void BuildingZonesUIHolder::LateUpdate() {
    engine::Camera* camera = cam.get();
    engine::Transform* followed = target.get();
    if (!camera || !followed || !gameObject().activeInHierarchy()) return;
    engine::Transform& widget = myTransform ? *myTransform : transform();
    widget.SetPosition(camera->WorldToScreenPoint(followed->position() + offset));
}
