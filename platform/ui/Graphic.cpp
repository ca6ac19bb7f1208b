/*
 * Finds the rectangle and the canvas a graphic belongs to and merges its colour layers for
 * drawing. Tint and fade alpha are stored apart from `color`, so a new crossfade replaces the
 * previous one instead of compounding with it.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

Canvas* Graphic::canvas() const {
    for (Transform* t = &transform(); t; t = t->parent()) {
        for (Canvas* c : t->gameObject().GetComponents<Canvas>()) {
            if (c->enabled()) return c;
        }
    }
    return nullptr;
}

void Graphic::CrossFadeColor(const Color& target, float /*duration*/, bool /*ignoreTimeScale*/,
                             bool useAlpha) {
    // Without useAlpha the tint keeps its present alpha, so a colour change does not undo an
    // earlier alpha.
    tint_ = useAlpha ? target : Color(target.r, target.g, target.b, tint_.a);
}

void Graphic::CrossFadeAlpha(float alpha, float /*duration*/, bool /*ignoreTimeScale*/) {
    fadeAlpha_ = alpha;
}

Color Graphic::drawColor() const {
    Color c = color * tint_;
    c.a *= fadeAlpha_;
    return c;
}

bool Graphic::Raycast(const Vector2& screenPoint) {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsScreenPoint(screenPoint);
}

} // namespace engine
