#pragma once
// Moving decorations: a texture that scrolls (`UVscroll`), an obstacle that turns about the
// vertical axis (`moveObstacle`) and a sky dome that follows the sun and the camera
// (`skyController`).

#include "platform/core/Component.h"
#include "platform/present/Light.h"
#include "platform/present/Renderer.h"

class UVscroll : public engine::Behaviour {
public:
    // ---- level data ----
    int materialId = 0; // slot of the renderer's materials [Limit: a slot of the renderer]
    float scrollSpeedX = 0.5f;
    float scrollSpeedY = 0.5f;

    // "_MainTex" offset = game time since start x the speeds. A slot past the renderer's is
    // logged once and left alone.
    void Update() override;

private:
    bool reported_ = false;
};

class moveObstacle : public engine::Behaviour {
public:
    // ---- level data ----
    float speed = 5.0f; // degrees per second of game time

    void Update() override;
};

class skyController : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Light> directional; // the sun; the level's first directional light when unset
    engine::Ref<engine::Renderer> _rendy;   // its own renderer
    float skyDynamics = 0.1f;

    // Finds the renderer and the sun; the dome shows only while the game runs.
    void OnEnable() override;
    // "_SunDirection" (the sun's backward direction), "_Directional" (its colour, a colour value) and "_Off"
    // (the main camera's ground position x skyDynamics), shader-wide.
    void Update() override;
    // The dome never turns with its parents' animation.
    void LateUpdate() override;
};
