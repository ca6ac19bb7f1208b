/*
 * Glides a scroll view's content until a chosen item is at the top. _ScrollTo starts a short wait,
 * ScrollSequence then computes the goal and sets lerp, and Update moves the content each frame
 * until lerp is cleared.
 */
#include "game/events/ScrollToCurrentItem.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

engine::RectTransform* ScrollToCurrentItem::Content() const {
    const engine::ScrollRect* view = battlePass.get();
    return view ? view->content.get() : nullptr;
}

void ScrollToCurrentItem::_ScrollTo(engine::RectTransform* target) {
    if (lerp || !target || !gameObject().activeInHierarchy()) return;
    t = 0.0f;
    StartCoroutine(ScrollSequence(engine::Ref<engine::RectTransform>(target)));
}

engine::Sequence ScrollToCurrentItem::ScrollSequence(engine::Ref<engine::RectTransform> target) {
    co_await engine::Seconds(cachedWait);
    // The item may be destroyed during the wait, so it is held as a Ref and read only now.
    engine::RectTransform* item = target.get();
    engine::RectTransform* content = Content();
    if (!item || !content) co_return;
    item->SyncPosition();
    content->SyncPosition();
    // For an item pivoted at mid-height this is its top edge, negated: y -300 and height 100 give
    // 250.
    const float y = -(item->localPosition().y + item->rect().height * 0.5f);
    targetItemPos = engine::Vector2(content->localPosition().x, y);
    lerp = true;
    engine::Canvas::ForceUpdateCanvases();
}

void ScrollToCurrentItem::Update() {
    if (!lerp) return;
    engine::RectTransform* content = Content();
    if (!content) {
        lerp = false;
        return;
    }
    t += engine::Time::deltaTime * 1.5f;
    content->SyncPosition();
    const engine::Vector3 now = content->localPosition();
    // Moves by the fraction t of the distance still left, so the last step lands on the goal once
    // t reaches 1.
    const float y = now.y + (targetItemPos.y - now.y) * std::min(t, 1.0f);
    // The rectangle is the source of truth: the move goes through its anchored position.
    content->anchoredPosition.y += y - now.y;
    content->SyncPosition();
    if (engine::ScrollRect* view = battlePass.get()) view->StopMovement();
    if (std::abs(targetItemPos.y - y) < 1.0f) {
        t = 0.0f;
        lerp = false;
    }
}
