/*
 * Decides whether a root canvas must be laid out again, lays it out if so, and lists its graphics
 * from back to front. Build flattens the hierarchy into two preorder arrays, one for layout and
 * one for drawing, where a node's end index lets a loop jump over its whole subtree. Update then
 * turns the layout's inputs into a list of words and compares it with the list kept from the last
 * pass, ending in no work, a cheap sync of moved rectangles or a full pass. Node and part indices
 * hold for one Build, so what is kept from earlier is dropped or renumbered there. AppendDrawOrder
 * reads the draw array with the components' current switches, and needs a Build first to produce
 * anything.
 */
#include "platform/ui/CanvasCache.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/present/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <algorithm>

namespace engine {
namespace {

// The words AddRect writes, and which of them say where the rectangle sits rather than how big
// it is: anchoredPosition (4, 5) and localPosition (10..12). Keep the three in step.
constexpr uint32_t kRectWords = 20;
// Offsets count from the first word AddRect wrote for a rectangle. Word 12 is position.z and
// passes; word 13 is rotation.x and does not, so a rotation is treated as a real layout change.
bool IsPositionWord(uint32_t offset) {
    return (offset >= 4 && offset < 6) || (offset >= 10 && offset < 13);
}

// The block has a fixed length and order. OnlyFreeMoves turns a differing word back into a field
// by its offset in the block, and SyncMoved overwrites a block in place, so a field added here
// moves the offsets both depend on.
void AddRect(const RectTransform& rt, LayoutFingerprint& out) {
    const Vector3 position = rt.localPosition(), scale = rt.localScale();
    const Quaternion rotation = rt.localRotation();
    const float words[kRectWords] = {
        rt.anchorMin.x,
        rt.anchorMin.y,
        rt.anchorMax.x,
        rt.anchorMax.y,
        rt.anchoredPosition.x,
        rt.anchoredPosition.y,
        rt.sizeDelta.x,
        rt.sizeDelta.y,
        rt.pivot.x,
        rt.pivot.y,
        position.x,
        position.y,
        position.z,
        rotation.x,
        rotation.y,
        rotation.z,
        rotation.w,
        scale.x,
        scale.y,
        scale.z,
    };
    out.AddFloats(words, kRectWords);
}

// Rectangles that do not meet give an empty one instead of negative sizes. With x ranges 0..10 and
// 20..30, xmin is 20 and xmax 10; the outer Max lifts xmax to 20, leaving zero width at x = 20.
Rect Intersect(const Rect& a, const Rect& b) {
    float xmin = Mathf::Max(a.xMin(), b.xMin()), ymin = Mathf::Max(a.yMin(), b.yMin());
    float xmax = Mathf::Min(a.xMax(), b.xMax()), ymax = Mathf::Min(a.yMax(), b.yMax());
    return Rect::MinMaxRect(xmin, ymin, Mathf::Max(xmin, xmax), Mathf::Max(ymin, ymax));
}

} // namespace

// ---- the layout pass ----

// The kept child of `keptParent` (an index into `kept`, or `noNode`) built for `transform`,
// searched from `cursor` onwards, or `noNode`. Siblings mostly keep their order, so the search
// usually stops at once; `cursor` moves past a match. `of(node)` reads a node's Transform.
template <class NodeT, class Of>
uint32_t FindKept(const std::vector<NodeT>& kept, uint32_t keptParent, uint32_t& cursor,
                  const Transform* transform, uint32_t noNode, Of of) {
    // Without a kept parent the cursor is noNode as well, so neither may be used as an index.
    if (keptParent == noNode) return noNode;
    const uint32_t end = kept[keptParent].end;
    // Stepping by end goes from sibling to sibling without entering their subtrees. A failed
    // search leaves the cursor alone: with A, B, C kept and A, X, B now, X finds nothing and B
    // still matches. If C has moved to the front, its match puts the cursor past A and B, which
    // are then built afresh: slower, but the same result.
    for (uint32_t j = cursor; j < end; j = kept[j].end) {
        if (of(kept[j]) == transform) {
            cursor = kept[j].end;
            return j;
        }
    }
    return noNode;
}

// The old lists are swapped aside, not copied, so Add can take unchanged subtrees from them while
// the new ones fill.
void LayoutNodes::Build(RectTransform& root) {
    kept_.swap(nodes_);
    keptParts_.swap(parts_);
    nodes_.clear();
    parts_.clear();
    scalers_.clear();
    // active_ holds indices into the old node list, so it must not pass for current after a
    // rebuild.
    activeRoot_ = nullptr;
    for (const auto& c : root.gameObject().components()) {
        if (auto* scaler = ComponentCast<CanvasScaler>(c.get())) scalers_.push_back(scaler);
    }
    // The old nodes serve as a source only when they were built for this same root; otherwise the
    // whole tree is walked.
    Add(root, 0, !kept_.empty() && kept_[0].rect == &root ? 0 : kNoNode);
    kept_.clear();
    keptParts_.clear();
}

// Relies on preorder: a subtree is one unbroken run of nodes, and its parts are one run ending at
// the last node's endPart. With kept = 5 and a copy landing at 3, a parent index of 6 becomes 6 -
// 5 + 3 = 4. The top node alone takes its parent from the caller, since its old parent lies
// outside the run.
void LayoutNodes::CopyKept(uint32_t kept, uint32_t parent) {
    // Indices within the copied run move by the same amount, parts likewise.
    const uint32_t end = kept_[kept].end;
    const uint32_t at = static_cast<uint32_t>(nodes_.size());
    const uint32_t firstPart = kept_[kept].firstPart, endPart = kept_[end - 1].endPart;
    const uint32_t partAt = static_cast<uint32_t>(parts_.size());
    for (uint32_t j = kept; j < end; ++j) {
        Node node = kept_[j];
        node.parent = j == kept ? parent : node.parent - kept + at;
        node.end = node.end - kept + at;
        node.firstPart = node.firstPart - firstPart + partAt;
        node.endPart = node.endPart - firstPart + partAt;
        nodes_.push_back(node);
    }
    parts_.insert(parts_.end(), keptParts_.begin() + firstPart, keptParts_.begin() + endPart);
}

void LayoutNodes::Add(RectTransform& rect, uint32_t parent, uint32_t kept) {
    // An equal stamp lets the whole subtree be copied without casting a single component again.
    if (kept != kNoNode && kept_[kept].stamp == rect.subtreeStamp()) {
        CopyKept(kept, parent);
        return;
    }
    const uint32_t index = static_cast<uint32_t>(nodes_.size());
    const uint32_t first = static_cast<uint32_t>(parts_.size());
    // A component becomes at most one part, of the first kind that matches, while an object may
    // hold several parts. Run depends on the parts of a node being contiguous.
    for (const auto& c : rect.gameObject().components()) {
        Component* component = c.get();
        Part part{};
        if (auto* g = ComponentCast<LayoutGroup>(component)) {
            part.kind = Kind::Group;
            part.group = g;
        } else if (auto* f = ComponentCast<ContentSizeFitter>(component)) {
            part.kind = Kind::Fitter;
            part.fitter = f;
        } else if (auto* e = ComponentCast<LayoutElement>(component)) {
            part.kind = Kind::Element;
            part.element = e;
        } else if (auto* t = ComponentCast<Text>(component)) {
            part.kind = Kind::Text;
            part.text = t;
        } else {
            continue;
        }
        parts_.push_back(part);
    }
    // The end is unknown until the children are in, so it starts as 0 and is filled in last. That
    // goes through the index because the children's push_back calls may move the array and leave a
    // reference dangling.
    nodes_.push_back({&rect, &rect.gameObject(), parent, 0, first, static_cast<uint32_t>(parts_.size()),
                      rect.subtreeStamp()});
    // Plain Transforms end the walk: nothing below them takes part in the layout.
    uint32_t cursor = kept == kNoNode ? kNoNode : kept + 1;
    for (Transform* child : rect.children()) {
        if (auto* c = ComponentCast<RectTransform>(child)) {
            Add(*c, index, FindKept(kept_, kept, cursor, c, kNoNode, [](const Node& n) -> const Transform* {
                return n.rect;
            }));
        }
    }
    nodes_[index].end = static_cast<uint32_t>(nodes_.size());
}

// Needs at least one node; the callers test for an empty list first. The root's address is
// compared along with the stamps, so a move to another hierarchy is noticed even if the numbers
// happen to agree.
bool LayoutNodes::ActiveStillKnown() const {
    const Transform& top = nodes_[0].rect->root();
    return activeRoot_ == &top && activeHierarchy_ == top.subtreeStamp() &&
           activeStamp_ == top.activityStamp();
}

void LayoutNodes::NoteActiveKnown() {
    const Transform& top = nodes_[0].rect->root();
    activeRoot_ = &top;
    activeHierarchy_ = top.subtreeStamp();
    activeStamp_ = top.activityStamp();
}

// An inactive object takes its subtree with it: if node 2 is off and its end is 6, the walk goes
// on at 6. Node 0 is listed without a test because Run has already checked that the root is active
// in its hierarchy.
void LayoutNodes::CollectActive() {
    if (nodes_.empty()) {
        active_.clear();
        return;
    }
    if (ActiveStillKnown()) return;
    active_.clear();
    active_.push_back(0);
    for (uint32_t i = 1; i < nodes_.size();) {
        if (!nodes_[i].object->activeSelf()) {
            i = nodes_[i].end;
            continue;
        }
        active_.push_back(i);
        ++i;
    }
    NoteActiveKnown();
}

void LayoutNodes::Run() {
    if (nodes_.empty() || !nodes_[0].rect->gameObject().activeInHierarchy()) return;
    CollectActive();
    // Components destroyed by a pass are not expected; the parts list is read as built.
    for (int axis = 0; axis < 2; ++axis) {
        // Reversed preorder reaches children before their parents, so a group computes its input
        // after the groups below it have theirs.
        for (auto it = active_.rbegin(); it != active_.rend(); ++it) {
            const Node& node = nodes_[*it];
            for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
                if (parts_[p].kind != Kind::Group) continue;
                LayoutGroup* g = parts_[p].group;
                if (g->enabled()) g->CalculateLayoutInput(axis);
            }
        }
        // Parents first, and on one node the fitters before the groups, so that a group arranges
        // its children in the size a fitter has just set. The two part loops must stay separate,
        // because component order may put the group first.
        for (uint32_t index : active_) {
            const Node& node = nodes_[index];
            for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
                if (parts_[p].kind != Kind::Fitter) continue;
                ContentSizeFitter* f = parts_[p].fitter;
                if (f->enabled()) f->SetLayout(axis);
            }
            for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
                if (parts_[p].kind != Kind::Group) continue;
                LayoutGroup* g = parts_[p].group;
                if (g->enabled()) g->SetLayout(axis);
            }
        }
    }
    // Positions are synced once both axes are done. active_ runs parents first, which matters
    // because SyncSelf reads the parent's size.
    nodes_[0].rect->SyncPosition();
    for (size_t i = 1; i < active_.size(); ++i)
        nodes_[active_[i]].rect->SyncSelf();
}

bool LayoutNodes::Fingerprint(const Canvas* canvas, LayoutFingerprint& out, const LayoutFingerprint* kept,
                              bool* same) {
    if (kept) {
        out.BeginAgainst(*kept);
    } else {
        out.Clear();
    }
    const bool known = Take(canvas, out);
    const bool matched = out.EndAgainst();
    if (same) *same = matched;
    if (matched && !known) out = *kept; // the caller reads it after an unknown one
    return known;
}

// The words must come out in the same order for the same state, since they are compared by
// position. A false return can leave rectAt_ short, and active_ too when it was being walked
// afresh, so neither may be relied on after an unknown fingerprint.
bool LayoutNodes::Take(const Canvas* canvas, LayoutFingerprint& out) {
    rectAt_.clear();
    if (nodes_.empty()) {
        active_.clear();
        return true;
    }
    const bool known = ActiveStillKnown();
    if (!known) {
        active_.clear();
        activeRoot_ = nullptr; // until the walk below completes
    }
    RectTransform& root = *nodes_[0].rect;
    out.AddBool(root.gameObject().activeInHierarchy());
    out.AddInt(Screen::width);
    out.AddInt(Screen::height);
    out.AddInt(Text::measureVersion());
    // What drives the root: its canvas and scaler over the screen, or the rectangles above it.
    if (canvas) {
        out.AddBool(canvas->enabled());
        out.AddInt(static_cast<int>(canvas->renderMode));
        out.AddFloat(canvas->scaleFactor);
        for (const CanvasScaler* scaler : scalers_) {
            out.AddBool(scaler->enabled());
            out.AddInt(static_cast<int>(scaler->uiScaleMode));
            out.AddFloat(scaler->scaleFactor);
            out.AddVector2(scaler->referenceResolution);
            out.AddInt(static_cast<int>(scaler->screenMatchMode));
            out.AddFloat(scaler->matchWidthOrHeight);
        }
    }
    // World placement and the rectangles above the root affect the result but have no nodes here,
    // so their values are added directly. A change above the root then shows up as a differing
    // word.
    if (const Transform* parent = root.parent()) {
        out.AddVector3(parent->position());
        out.AddQuaternion(parent->rotation());
        out.AddVector3(parent->lossyScale());
    }
    for (const RectTransform* above = root.parentRect(); above; above = above->parentRect())
        AddRect(*above, out);

    // The active rectangles as CollectActive finds them, in the same walk; while no object's own
    // flag changed, the kept list is that walk's result.
    if (known) {
        for (uint32_t index : active_) {
            if (!TakeNode(index, out)) return false;
        }
        return true;
    }
    // The root's own flag is not a reason to skip it: its activity is already among the words, as
    // activeInHierarchy.
    for (uint32_t index = 0; index < nodes_.size();) {
        const Node& node = nodes_[index];
        if (index > 0 && !node.object->activeSelf()) {
            index = node.end;
            continue;
        }
        active_.push_back(index);
        if (!TakeNode(index, out)) return false;
        ++index;
    }
    NoteActiveKnown();
    return true;
}

// The node index goes in ahead of the rectangle, so a different set of active nodes changes the
// words even where the field values agree. rectAt_ is noted after that index and points at the
// rectangle's first word.
bool LayoutNodes::TakeNode(uint32_t index, LayoutFingerprint& out) {
    const Node& node = nodes_[index];
    out.AddInt(index);
    rectAt_.push_back(static_cast<uint32_t>(out.size()));
    AddRect(*node.rect, out);
    for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
        const Part& part = parts_[p];
        switch (part.kind) {
        case Kind::Group: {
            const LayoutGroup* g = part.group;
            out.AddBool(g->enabled());
            // One group that cannot list its inputs makes the whole fingerprint unknown. Update
            // then cannot mark the canvas settled and runs a full pass on each call.
            if (!g->AppendLayoutInputs(out)) return false;
            break;
        }
        case Kind::Fitter: {
            const ContentSizeFitter* f = part.fitter;
            out.AddBool(f->enabled());
            out.AddInt(static_cast<int>(f->horizontalFit));
            out.AddInt(static_cast<int>(f->verticalFit));
            break;
        }
        case Kind::Element: {
            const LayoutElement* e = part.element;
            out.AddBool(e->enabled());
            out.AddBool(e->ignoreLayout);
            out.AddFloat(e->minWidth);
            out.AddFloat(e->minHeight);
            out.AddFloat(e->preferredWidth);
            out.AddFloat(e->preferredHeight);
            out.AddFloat(e->flexibleWidth);
            out.AddFloat(e->flexibleHeight);
            break;
        }
        case Kind::Text: {
            // What its preferred size is measured from.
            const Text* t = part.text;
            out.AddBool(t->enabled());
            out.AddText(t->text);
            out.AddFloat(t->fontSize);
            out.AddInt(static_cast<int>(t->fontStyle));
            out.AddBool(t->richText);
            out.AddFloat(t->lineSpacing);
            out.AddFloat(t->color.r);
            out.AddFloat(t->color.g);
            out.AddFloat(t->color.b);
            out.AddFloat(t->color.a);
            break;
        }
        }
    }
    return true;
}

// Reads the switch at the time of the call: a disabled group leaves its children free, so they may
// take the cheap path.
bool LayoutNodes::PlacesChildren(uint32_t node) const {
    for (uint32_t p = nodes_[node].firstPart; p < nodes_[node].endPart; ++p) {
        if (parts_[p].kind == Kind::Group && parts_[p].group->enabled()) return true;
    }
    return false;
}

bool LayoutNodes::OnlyFreeMoves(const LayoutFingerprint& kept, const std::vector<uint32_t>& keptActive,
                                const LayoutFingerprint& current) {
    // The same active rectangles give the same layout of words, so rectAt_ reads both.
    moved_.clear();
    // Different sizes or active lists mean the words no longer line up, and comparing them by
    // position would blame the wrong fields.
    if (kept.size() != current.size() || keptActive != active_ || active_.empty()) return false;
    const uint32_t* a = kept.data();
    const uint32_t* b = current.data();
    const size_t words = current.size();
    size_t k = 0;
    for (size_t w = 0; w < words; ++w) {
        // Jumps straight to the next differing word. Both w and k only move forward, so the scan
        // stays linear in the number of words however many rectangles moved.
        w = static_cast<size_t>(std::mismatch(a + w, a + words, b + w).first - a);
        if (w == words) break;
        while (k + 1 < rectAt_.size() && rectAt_[k + 1] <= w)
            ++k;
        // With rectAt_[k] = 30, a difference at word 34 has offset 4, anchoredPosition.x, and is
        // accepted; one at 36 has offset 6, sizeDelta.x, and forces a full pass. Differences ahead
        // of the first rectangle, such as the screen size, or in a component's words are refused
        // too.
        if (w < rectAt_[k] || w >= rectAt_[k] + kRectWords ||
            !IsPositionWord(static_cast<uint32_t>(w - rectAt_[k]))) {
            moved_.clear();
            return false;
        }
        // The root is placed by its canvas; a child of a group would be put back by the group.
        const uint32_t node = active_[k];
        if (node == 0 || PlacesChildren(nodes_[node].parent)) {
            moved_.clear();
            return false;
        }
        // A rectangle that moved in both x and y differs in several words but is listed once.
        if (moved_.empty() || moved_.back() != k) moved_.push_back(static_cast<uint32_t>(k));
    }
    return true;
}

void LayoutNodes::SyncMoved(LayoutFingerprint& current) {
    // SyncSelf reads the own fields, the parent's size and (to tell a re-parenting) the world
    // position, so the subtree of a moved rectangle is what a pass would sync differently.
    uint32_t syncedEnd = 0;
    for (uint32_t first : moved_) {
        // Entries of moved_ are positions in active_, while syncedEnd is a node index. If nodes 3
        // and 5 both moved and node 3 ends at 8, node 5 was synced along with 3 and is skipped.
        if (active_[first] < syncedEnd) continue; // below a rectangle synced already
        syncedEnd = nodes_[active_[first]].end;
        for (size_t j = first; j < active_.size() && active_[j] < syncedEnd; ++j) {
            RectTransform& rect = *nodes_[active_[j]].rect;
            rect.SyncSelf();
            // Syncing can change the fields just fingerprinted, so the block is taken again and
            // written over the old one. Otherwise the next Update would see a difference that this
            // sync itself made.
            rectScratch_.Clear();
            AddRect(rect, rectScratch_);
            current.Patch(rectAt_[j], rectScratch_);
        }
    }
}

// ---- one canvas ----

bool CanvasCache::Fits(const Canvas& canvas) const {
    // The address test comes before anything is read from the hierarchy, so a cache belonging to
    // another canvas is rejected cheaply.
    if (!built_ || key_ != &canvas) return false;
    const Transform& root = const_cast<Canvas&>(canvas).transform().root();
    return &root == root_ && root.hierarchyStamp() == stamp_;
}

void CanvasCache::Build() {
    Canvas& canvas = *canvas_;
    root_ = &canvas.transform().root();
    stamp_ = root_->hierarchyStamp();
    built_ = true;
    // The kept words describe the old node numbering, so the next Update must run a full pass
    // rather than compare against them.
    settled_ = false;
    last_.Clear();
    if (RectTransform* rt = canvas.rectTransform()) layout_.Build(*rt);
    keptDraw_.swap(draw_);
    keptDrawParts_.swap(drawParts_);
    draw_.clear();
    drawParts_.clear();
    Transform& top = canvas.transform();
    AddDrawNode(top, !keptDraw_.empty() && keptDraw_[0].transform == &top ? 0 : kNoNode);
    keptDraw_.clear();
    keptDrawParts_.clear();
}

bool CanvasCache::Update() {
    Canvas& canvas = *canvas_;
    // Settled, a pass runs only for a change: most frames only compare with the kept words.
    bool same = false;
    // The kept words are passed only when settled; otherwise a pass is due anyway, and scratch_
    // must hold the full words because they become the pass's starting point.
    const bool known = layout_.Fingerprint(&canvas, scratch_, settled_ ? &last_ : nullptr, &same);
    if (known && settled_) {
        if (same) return false;
        // The cheap path leaves settled_ true and lastActive_ untouched: OnlyFreeMoves has already
        // required the same active list, and SyncMoved brings the words up to date.
        if (layout_.OnlyFreeMoves(last_, lastActive_, scratch_)) {
            layout_.SyncMoved(scratch_);
            last_.Swap(scratch_);
            return true;
        }
    }
    // Saved before the pass because the second Fingerprint may replace active_, and the comparison
    // below needs the list that belongs to the starting words.
    startActive_ = layout_.active();
    // The screen size first: the layouts below depend on it.
    canvas.rectTransform()->SyncPosition();
    layout_.Run();
    last_.Swap(scratch_); // what the pass started from
    // Taken again to see what the pass itself changed. If a fitter altered a size, the two differ
    // in a size word, settled_ stays false and the next Update runs once more; when that pass
    // changes nothing, settled_ becomes true and later calls return false until an input changes.
    const bool after = layout_.Fingerprint(&canvas, scratch_);
    // A pass that moved only freely placed rectangles leaves every size and group result as it
    // found them and every moved rectangle synced: another pass would change nothing.
    settled_ = known && after && (scratch_ == last_ || layout_.OnlyFreeMoves(last_, startActive_, scratch_));
    last_.Swap(scratch_);
    lastActive_ = layout_.active();
    return true;
}

// ---- draw order ----

void CanvasCache::CopyKeptDraw(uint32_t kept) {
    const uint32_t end = keptDraw_[kept].end;
    const uint32_t at = static_cast<uint32_t>(draw_.size());
    const uint32_t firstPart = keptDraw_[kept].firstPart, endPart = keptDraw_[end - 1].endPart;
    const uint32_t partAt = static_cast<uint32_t>(drawParts_.size());
    // kNoNode must pass through unshifted, or it would turn into an ordinary-looking index. With
    // kept = 4 and at = 10, index 6 becomes 12.
    auto move = [&](uint32_t i) { return i == kNoNode ? kNoNode : i - kept + at; };
    for (uint32_t j = kept; j < end; ++j) {
        Node node = keptDraw_[j];
        node.end = move(node.end);
        node.firstPart = node.firstPart - firstPart + partAt;
        node.endPart = node.endPart - firstPart + partAt;
        node.lastChild = move(node.lastChild);
        // The copied root's sibling is the caller's to set.
        node.prevSibling = j == kept ? kNoNode : move(node.prevSibling);
        draw_.push_back(node);
    }
    drawParts_.insert(drawParts_.end(), keptDrawParts_.begin() + firstPart, keptDrawParts_.begin() + endPart);
}

void CanvasCache::AddDrawNode(Transform& transform, uint32_t kept) {
    if (kept != kNoNode && keptDraw_[kept].stamp == transform.subtreeStamp()) {
        CopyKeptDraw(kept);
        return;
    }
    GameObject& go = transform.gameObject();
    const uint32_t index = static_cast<uint32_t>(draw_.size());
    const uint32_t first = static_cast<uint32_t>(drawParts_.size());
    bool raycaster = false;
    // Each kind in component order, the kinds in the order the walk reads them.
    const Kind kinds[] = {Kind::Canvas, Kind::Raycaster, Kind::Group,
                          Kind::Mask,   Kind::RectMask,  Kind::Graphic};
    // Looping over kinds outside and components inside sorts the parts by kind. Components in the
    // order Graphic, Mask, Canvas are stored as Canvas, Mask, Graphic. Walk depends on this: it
    // opens a layer before adding graphics, and knows whether a mask hides them before it reaches
    // the first one.
    for (Kind kind : kinds) {
        for (const auto& c : go.components()) {
            Component* component = c.get();
            bool is = false;
            switch (kind) {
            case Kind::Canvas:
                is = ComponentCast<Canvas>(component) != nullptr;
                break;
            case Kind::Raycaster:
                is = ComponentCast<GraphicRaycaster>(component) != nullptr;
                break;
            case Kind::Group:
                is = ComponentCast<CanvasGroup>(component) != nullptr;
                break;
            case Kind::Mask:
                is = ComponentCast<Mask>(component) != nullptr;
                break;
            case Kind::RectMask:
                is = ComponentCast<RectMask2D>(component) != nullptr;
                break;
            case Kind::Graphic:
                is = ComponentCast<Graphic>(component) != nullptr;
                break;
            }
            if (!is) continue;
            drawParts_.push_back({kind, component});
            raycaster = raycaster || kind == Kind::Raycaster;
        }
    }
    draw_.push_back({&go, ComponentCast<RectTransform>(&transform), 0, first,
                     static_cast<uint32_t>(drawParts_.size()), raycaster, kNoNode, kNoNode, false, false,
                     &transform, transform.subtreeStamp()});
    // Canvas parts are stored first, so looking at the first part is enough; the size test covers
    // an object with no parts.
    draw_[index].canvas = first < drawParts_.size() && drawParts_[first].kind == Kind::Canvas;
    uint32_t last = kNoNode;
    uint32_t cursor = kept == kNoNode ? kNoNode : kept + 1;
    for (Transform* child : transform.children()) {
        // The child's node lands at this index whether it is walked or copied, so the lines below
        // can fill in its sibling link either way.
        const uint32_t at = static_cast<uint32_t>(draw_.size());
        AddDrawNode(*child, FindKept(keptDraw_, kept, cursor, child, kNoNode,
                                     [](const Node& n) { return n.transform; }));
        draw_[at].prevSibling = last;
        // Gathers both the child's own canvas and those deeper down, so one flag tells whether the
        // subtree below holds a nested canvas.
        draw_[index].canvasBelow = draw_[index].canvasBelow || draw_[at].canvas || draw_[at].canvasBelow;
        last = at;
    }
    // Together with prevSibling this allows the children to be visited last to first, which the
    // end indices alone do not.
    draw_[index].lastChild = last;
    draw_[index].end = static_cast<uint32_t>(draw_.size());
}

// The stored flag tells only that a raycaster exists, a quick way out for most calls; enabled is
// read each time because switching a component needs no rebuild.
bool CanvasCache::HasRaycaster(const Node& node) const {
    if (!node.raycaster) return false;
    for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
        if (drawParts_[p].kind == Kind::Raycaster &&
            ComponentCast<GraphicRaycaster>(drawParts_[p].component)->enabled()) {
            return true;
        }
    }
    return false;
}

// Layers are reused between calls to keep their entry storage: with used = 2 and five layers
// present, the third is cleared and filled. Layers at or beyond used hold old contents and must
// not be read. The root's enabled switch and active flag are not tested here; that choice is the
// caller's.
void CanvasCache::AppendDrawOrder(std::vector<Layer>& layers, size_t& used) const {
    if (draw_.empty()) return;
    Canvas& canvas = *canvas_;
    if (used == layers.size()) layers.emplace_back();
    layers[used].sortingOrder = canvas.sortingOrder;
    layers[used].entries.clear();
    WalkState state;
    state.canvas = &canvas;
    state.layer = used++;
    state.raycastable = HasRaycaster(draw_[0]);
    Walk(0, true, state, layers, used);
}

bool CanvasCache::Enter(const Node& node, bool isRoot, WalkState& state, bool& masks) const {
    masks = false;
    for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
        const Part& part = drawParts_[p];
        switch (part.kind) {
        case Kind::Canvas: {
            if (isRoot) break;
            auto* nested = ComponentCast<Canvas>(part.component);
            if (!nested->enabled()) return false; // a switched-off canvas shows nothing of its own
            // Once an enabled raycaster is found, the flag stays on for nested canvases further
            // down, even those without one of their own.
            state.raycastable = state.raycastable || HasRaycaster(node);
            break;
        }
        case Kind::Raycaster:
        case Kind::Graphic:
            break;
        case Kind::Group: {
            auto* g = ComponentCast<CanvasGroup>(part.component);
            if (!g->enabled()) break;
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. With ignoreParentGroups
            // the group starts over, giving 0.5, and its blocksRaycasts replaces the inherited
            // value instead of being combined with it.
            if (g->ignoreParentGroups) {
                state.alpha = Mathf::Clamp01(g->alpha);
                state.blocks = g->blocksRaycasts;
            } else {
                state.alpha *= Mathf::Clamp01(g->alpha);
                state.blocks = state.blocks && g->blocksRaycasts;
            }
            break;
        }
        case Kind::Mask:
            masks = masks || ComponentCast<Mask>(part.component)->enabled();
            break;
        case Kind::RectMask:
            masks = masks || ComponentCast<RectMask2D>(part.component)->enabled();
            break;
        }
    }
    return true;
}

void CanvasCache::ClipBelow(const Node& node, WalkState& state) const {
    // A plain Transform has no rectangle to clip to, so the inherited clip stays as it is.
    if (!node.rect) return;
    Rect own = node.rect->ScreenRect();
    // The first mask sets the clip outright, since until then state.clip holds no real area.
    // Nested masks narrow it: x ranges 0..100 and 50..200 leave 50..100.
    state.clip = state.clipped ? Intersect(state.clip, own) : own;
    state.clipped = true;
}

void CanvasCache::Walk(uint32_t index, bool isRoot, WalkState state, std::vector<Layer>& layers,
                       size_t& used) const {
    // The state is passed by value, so what a node does to it reaches its descendants but not its
    // siblings. After a nested canvas has opened its own layer, the next sibling goes back to
    // adding to the parent's.
    const Node& node = draw_[index];
    // Canvas parts come first: a nested canvas sorting on its own opens its layer before the
    // node's graphics.
    for (uint32_t p = node.firstPart; p < node.endPart && drawParts_[p].kind == Kind::Canvas; ++p) {
        if (isRoot) break;
        auto* nested = ComponentCast<Canvas>(drawParts_[p].component);
        if (!nested->enabled()) return; // a switched-off canvas shows nothing of its own
        if (!nested->overrideSorting) continue;
        if (used == layers.size()) layers.emplace_back();
        layers[used].sortingOrder = nested->sortingOrder;
        layers[used].entries.clear();
        // The layer is remembered as an index because emplace_back may move the vector. Alpha,
        // blocking and clip carry over from the objects above into the new layer.
        state.layer = used++;
    }
    bool masks = false;
    if (!Enter(node, isRoot, state, masks)) return;
    bool hidesOwnGraphic = false;
    for (uint32_t p = node.firstPart; p < node.endPart; ++p) {
        const Part& part = drawParts_[p];
        if (part.kind == Kind::Mask) {
            auto* m = ComponentCast<Mask>(part.component);
            // A mask that hides its graphic still leaves an entry in the list, marked not visible.
            hidesOwnGraphic = hidesOwnGraphic || (m->enabled() && !m->showMaskGraphic);
        }
        if (part.kind != Kind::Graphic) continue;
        auto* g = ComponentCast<Graphic>(part.component);
        if (!g->enabled() || !node.rect) continue;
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
    // Comes after the node's own graphics, so a mask clips what is below it and not itself.
    if (masks) ClipBelow(node, state);
    // Children follow their parent and earlier siblings in the list, so they draw on top of them.
    // An inactive child is skipped along with its subtree.
    for (uint32_t child = index + 1; child < node.end; child = draw_[child].end) {
        if (draw_[child].object->activeSelf()) Walk(child, false, state, layers, used);
    }
}

} // namespace engine
