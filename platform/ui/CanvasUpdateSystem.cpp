/*
 * Registered canvases and selectables are kept as references that can turn null, and each pass
 * first prunes those and narrows the canvases to usable roots. UpdateCanvases, GraphicsInDrawOrder
 * and TopHit all start from that root list and fetch a canvas's cache through CacheFor, which
 * builds it when it does not fit. The two draw-order walks gather layers from the screen-space
 * roots into shared scratch storage and sort them the same way, so a hit found from the top agrees
 * with the flattened list read from its end.
 */
#include "platform/ui/CanvasUpdateSystem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasCache.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

#include <algorithm>
#include <utility>

namespace engine {

// The flags and the clip rectangle can rule a graphic out before its own Raycast is asked.
bool RaycastHits(const UiGraphicEntry& entry, const Vector2& screenPoint) {
    Graphic* g = entry.graphic;
    if (!entry.raycastable || !entry.blocksRaycasts || !g->raycastTarget) return false;
    if (entry.clipped && !entry.clip.Contains(screenPoint)) return false;
    return g->Raycast(screenPoint);
}

struct CanvasUpdateSystem::Layers {
    std::vector<CanvasCache::Layer> list;
    // Only the first `used` layers belong to the current call; the list is not cleared, so older
    // elements can stay behind them.
    size_t used = 0;
    std::vector<CanvasCache::HitLayer> hits;
};

CanvasUpdateSystem::CanvasUpdateSystem() : layers_(std::make_unique<Layers>()) {}
CanvasUpdateSystem::~CanvasUpdateSystem() = default;

CanvasUpdateSystem& CanvasUpdateSystem::Of() {
    return Engine::Current().System<CanvasUpdateSystem>();
}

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
    // CacheFor matches caches by canvas, so one that holds this canvas must go now, before another
    // canvas could be given the same address.
    std::erase_if(caches_,
                  [&](const std::unique_ptr<CanvasCache>& c) { return !c->Alive() || c->Holds(canvas); });
}

void CanvasUpdateSystem::Register(Selectable& selectable) {
    Ref<Selectable> ref(selectable);
    if (std::find(selectables_.begin(), selectables_.end(), ref) == selectables_.end())
        selectables_.push_back(ref);
}

void CanvasUpdateSystem::Unregister(Selectable& selectable) {
    std::erase_if(selectables_, [&](const Ref<Selectable>& s) { return !s || s.get() == &selectable; });
}

void CanvasUpdateSystem::Prune() {
    std::erase_if(canvases_, [](const Ref<Canvas>& c) { return !c; });
    std::erase_if(selectables_, [](const Ref<Selectable>& s) { return !s; });
    std::erase_if(caches_, [](const std::unique_ptr<CanvasCache>& c) { return !c->Alive(); });
}

void CanvasUpdateSystem::OnLevelUnloaded() {
    Prune();
}

void CanvasUpdateSystem::CollectRoots() {
    Prune();
    roots_.clear();
    for (const Ref<Canvas>& ref : canvases_) {
        Canvas* c = ref.get();
        if (c && c->isActiveAndEnabled() && c->rectTransform() && c->isRootCanvas()) roots_.push_back(c);
    }
}

std::vector<Canvas*> CanvasUpdateSystem::rootCanvases() {
    CollectRoots();
    return roots_;
}

CanvasCache& CanvasUpdateSystem::CacheFor(Canvas& canvas) {
    // Called after Prune: every cache is alive, so comparing addresses is safe.
    CanvasCache* cache = nullptr;
    for (const auto& c : caches_) {
        if (c->Holds(canvas)) {
            cache = c.get();
            break;
        }
    }
    // HitLayer keeps a raw cache pointer, which stays valid while later roots add caches, since
    // growing the vector moves the owning pointers and not the caches.
    if (!cache) cache = caches_.emplace_back(std::make_unique<CanvasCache>(canvas)).get();
    if (!cache->Fits(canvas)) cache->Build();
    return *cache;
}

void CanvasUpdateSystem::UpdateCanvases() {
    CollectRoots();
    for (Canvas* c : roots_)
        CacheFor(*c).Update();
    // Looping over a copy keeps the iteration valid if UpdateLook registers or unregisters a
    // selectable.
    selectablesScratch_ = selectables_;
    for (const Ref<Selectable>& ref : selectablesScratch_) {
        if (Selectable* s = ref.get(); s && s->isActiveAndEnabled()) s->UpdateLook();
    }
}

const std::vector<UiGraphicEntry>& CanvasUpdateSystem::GraphicsInDrawOrder() {
    std::vector<CanvasCache::Layer>& layers = layers_->list;
    layers_->used = 0;
    CollectRoots();
    for (Canvas* c : roots_) {
        if (c->isScreenSpace()) CacheFor(*c).AppendDrawOrder(layers, layers_->used);
    }
    // By sortingOrder, ties in the order met (a handful of layers: an insertion sort, no buffer).
    for (size_t i = 1; i < layers_->used; ++i) {
        // The strict comparison keeps ties stable: orders 0, 5, 0 become 0, 0, 5 with the layer
        // met first still first, thus drawn below.
        for (size_t j = i; j > 0 && layers[j].sortingOrder < layers[j - 1].sortingOrder; --j)
            std::swap(layers[j], layers[j - 1]);
    }
    drawOrder_.clear();
    for (size_t i = 0; i < layers_->used; ++i)
        drawOrder_.insert(drawOrder_.end(), layers[i].entries.begin(), layers[i].entries.end());
    return drawOrder_;
}

bool CanvasUpdateSystem::TopHit(const Vector2& screenPoint, UiGraphicEntry& hit) {
    // The layers as GraphicsInDrawOrder orders them, each walked from its top.
    std::vector<CanvasCache::HitLayer>& layers = layers_->hits;
    layers.clear();
    CollectRoots();
    for (Canvas* c : roots_) {
        if (c->isScreenSpace()) CacheFor(*c).AppendHitLayers(layers);
    }
    for (size_t i = 1; i < layers.size(); ++i) {
        for (size_t j = i; j > 0 && layers[j].sortingOrder < layers[j - 1].sortingOrder; --j)
            std::swap(layers[j], layers[j - 1]);
    }
    // Layers are tried front to back, and so is the walk inside each, so the first hit is the
    // topmost and the layers below it are skipped.
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        if (layer->cache->HitTop(*layer, screenPoint, hit)) return true;
    }
    return false;
}

} // namespace engine
