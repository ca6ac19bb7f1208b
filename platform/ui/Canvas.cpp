/*
 * Places canvases in the hierarchy and fits the root screen-space ones to the screen. isRootCanvas
 * decides which canvases DriveRect may size and which sorting order applies, using the cached list
 * from CanvasesAbove. OnEnable and OnDisable add the canvas to CanvasUpdateSystem and take it out
 * again.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/present/Screen.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/RectTransform.h"

namespace engine {

// Null when the object's transform is not a RectTransform, so callers check the result.
RectTransform* Canvas::rectTransform() const {
    return ComponentCast<RectTransform>(&transform());
}

namespace {

// The canvases of one object, in order, without a list (asked for every canvas every frame).
template <class Fn> bool AnyCanvas(const GameObject& go, Fn&& fn) {
    // Stops at the first canvas for which fn returns true; an fn that returns false visits them
    // all.
    for (const auto& c : go.components()) {
        Canvas* canvas = ComponentCast<Canvas>(c.get());
        if (canvas && !canvas->destroyRequested() && fn(*canvas)) return true;
    }
    return false;
}

} // namespace

const std::vector<Canvas*>& Canvas::CanvasesAbove() const {
    const Transform& root = transform().root();
    // The stamp is read from the root, so it is comparable only while the root is the same one.
    if (&root != aboveRoot_ || root.hierarchyStamp() != aboveStamp_) {
        // Which objects carry which components changes only with the hierarchy's stamp.
        above_.clear();
        for (Transform* t = transform().parent(); t; t = t->parent()) {
            for (const auto& c : t->gameObject().components()) {
                if (Canvas* canvas = ComponentCast<Canvas>(c.get())) above_.push_back(canvas);
            }
        }
        aboveRoot_ = &root;
        aboveStamp_ = root.hierarchyStamp();
    }
    return above_;
}

bool Canvas::isRootCanvas() const {
    // The cached list holds disabled and dying canvases too, so both states are tested afresh on
    // each call.
    for (const Canvas* c : CanvasesAbove()) {
        if (!c->destroyRequested() && c->enabled()) return false;
    }
    return true;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        // Returning false keeps the walk going to the top, so the last enabled canvas found, the
        // outermost, wins. With none above, the result is this canvas.
        AnyCanvas(t->gameObject(), [&root](Canvas& c) {
            if (c.enabled()) root = &c;
            return false;
        });
    }
    return *root;
}

int Canvas::effectiveSortingOrder() {
    if (isRootCanvas() || overrideSorting) return sortingOrder;
    // A nested canvas without its own layer draws in the nearest layer above it.
    for (Transform* t = transform().parent(); t; t = t->parent()) {
        // Returning true once a layer is found makes the nearest one win. Under a parent with
        // overrideSorting and order 5, inside a root of order 0, the result is 5.
        Canvas* layer = nullptr;
        AnyCanvas(t->gameObject(), [&layer](Canvas& c) {
            if (c.enabled() && (c.overrideSorting || c.isRootCanvas())) layer = &c;
            return layer != nullptr;
        });
        if (layer) return layer->sortingOrder;
    }
    return sortingOrder;
}

bool Canvas::DriveRect() {
    if (!enabled() || !isScreenSpace() || !isRootCanvas()) return false;
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    // A screen side below 1 counts as 1, so the rect never gets an empty size.
    Vector2 screen(static_cast<float>(Screen::width < 1 ? 1 : Screen::width),
                   static_cast<float>(Screen::height < 1 ? 1 : Screen::height));
    if (CanvasScaler* scaler = GetComponent<CanvasScaler>(); scaler && scaler->enabled()) {
        scaleFactor = scaler->ComputeScaleFactor(screen);
    }
    // A factor of zero or less falls back to 1, which keeps the division below valid.
    float scale = scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // With both anchors on one point, sizeDelta is the whole size. A 1920 x 1080 screen at scale 2
    // gives a 960 x 540 rect, which the local scale brings back to full screen pixels.
    rt->anchorMin = Vector2::zero;
    rt->anchorMax = Vector2::zero;
    rt->pivot = Vector2(0.5f, 0.5f);
    rt->sizeDelta = screen / scale;
    rt->SetLocalScale(Vector3(scale, scale, 1.0f));
    // Screen pixels are world units: the centre of the screen, whatever the parent's pose.
    Vector3 centre(screen.x * 0.5f, screen.y * 0.5f, 0.0f);
    Vector3 local = rt->parent() ? rt->parent()->InverseTransformPoint(centre) : centre;
    rt->anchoredPosition = Vector2(local.x, local.y);
    rt->SetRotation(Quaternion::identity);
    return true;
}

void Canvas::OnEnable() {
    if (!rectTransform()) {
        Debug::LogError("Canvas on '" + gameObject().name() +
                        "' needs a RectTransform; the canvas is not drawn");
        return;
    }
    CanvasUpdateSystem::Of().Register(*this);
    // Run at once, so that a root screen-space canvas already matches the screen when OnEnable
    // returns.
    DriveRect();
}

void Canvas::OnDisable() {
    // Find may return null, and then there is no system to leave.
    if (CanvasUpdateSystem* system = CanvasUpdateSystem::Find()) system->Unregister(*this);
}

void Canvas::ForceUpdateCanvases() {
    if (Engine::TryCurrent()) CanvasUpdateSystem::Of().UpdateCanvases();
}

} // namespace engine
