/*
 * Turns a slider position between 0 and 1 into a camera size and a glide speed, and turns the
 * camera's size back into a slider position. Awake and Start look up the camera, the mover and the
 * map. Both navigation calls hand the mover a target, start the glide and end in SliderStep, which
 * attaches the slider's listener on its first complete pass.
 */
#include "game/state/MapZoom.h"

#include "game/state/Map.h"
#include "game/state/MapCameraMover.h"
#include "platform/core/Debug.h"
#include "platform/present/Camera.h"
#include "platform/ui/Slider.h"

#include <algorithm>

void MapZoom::Awake() {
    targetCamera = GetComponent<engine::Camera>();
    mapCameraMover = GetComponent<MapCameraMover>();
}

void MapZoom::Start() {
    if (Map* level = Map::instance.get()) map = engine::Ref<Map>(*level);
}

void MapZoom::OnZoomSliderChanged(float value) {
    const float v = std::clamp(value, 0.0f, 1.0f);
    // With sizes 60 and 30, v = 0.5 gives 60 + 0.5 * (30 - 60) = 45.
    if (targetCamera) targetCamera->orthographicSize = maxCameraSize + v * (minCameraSize - maxCameraSize);
    if (mapCameraMover) mapCameraMover->moveSpeed = maxCameraSpeed + v * (minCameraSpeed - maxCameraSpeed);
}

void MapZoom::_NavigateToCurrentLevel() {
    if (!mapCameraMover || !mapCameraMover->currentCinemaTarget) return;
    mapCameraMover->newCinemaTarget = mapCameraMover->currentCinemaTarget;
    mapCameraMover->CenterOnTarget();
    SliderStep();
}

void MapZoom::_NavigateToSelectedLevel(int index) {
    if (!mapCameraMover || !mapCameraMover->currentCinemaTarget) return;
    const Map* level = map.get();
    if (!level) return;
    for (const engine::Ref<UI_Holder>& ref : level->mapUIHolders) {
        const UI_Holder* holder = ref.get();
        // The first matching holder wins; empty entries are skipped.
        if (!holder || holder->levelLoadIndex != index) continue;
        mapCameraMover->newCinemaTarget = holder->target;
        mapCameraMover->CenterOnTarget();
        SliderStep();
        return;
    }
}

void MapZoom::SliderStep() {
    engine::Slider* slider = zoomSlider.get();
    if (!slider) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(1.0f);
    const float span = maxCameraSize - minCameraSize;
    if (span == 0.0f) {
        // Equal sizes leave nothing to zoom: the slider stays where it is rather than taking a
        // division by zero.
        engine::Debug::LogWarning("MapZoom: minCameraSize equals maxCameraSize; the slider is left as it is");
    } else if (targetCamera) {
        // Inverse of OnZoomSliderChanged: size 45 between 30 and 60 gives 1 - 15 / 30 = 0.5.
        slider->SetValue(1.0f - (targetCamera->orthographicSize - minCameraSize) / span);
    }
    // Binding comes after the first SetValue, so that first placement cannot reach
    // OnZoomSliderChanged through this listener. The flag keeps later navigation from adding a
    // second one.
    if (!sliderBound_) {
        sliderBound_ = true;
        slider->onValueChanged.AddListener([self = engine::Ref<MapZoom>(*this)](float value) {
            if (MapZoom* zoom = self.get()) zoom->OnZoomSliderChanged(value);
        });
    }
}
