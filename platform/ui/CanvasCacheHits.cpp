// The pointer's hit test over one canvas's kept draw order: each layer walked from the top, so
// the walk ends at the first graphic that takes the point instead of listing them all.

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"

namespace engine {

bool CanvasCache::OpensLayer(const Node& node, int& sortingOrder) const {
    // As Walk reads the canvas parts: the last one that sorts on its own before any that is off.
    bool opens = false;
    for (uint32_t p = node.firstPart; p < node.endPart && drawParts_[p].kind == Kind::Canvas; ++p) {
        auto* nested = ComponentCast<Canvas>(drawParts_[p].component);
        if (!nested->enabled()) return false; // nothing of it is drawn
        if (nested->overrideSorting) {
            opens = true;
            sortingOrder = nested->sortingOrder;
        }
    }
    return opens;
}

void CanvasCache::AppendHitLayers(std::vector<HitLayer>& layers) const {
    if (draw_.empty()) return;
    Canvas& canvas = *canvas_;
    HitLayer root;
    root.sortingOrder = canvas.sortingOrder;
    root.cache = this;
    root.state.canvas = &canvas;
    root.state.raycastable = HasRaycaster(draw_[0]);
    layers.push_back(root);
    FindLayers(0, root.state, layers);
}

void CanvasCache::FindLayers(uint32_t index, WalkState state, std::vector<HitLayer>& layers) const {
    // Only the paths down to nested canvases, in Walk's order, with the state Walk has there.
    const Node& node = draw_[index];
    if (index > 0 && node.canvas) {
        HitLayer layer;
        if (OpensLayer(node, layer.sortingOrder)) {
            layer.cache = this;
            layer.node = index;
            layer.state = state;
            layers.push_back(layer);
        }
    }
    if (!node.canvasBelow) return;
    bool masks = false;
    if (!Enter(node, index == 0, state, masks)) return;
    if (masks) ClipBelow(node, state);
    for (uint32_t child = index + 1; child < node.end; child = draw_[child].end) {
        const Node& c = draw_[child];
        if ((c.canvas || c.canvasBelow) && c.object->activeSelf()) FindLayers(child, state, layers);
    }
}

bool CanvasCache::HitTop(const HitLayer& layer, const Vector2& screenPoint, UiGraphicEntry& hit) const {
    return HitWalk(layer.node, layer.node == 0, true, layer.state, screenPoint, layer.sortingOrder, hit);
}

bool CanvasCache::HitWalk(uint32_t index, bool isRoot, bool layerRoot, const WalkState& parentState,
                          const Vector2& point, int sortingOrder, UiGraphicEntry& hit) const {
    // Walk's order backwards: later children (and all below them) over earlier ones, all of them
    // over the node's own graphics, its later graphics over its earlier ones. A nested canvas
    // that sorts on its own is another layer, walked on its own.
    const Node& node = draw_[index];
    int ownOrder = 0;
    if (!layerRoot && node.canvas && OpensLayer(node, ownOrder)) return false;
    WalkState state = parentState;
    bool masks = false;
    if (!Enter(node, isRoot, state, masks)) return false;
    if (node.lastChild != kNoNode) {
        WalkState below = state;
        if (masks) ClipBelow(node, below);
        for (uint32_t child = node.lastChild; child != kNoNode; child = draw_[child].prevSibling) {
            if (draw_[child].object->activeSelf() &&
                HitWalk(child, false, false, below, point, sortingOrder, hit)) {
                return true;
            }
        }
    }
    if (!node.rect) return false;
    for (uint32_t p = node.endPart; p-- > node.firstPart;) {
        if (drawParts_[p].kind != Kind::Graphic) break; // the graphics are the last parts
        auto* g = ComponentCast<Graphic>(drawParts_[p].component);
        if (!g->enabled()) continue;
        UiGraphicEntry e;
        e.graphic = g;
        e.canvas = state.canvas;
        e.sortingOrder = sortingOrder;
        e.alpha = state.alpha;
        e.blocksRaycasts = state.blocks;
        e.raycastable = state.raycastable;
        e.clipped = state.clipped;
        e.clip = state.clip;
        if (RaycastHits(e, point)) {
            for (uint32_t m = node.firstPart; m < p; ++m) {
                if (drawParts_[m].kind != Kind::Mask) continue;
                auto* mask = ComponentCast<Mask>(drawParts_[m].component);
                if (mask->enabled() && !mask->showMaskGraphic) e.visible = false;
            }
            hit = e;
            return true;
        }
    }
    return false;
}

} // namespace engine
