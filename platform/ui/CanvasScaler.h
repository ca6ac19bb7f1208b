#pragma once
// Chooses the scale factor of the canvas on the same object, so a screen designed for one
// resolution fits others.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1, ConstantPhysicalSize = 2 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    // ConstantPixelSize (and ConstantPhysicalSize, which has no screen density here): this factor.
    float scaleFactor = 1.0f;
    // ScaleWithScreenSize: the resolution the screen was designed at (both sides > 0).
    Vector2 referenceResolution{800.0f, 600.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    // 0 matches the width, 1 the height, between blends them (in log space).
    float matchWidthOrHeight = 0.0f;

    // The factor for a screen of `screen` pixels; always > 0. A reference side of 0 or less, or a
    // factor of 0 or less, gives 1 (with one warning per scaler).
    float ComputeScaleFactor(const Vector2& screen) const;

private:
    mutable bool warned_ = false;
};

} // namespace engine
