#pragma once
// The map camera's zoom: a slider sets the orthographic size and, with it, the glide speed (a
// closer view glides slower). Also the two navigation buttons: back to the current cinema, and to
// a cinema by its 1-based place in the priority order (the progress strip's items).

#include "platform/core/Component.h"

#include <cstdint>

namespace engine {
class Camera;
class Slider;
} // namespace engine
class Map;
class MapCameraMover;

class MapZoom : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Slider> zoomSlider; // optional
    float minCameraSize = 30.0f;            // closest view (slider at 1)
    float maxCameraSize = 60.0f;            // widest view (slider at 0)
    float minCameraSpeed = 20.0f;           // glide speed at minCameraSize
    float maxCameraSpeed = 35.0f;           // glide speed at maxCameraSize

    // ---- taken ----
    engine::Camera* targetCamera = nullptr;   // the object's camera, when created
    MapCameraMover* mapCameraMover = nullptr; // the object's mover, when created
    engine::Ref<Map> map;                     // the level's map, when the zoom first runs

    void Awake() override;
    void Start() override;

    // value is clamped to [0, 1]: 0 is the widest view and the fastest glide.
    void OnZoomSliderChanged(float value);
    // Nothing without a current cinema target; else glides there, then the slider step.
    void _NavigateToCurrentLevel();
    // `index` is a marker set's levelLoadIndex. Nothing without a current cinema target (even
    // when the asked cinema has one) or without a matching set; else glides there, then the
    // slider step.
    void _NavigateToSelectedLevel(int index);

private:
    // Puts the slider where the camera's size is and binds it from then on.
    void SliderStep();
    bool sliderBound_ = false;
};
