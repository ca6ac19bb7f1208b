#pragma once
// Scrolls a vertical list so that one of its items comes to the top: 0.1 s after the request the
// content glides there, about two thirds of a second for the whole way.

#include "platform/core/Component.h"
#include "platform/math/Vector2.h"
#include "platform/time/Sequence.h"

namespace engine {
class RectTransform;
class ScrollRect;
} // namespace engine

class ScrollToCurrentItem : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::ScrollRect> battlePass; // the list's scroll view

    // ---- state ----
    bool lerp = false; // a scroll is running
    engine::Vector2 targetItemPos;
    float t = 0.0f;
    float cachedWait = 0.1f;

    // Scrolls to `target` (an item of the content) unless a scroll is running or it is null.
    void _ScrollTo(engine::RectTransform* target);
    void Update() override;

private:
    engine::Sequence ScrollSequence(engine::Ref<engine::RectTransform> target);
    engine::RectTransform* Content() const;
};
