#pragma once
// What the frame needs of one root canvas, kept while its hierarchy stays as it was (the root's
// Transform::hierarchyStamp): its rectangles in layout order with their layout components, its
// objects in draw order with the components that shape drawing, and a fingerprint of every input
// of the layout as the last pass left them. A canvas is laid out again only when a value in the
// fingerprint changed, or when its last pass itself moved something (so a pass that needs a second
// round still gets it). When all that changed is where some freely placed rectangles sit (a
// marker following something on screen), only those and what hangs below them are synced, and
// the kept fingerprint is patched for them rather than taken again. The draw order is walked
// from the kept list, which is rebuilt only when the hierarchy changes, by copying the subtrees
// whose own stamp held. Internal to platform/ui
// (CanvasUpdateSystem, LayoutRebuilder).

#include "platform/core/Object.h"
#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasUpdateSystem.h"
#include "platform/ui/LayoutFingerprint.h"

#include <cstdint>
#include <vector>

namespace engine {

class CanvasScaler;
class Component;
class ContentSizeFitter;
class GameObject;
class LayoutElement;
class LayoutGroup;
class Text;
class RectTransform;
class Transform;

// The rectangles of one subtree with their layout components: the layout pass itself.
class LayoutNodes {
public:
    // `root` and every RectTransform below it through RectTransforms, parents first. Subtrees
    // kept from the last Build whose Transform::subtreeStamp held are copied, not walked again.
    void Build(RectTransform& root);
    // Sizes bottom-up then places top-down, widths first, then heights, over the active
    // rectangles; then syncs their Transforms.
    void Run();
    // Everything Run reads, given the canvas that drives `root` (null for none), into `out`.
    // False when some input cannot be told (a layout group of a class that does not list its
    // fields). With `kept` (another fingerprint) `*same` tells whether `out` equals it; when it
    // does and the fingerprint is known, `out` is left empty and `kept` stands for it.
    bool Fingerprint(const Canvas* canvas, LayoutFingerprint& out, const LayoutFingerprint* kept = nullptr,
                     bool* same = nullptr);
    // The active rectangles the last Fingerprint covered (node indices, parents first).
    const std::vector<uint32_t>& active() const { return active_; }

    // Whether `kept` (over the active rectangles `keptActive`) and the last fingerprint `current`
    // differ only in where freely placed rectangles sit: the position fields (anchoredPosition,
    // localPosition) of rectangles below the root that no enabled layout group places. No group
    // or fitter reads those fields, so such changes leave every size as it was; only the syncs
    // of those rectangles and of the ones below them depend on them.
    bool OnlyFreeMoves(const LayoutFingerprint& kept, const std::vector<uint32_t>& keptActive,
                       const LayoutFingerprint& current);
    // The cheap pass after OnlyFreeMoves(kept, keptActive, current) said true, with `kept` left by
    // a settled pass: syncs the moved rectangles and the active ones below them, which is all a
    // full pass would change, and patches `current` to what they now hold.
    void SyncMoved(LayoutFingerprint& current);

private:
    enum class Kind : uint8_t { Group, Fitter, Element, Text };
    // Cast once when built: the component list cannot change without a rebuild.
    struct Part {
        Kind kind;
        union {
            LayoutGroup* group;
            ContentSizeFitter* fitter;
            LayoutElement* element;
            Text* text;
        };
    };
    struct Node {
        RectTransform* rect;
        GameObject* object; // rect's, read for its active flag without going through rect
        uint32_t parent;    // node index; the root's is its own
        uint32_t end;       // one past the last node of its subtree
        uint32_t firstPart; // its parts: [firstPart, endPart)
        uint32_t endPart;
        uint64_t stamp; // rect's subtreeStamp when built
    };
    static constexpr uint32_t kNoNode = UINT32_MAX;
    // `kept`: the node of the last Build for the same rectangle, or kNoNode.
    void Add(RectTransform& rect, uint32_t parent, uint32_t kept);
    // Copies the kept node `kept` and its subtree below `parent`.
    void CopyKept(uint32_t kept, uint32_t parent);
    // The active rectangles as a walk would find them now, read from active_ when no object's
    // own flag changed since it was taken.
    bool ActiveStillKnown() const;
    void NoteActiveKnown();
    bool Take(const Canvas* canvas, LayoutFingerprint& out);
    // One active node's words; false as Take.
    bool TakeNode(uint32_t index, LayoutFingerprint& out);
    // The nodes of active objects, parents first.
    void CollectActive();
    // Whether an enabled layout group on the node places its children.
    bool PlacesChildren(uint32_t node) const;

    std::vector<Node> nodes_;
    std::vector<Part> parts_;
    std::vector<CanvasScaler*> scalers_; // the root's
    std::vector<Node> kept_;             // the last Build's nodes and parts, while a new one runs
    std::vector<Part> keptParts_;
    std::vector<uint32_t> active_;
    // What active_ was taken under: the hierarchy's root, its stamp and its activity stamp.
    const Transform* activeRoot_ = nullptr;
    uint64_t activeHierarchy_ = 0, activeStamp_ = 0;
    // Where each active node's rectangle fields start in the last fingerprint (as active_).
    std::vector<uint32_t> rectAt_;
    std::vector<uint32_t> moved_; // what OnlyFreeMoves found: positions in active_, in order
    LayoutFingerprint rectScratch_;
};

class CanvasCache {
public:
    explicit CanvasCache(Canvas& canvas) : canvas_(canvas), key_(&canvas) {}

    // Whether this is `canvas`'s cache and its hierarchy is still the one it was built from.
    // Both compare addresses only: the cache must be alive (callers prune dead ones first).
    bool Fits(const Canvas& canvas) const;
    bool Holds(const Canvas& canvas) const { return key_ == &canvas; }
    bool Alive() const { return static_cast<bool>(canvas_); }
    // Rebuilds the kept lists from the canvas's hierarchy. The canvas must be alive.
    void Build();

    // Lays the canvas out unless nothing it reads changed since the last pass. Returns whether
    // it ran.
    bool Update();

    // Appends the canvas's enabled graphics, back to front, to `layers` (its own layer first).
    struct Layer {
        int sortingOrder = 0;
        std::vector<UiGraphicEntry> entries;
    };
    void AppendDrawOrder(std::vector<Layer>& layers, size_t& used) const;

    // What the canvases, groups and masks above a node make of the graphics below it.
    struct WalkState {
        Canvas* canvas = nullptr;
        size_t layer = 0;
        float alpha = 1.0f;
        bool blocks = true;
        bool raycastable = false;
        bool clipped = false;
        Rect clip;
    };
    // One layer of the draw order: the node it starts at (the root, or a nested canvas that sorts
    // on its own) and the state it starts with.
    struct HitLayer {
        int sortingOrder = 0;
        const CanvasCache* cache = nullptr;
        uint32_t node = 0;
        WalkState state;
    };
    // Appends the canvas's layers in the order AppendDrawOrder makes them.
    void AppendHitLayers(std::vector<HitLayer>& layers) const;
    // The topmost graphic of `layer` (one of this cache's) that RaycastHits `screenPoint`, as its
    // draw-order entry, into `hit`; false for none. Walks the layer from the top and stops at the
    // first hit.
    bool HitTop(const HitLayer& layer, const Vector2& screenPoint, UiGraphicEntry& hit) const;

private:
    enum class Kind : uint8_t { Canvas, Raycaster, Group, Mask, RectMask, Graphic };
    struct Part {
        Kind kind;
        Component* component;
    };
    struct Node {
        GameObject* object;
        RectTransform* rect; // null for a plain Transform
        uint32_t end;
        uint32_t firstPart;
        uint32_t endPart;
        bool raycaster;       // has a GraphicRaycaster part
        uint32_t lastChild;   // kNoNode for none
        uint32_t prevSibling; // kNoNode for the first child
        bool canvas;          // has a Canvas part (below the root: a nested canvas)
        bool canvasBelow;     // a node below it has one
        const Transform* transform;
        uint64_t stamp; // transform's subtreeStamp when built
    };
    static constexpr uint32_t kNoNode = UINT32_MAX;
    // `kept`: the node of the last Build for the same transform, or kNoNode. Subtrees whose
    // subtreeStamp held are copied from the last Build rather than walked again.
    void AddDrawNode(Transform& transform, uint32_t kept);
    void CopyKeptDraw(uint32_t kept);
    bool HasRaycaster(const Node& node) const;
    void Walk(uint32_t index, bool isRoot, WalkState state, std::vector<Layer>& layers, size_t& used) const;
    // Applies the node's canvas, group and mask parts to `state` as Walk does; false when a
    // switched-off nested canvas hides the node. `masks`: whether it clips what is below it.
    bool Enter(const Node& node, bool isRoot, WalkState& state, bool& masks) const;
    // Narrows `state`'s clip to the node's screen rectangle, for what is below a masking node.
    void ClipBelow(const Node& node, WalkState& state) const;
    // Whether the nested canvas node starts a layer of its own, and with which sortingOrder.
    bool OpensLayer(const Node& node, int& sortingOrder) const;
    void FindLayers(uint32_t index, WalkState state, std::vector<HitLayer>& layers) const;
    bool HitWalk(uint32_t index, bool isRoot, bool layerRoot, const WalkState& state, const Vector2& point,
                 int sortingOrder, UiGraphicEntry& hit) const;

    Ref<Canvas> canvas_;
    const Canvas* key_; // canvas_ as it was made, to find the cache without resolving the handle
    const Transform* root_ = nullptr;
    uint64_t stamp_ = 0;
    bool built_ = false;

    LayoutNodes layout_;
    LayoutFingerprint last_, scratch_;
    std::vector<uint32_t> lastActive_, startActive_; // the active rectangles last_ covers
    bool settled_ = false;                           // a full pass from last_ would change nothing

    std::vector<Node> draw_;
    std::vector<Part> drawParts_;
    std::vector<Node> keptDraw_; // the last Build's, while a new one runs
    std::vector<Part> keptDrawParts_;
};

} // namespace engine
