#pragma once
// Base of everything drawn on a canvas (images, labels). A graphic is drawn and hit-tested while
// its object is active and the component enabled; raycastTarget = false lets the pointer through.

#include "platform/core/Component.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawItem;

class Graphic : public Behaviour {
public:
    Color color = Color::white;
    bool raycastTarget = true;

    // Null when the object has a plain Transform (such a graphic is never drawn).
    RectTransform* rectTransform() const;
    // The nearest enabled canvas on this object or above; null outside any canvas.
    Canvas* canvas() const;

    // Tint and alpha laid over `color` by selectables, toggles and game code. They apply at once;
    // `duration` and `ignoreTimeScale` are accepted for the callers' sake.
    void CrossFadeColor(const Color& target, float duration, bool ignoreTimeScale, bool useAlpha);
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    Color tint() const { return tint_; }
    float fadeAlpha() const { return fadeAlpha_; }
    // `color` times the tint, alpha also times the fade alpha (canvas groups come on top).
    Color drawColor() const;

    // Whether a screen point falls on this graphic; the default tests its (possibly turned) rectangle.
    virtual bool Raycast(const Vector2& screenPoint);
    // Fills the kind-specific part of a draw item (sprite and fill, or text runs).
    virtual void FillDrawItem(UiDrawItem& item) const = 0;

private:
    Color tint_ = Color::white;
    float fadeAlpha_ = 1.0f;
};

} // namespace engine
