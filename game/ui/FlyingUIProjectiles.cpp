/*
 * Sends copies of a template picture on their way one after another, the first at once and the
 * others from coroutines that wait and then call the same Launch. Each Launch resolves the
 * references and both screen points anew, so it does not rely on what held when the series began.
 */
#include "game/ui/FlyingUIProjectiles.h"

#include "game/state/MoveUIObject.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/level/Instantiate.h"
#include "platform/ui/RectTransform.h"

void FlyingUIProjectiles::_ShowFlyingProjetiles() {
    for (int k = 0; k < count; ++k) {
        if (k == 0) {
            Launch();
        } else {
            // Each delay counts from the call, not from the previous icon: icon 3 leaves after
            // 0.25 s.
            StartCoroutine(DelayedLaunch(static_cast<float>(k) * ProjectilesUI::kIconInterval));
        }
    }
}

engine::Sequence FlyingUIProjectiles::DelayedLaunch(float delay) {
    co_await engine::Seconds(delay);
    Launch();
}

void FlyingUIProjectiles::Launch() {
    const MoveUIObject* source = projectile.get();
    engine::RectTransform* start = startRectTransform.get();
    engine::RectTransform* target = targetRectTransform.get();
    if (!source || !start || !target) return;
    const engine::Vector2 from = ProjectilesUI::Spread(ProjectilesUI::ScreenPointOf(*start));
    const engine::Vector2 to = ProjectilesUI::ScreenPointOf(*target);
    engine::Transform* parent = parentRectTransform.get();
    MoveUIObject* copy = engine::Instantiate(*source, parent);
    if (!copy) return;
    // A copy of an inactive template starts inactive too, so it is switched on before its flight
    // is set up.
    copy->gameObject().SetActive(true);
    copy->Init(from, to, "");
}
