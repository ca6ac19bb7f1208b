#pragma once
// Keeps the screens up to date: knows the enabled canvases and selectables, lays out every canvas
// after LateUpdate each frame (canvas size, layout groups, Transform positions, selectable looks)
// and walks the canvases in draw order for the draw list and the event system's hit tests.

#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/math/Rect.h"

#include <vector>

namespace engine {

class Canvas;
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

    // Sizes every root canvas to the screen, rebuilds its layouts, syncs positions and refreshes
    // the selectables' looks.
    void UpdateCanvases();
    // Every enabled graphic of the screen-space canvases, back to front: canvas layers by
    // sortingOrder, then depth first through the hierarchy (later siblings on top).
    std::vector<UiGraphicEntry> GraphicsInDrawOrder();

    void AfterLateUpdate() override { UpdateCanvases(); }
    void OnLevelUnloaded() override;

private:
    void Prune();

    std::vector<Ref<Canvas>> canvases_;
    std::vector<Ref<Selectable>> selectables_;
};

} // namespace engine
