/*
 * Turns the laid-out graphics of the canvases into a flat list for a renderer. Collect updates the
 * canvases first, then walks their entries in draw order, skips what would not show, lets each
 * graphic fill in its own content and adds the placement, colour and clipping that images and
 * labels share.
 */
#include "platform/ui/UiDrawList.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

UiDrawList UiDrawList::Collect() {
    UiDrawList list;
    CanvasUpdateSystem* canvases = CanvasUpdateSystem::Find();
    if (!canvases) return list;
    canvases->UpdateCanvases();
    for (const UiGraphicEntry& e : canvases->GraphicsInDrawOrder()) {
        if (!e.visible) continue;
        Graphic& g = *e.graphic;
        Color tinted = g.drawColor();
        float alpha = tinted.a * e.alpha;
        // Written as a negation so that a NaN alpha is skipped too.
        if (!(alpha > 0.0f)) continue;
        UiDrawItem item;
        g.FillDrawItem(item);
        if (item.kind == UiDrawKind::Text && item.runs.empty()) continue;
        RectTransform& rt = *g.rectTransform();
        Vector3 corners[4];
        rt.GetWorldCorners(corners);
        for (int i = 0; i < 4; ++i)
            item.corners[static_cast<size_t>(i)] = Vector2(corners[i].x, corners[i].y);
        item.rect = rt.ScreenRect();
        item.color = Color(tinted.r, tinted.g, tinted.b, alpha);
        for (TextRun& run : item.runs) {
            run.color = run.color * g.tint();
            // A run with alpha 0.8 after the tint, a fade of 0.5 and an entry alpha of 0.5 ends at
            // 0.2.
            run.color.a *= g.fadeAlpha() * e.alpha;
        }
        item.sortingOrder = e.sortingOrder;
        item.clipped = e.clipped;
        item.clip = e.clip;
        item.graphic = Ref<Graphic>(g);
        item.object = Ref<GameObject>(g.gameObject());
        list.items.push_back(std::move(item));
    }
    return list;
}

} // namespace engine
