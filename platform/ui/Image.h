#pragma once
// A picture named by its sprite (empty: a plain rectangle in `color`), optionally drawn partly
// (Filled: progress bars, cooldown rings).

#include "platform/ui/Graphic.h"

#include <string>

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    // Where the fill starts: Horizontal 0 left / 1 right; Vertical 0 bottom / 1 top; radial fills
    // 0 bottom, 1 right, 2 top, 3 left (Radial90: the corner, counter-clockwise from lower-left).
    int fillOrigin = 0;
    bool fillClockwise = true;
    bool preserveAspect = false;

    // 0..1; values outside are clamped when set. NaN is kept (drawn as 0).
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);

    // Set by a selectable's sprite-swap transition; drawn instead of `sprite` while not empty.
    std::string overrideSprite;
    const std::string& activeSprite() const { return overrideSprite.empty() ? sprite : overrideSprite; }

    void FillDrawItem(UiDrawItem& item) const override;
    // Brings a fill amount from level data into range.
    void Awake() override { SetFillAmount(fillAmount_); }

private:
    friend void RegisterUiTypes();
    float fillAmount_ = 1.0f;
};

} // namespace engine
