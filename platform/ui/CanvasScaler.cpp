/*
 * Reduces a screen size to one positive factor: the fixed scaleFactor, or the width and height
 * ratios to the reference resolution combined by the match mode, with one last check that catches
 * unusable results from either path.
 */
#include "platform/ui/CanvasScaler.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"

#include <cmath>

namespace engine {

float CanvasScaler::ComputeScaleFactor(const Vector2& screen) const {
    float factor = scaleFactor;
    if (uiScaleMode == ScaleMode::ScaleWithScreenSize) {
        if (!(referenceResolution.x > 0.0f) || !(referenceResolution.y > 0.0f)) {
            factor = 0.0f;
        } else {
            float wide = screen.x / referenceResolution.x;
            float high = screen.y / referenceResolution.y;
            switch (screenMatchMode) {
            case ScreenMatchMode::MatchWidthOrHeight: {
                float t = Mathf::Clamp01(matchWidthOrHeight);
                // A 1600x600 screen against 800x600 has ratios 2 and 1, so logs 1 and 0; t of 0.5
                // blends them to 0.5, a factor of about 1.41.
                factor =
                    Mathf::Pow(2.0f, Mathf::LerpUnclamped(Mathf::Log(wide, 2.0f), Mathf::Log(high, 2.0f), t));
                break;
            }
            case ScreenMatchMode::Expand:
                factor = Mathf::Min(wide, high);
                break;
            case ScreenMatchMode::Shrink:
                factor = Mathf::Max(wide, high);
                break;
            }
        }
    }
    if (!(factor > 0.0f) || !std::isfinite(factor)) {
        if (!warned_) {
            warned_ = true;
            Debug::LogWarning("CanvasScaler on '" + gameObject().name() + "' has no usable scale; using 1");
        }
        return 1.0f;
    }
    return factor;
}

} // namespace engine
