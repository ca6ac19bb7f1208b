#include "platform/ui/CanvasUpdateSystem.h"

#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>

namespace engine {
namespace {

struct Layer {
    int sortingOrder = 0;
    std::vector<UiGraphicEntry> entries;
};

struct WalkState {
    Canvas* canvas = nullptr;
    size_t layer = 0;
    float alpha = 1.0f;
    bool blocks = true;
    bool raycastable = false;
    bool clipped = false;
    Rect clip;
};

bool HasRaycaster(const GameObject& go) {
    for (GraphicRaycaster* r : go.GetComponents<GraphicRaycaster>()) {
        if (r->enabled()) return true;
    }
    return false;
}

Rect Intersect(const Rect& a, const Rect& b) {
    float xmin = Mathf::Max(a.xMin(), b.xMin()), ymin = Mathf::Max(a.yMin(), b.yMin());
    float xmax = Mathf::Min(a.xMax(), b.xMax()), ymax = Mathf::Min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(xmin, ymin, Mathf::Max(xmin, xmax), Mathf::Max(ymin, ymax));
}

void Walk(GameObject& go, bool isRoot, WalkState state, std::vector<Layer>& layers) {
    if (!isRoot) {
        for (Canvas* nested : go.GetComponents<Canvas>()) {
            if (!nested->enabled()) return; // a switched-off canvas shows nothing of its own
            if (nested->overrideSorting) {
                layers.push_back(Layer{nested->sortingOrder, {}});
                state.layer = layers.size() - 1;
            }
            state.raycastable = state.raycastable || HasRaycaster(go);
        }
    }
    for (CanvasGroup* g : go.GetComponents<CanvasGroup>()) {
        if (!g->enabled()) continue;
        if (g->ignoreParentGroups) {
            state.alpha = Mathf::Clamp01(g->alpha);
            state.blocks = g->blocksRaycasts;
        } else {
            state.alpha *= Mathf::Clamp01(g->alpha);
            state.blocks = state.blocks && g->blocksRaycasts;
        }
    }
    bool masks = false, hidesOwnGraphic = false;
    for (Mask* m : go.GetComponents<Mask>()) {
        if (!m->enabled()) continue;
        masks = true;
        hidesOwnGraphic = hidesOwnGraphic || !m->showMaskGraphic;
    }
    for (RectMask2D* m : go.GetComponents<RectMask2D>()) masks = masks || m->enabled();

    auto* rt = dynamic_cast<RectTransform*>(&go.transform());
    for (Graphic* g : go.GetComponents<Graphic>()) {
        if (!g->enabled() || !rt) continue;
        UiGraphicEntry e;
        e.graphic = g;
        e.canvas = state.canvas;
        e.sortingOrder = layers[state.layer].sortingOrder;
        e.alpha = state.alpha;
        e.blocksRaycasts = state.blocks;
        e.raycastable = state.raycastable;
        e.visible = !hidesOwnGraphic;
        e.clipped = state.clipped;
        e.clip = state.clip;
        layers[state.layer].entries.push_back(e);
    }
    if (masks && rt) {
        Rect own = rt->ScreenRect();
        state.clip = state.clipped ? Intersect(state.clip, own) : own;
        state.clipped = true;
    }
    for (Transform* child : go.transform().children()) {
        if (child->gameObject().activeSelf()) Walk(child->gameObject(), false, state, layers);
    }
}

} // namespace

CanvasUpdateSystem& CanvasUpdateSystem::Of() { return Engine::Current().System<CanvasUpdateSystem>(); }

CanvasUpdateSystem* CanvasUpdateSystem::Find() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->FindSystem<CanvasUpdateSystem>() : nullptr;
}

void CanvasUpdateSystem::Register(Canvas& canvas) {
    Prune();
    Ref<Canvas> ref(canvas);
    if (std::find(canvases_.begin(), canvases_.end(), ref) == canvases_.end()) canvases_.push_back(ref);
}

void CanvasUpdateSystem::Unregister(Canvas& canvas) {
    std::erase_if(canvases_, [&](const Ref<Canvas>& c) { return !c || c.get() == &canvas; });
}

void CanvasUpdateSystem::Register(Selectable& selectable) {
    Ref<Selectable> ref(selectable);
    if (std::find(selectables_.begin(), selectables_.end(), ref) == selectables_.end()) selectables_.push_back(ref);
}

void CanvasUpdateSystem::Unregister(Selectable& selectable) {
    std::erase_if(selectables_, [&](const Ref<Selectable>& s) { return !s || s.get() == &selectable; });
}

void CanvasUpdateSystem::Prune() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::erase_if(selectables_, [](const Ref<Selectable>& s) { return !s; });
}

void CanvasUpdateSystem::OnLevelUnloaded() { Prune(); }

std::vector<Canvas*> CanvasUpdateSystem::rootCanvases() {
    Prune();
    std::vector<Canvas*> out;
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        if (c && c->isActiveAndEnabled() && c->rectTransform() && c->isRootCanvas()) out.push_back(c);
    }
    return out;
}

void CanvasUpdateSystem::UpdateCanvases() {
    for (Canvas* c : rootCanvases()) {
        RectTransform& rt = *c->rectTransform();
        rt.SyncPosition(); // the screen size first: the layouts below depend on it
        LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
    }
    std::vector<Ref<Selectable>> selectables = selectables_;
    for (const Ref<Selectable>& ref : selectables) {
        if (Selectable* s = ref.get(); s && s->isActiveAndEnabled()) s->UpdateLook();
    }
}

std::vector<UiGraphicEntry> CanvasUpdateSystem::GraphicsInDrawOrder() {
    std::vector<Layer> layers;
    for (Canvas* c : rootCanvases()) {
        if (!c->isScreenSpace()) continue;
        layers.push_back(Layer{c->sortingOrder, {}});
        WalkState state;
        state.canvas = c;
        state.layer = layers.size() - 1;
        state.raycastable = HasRaycaster(c->gameObject());
        Walk(c->gameObject(), true, state, layers);
    }
    std::stable_sort(layers.begin(), layers.end(), [](const Layer& a, const Layer& b) { return a.sortingOrder < b.sortingOrder; });
    std::vector<UiGraphicEntry> out;
    for (Layer& layer : layers) out.insert(out.end(), layer.entries.begin(), layer.entries.end());
    return out;
}

} // namespace engine
