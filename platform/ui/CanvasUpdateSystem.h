#pragma once
// Keeps the screens up to date: knows the enabled canvases and selectables, lays out the canvases
// after LateUpdate each frame (canvas size, layout groups, Transform positions, selectable looks)
// and walks the canvases in draw order for the draw list and the event system's hit tests.
// Each root canvas keeps what it needs between frames (CanvasCache.h): a canvas none of whose
// layout inputs changed is not laid out again, and one where only freely placed rectangles moved
// only has those synced; the draw order is rebuilt when the hierarchy changes. The frame's own
// pointer refresh reads the last pass; code that asks for an up-to-date layout (pointer events,
// the draw list) gets the changed canvases laid out, which costs little when nothing changed.

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

#include <memory>
#include <vector>

namespace engine {

class Canvas;
class CanvasCache;
class Graphic;
class Selectable;

// One graphic as the walk meets it, with what its canvas, groups and masks make of it.
struct UiGraphicEntry {
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr; // the root canvas it is drawn with
    int sortingOrder = 0;     // of its layer
    float alpha = 1.0f;       // product of the canvas groups above
    bool blocksRaycasts = true;
    bool raycastable = false; // its canvas has a GraphicRaycaster
    bool visible = true;      // false for a mask's own graphic with showMaskGraphic off
    bool clipped = false;     // `clip` applies
    Rect clip;                // screen rectangle the masks above leave visible
};

// Whether a pointer at `screenPoint` hits the entry: a raycast target of a canvas with a
// GraphicRaycaster, under groups that block raycasts, within its masks and its rectangle.
bool RaycastHits(const UiGraphicEntry& entry, const Vector2& screenPoint);

class CanvasUpdateSystem : public EngineSystem {
public:
    // The running engine's system (created on first use); Find gives null when there is none.
    static CanvasUpdateSystem& Of();
    static CanvasUpdateSystem* Find();

    void Register(Canvas& canvas);
    void Unregister(Canvas& canvas);
    void Register(Selectable& selectable);
    void Unregister(Selectable& selectable);

    // Enabled root canvases in the order they were enabled (world-space ones included).
    std::vector<Canvas*> rootCanvases();

    // Sizes every root canvas to the screen, rebuilds its layouts, syncs positions (for the
    // canvases where anything they read changed since their last pass) and refreshes the
    // selectables' looks.
    void UpdateCanvases();
    // Every enabled graphic of the screen-space canvases, back to front: canvas layers by
    // sortingOrder, then depth first through the hierarchy (later siblings on top). The list is
    // the system's own and holds until the next call.
    const std::vector<UiGraphicEntry>& GraphicsInDrawOrder();
    // The last entry of GraphicsInDrawOrder() that RaycastHits `screenPoint`, into `hit`; false
    // for none. Reads the canvases as they stand, like GraphicsInDrawOrder, but walks them from
    // the top and stops at the first hit.
    bool TopHit(const Vector2& screenPoint, UiGraphicEntry& hit);

    CanvasUpdateSystem();
    ~CanvasUpdateSystem() override;

    void AfterLateUpdate() override { UpdateCanvases(); }
    void OnLevelUnloaded() override;

private:
    struct Layers;
    void Prune();
    void CollectRoots();
    CanvasCache& CacheFor(Canvas& canvas);

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Selectable>> selectables_;
    std::vector<std::unique_ptr<CanvasCache>> caches_;
    // Kept between calls so a frame allocates nothing once they have room.
    std::vector<Canvas*> roots_;
    std::vector<Ref<Selectable>> selectablesScratch_;
    std::unique_ptr<Layers> layers_;
    std::vector<UiGraphicEntry> drawOrder_;
};

} // namespace engine
