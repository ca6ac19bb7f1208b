#pragma once
// Scrolls a line's texture along the line at a steady speed on game time (still while the game
// is paused, backwards for a negative speed). The line gets its own copy of its material.

#include "platform/core/Component.h"
#include "platform/present/LineRenderer.h"
#include "platform/present/Material.h"

class PathAnimation : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::LineRenderer> lineRenderer; // none: the one on the same object
    float scrollSpeed = 0.5f;                       // texture widths per second

    // ---- state ----
    engine::Ref<engine::Material> lineMaterial; // the line's own copy, taken at the first run

    void Start() override;
    // Texture offset := (game time × scrollSpeed, 0).
    void Update() override;
};
