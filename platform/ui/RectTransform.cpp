/*
 * Works out rectangles from anchors and the parent's rectangle, and keeps the Transform's local
 * position in step with them. rect() needs the fields alone, while world corner and screen queries
 * sync first, parents before children. Each sync records the anchored position, poses and parent
 * it left behind; the next one compares against that record to tell whether the fields or the
 * Transform changed, and so which of them to follow.
 */
#include "platform/ui/RectTransform.h"

#include "platform/core/ComponentCast.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <vector>

namespace engine {

RectTransform& RectTransform::Create(std::string name, Transform* parent) {
    // Built detached and adopted, so the world only ever sees the RectTransform.
    std::unique_ptr<GameObject> object = World::CreateDetached(std::move(name));
    // Taken before the pointer is moved into the list, which leaves `object` null; the object
    // itself stays where it is in memory.
    GameObject& go = *object;
    go.ReplaceTransform(std::make_unique<RectTransform>());
    if (parent) go.transform().SetParent(parent, false);
    std::vector<std::unique_ptr<GameObject>> list;
    list.push_back(std::move(object));
    Engine::Current().world().Adopt(std::move(list));
    return static_cast<RectTransform&>(go.transform());
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // The size shrinks by the shift and the pivot moves by its share, so the upper-right corner
    // stays. With size 100, pivot 0.5 and position 0, going from -50 to -30 gives size 80 and
    // position 10, and the far corner is still at 10 + 40 = 50.
    Vector2 offset = value - offsetMin();
    sizeDelta -= offset;
    anchoredPosition += Vector2::Scale(offset, Vector2::one - pivot);
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Vector2 offset = value - offsetMax();
    sizeDelta += offset;
    anchoredPosition += Vector2::Scale(offset, pivot);
}

RectTransform* RectTransform::parentRect() const {
    return ComponentCast<RectTransform>(parent());
}

Rect RectTransform::rect() const {
    Vector2 parentSize = Vector2::zero;
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    // Anchors 0 and 1 with a sizeDelta of -20 in a parent 200 wide give 180. Without a parent
    // rectangle the sizeDelta is the whole size.
    Vector2 size = sizeDelta + Vector2::Scale(parentSize, anchorMax - anchorMin);
    return Rect(-Vector2::Scale(size, pivot), size);
}

Vector2 RectTransform::AnchorReference() const {
    const RectTransform* p = parentRect();
    if (!p) return Vector2::zero;
    Rect parent = p->rect();
    // The pivot picks the point between the anchors: anchors 0 and 1 with pivot 0.25 give 0.25. In
    // a parent 200 wide with a centred pivot that is -100 + 50 = -50.
    Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.min() + Vector2::Scale(parent.size(), anchor);
}

void RectTransform::Awake() {
    // Fresh from level data or a copy: the fields are the truth, whatever the pose says.
    if (!baseline_) {
        // Recording the present pose as the last synced one makes SyncSelf see no move, so it
        // places the object from the fields.
        baseline_ = true;
        lastAnchored_ = anchoredPosition;
        Vector3 local = localPosition();
        lastLocal_ = Vector2(local.x, local.y);
        lastParent_ = parent();
    }
    SyncPosition();
}

void RectTransform::SyncSelf() {
    bool driven = false;
    // Only a rectangle without a parent rectangle can be driven by its Canvas. While driven, its
    // fields are not overwritten from the Transform.
    if (!parentRect()) {
        if (Canvas* canvas = gameObject().GetComponent<Canvas>()) driven = canvas->DriveRect();
    }
    Vector3 local = localPosition();
    Vector2 current(local.x, local.y);
    Vector2 reference = AnchorReference();
    if (!baseline_) {
        // Created in code and never woken: a position given through the Transform counts.
        baseline_ = true;
        if (anchoredPosition == Vector2::zero && current != Vector2::zero && !driven)
            anchoredPosition = current - reference;
    } else if (!driven && anchoredPosition == lastAnchored_) {
        // Reached only when anchoredPosition is as the last sync left it; if both it and the
        // Transform were changed, the field wins.
        bool moved = current != lastLocal_;
        if (parent() != lastParent_) {
            // Re-parented: kept on screen (the default), or kept in its anchoring.
            Vector3 world = position();
            // Local positions under different parents cannot be compared, so the world position
            // decides. Unchanged within the tolerance, the new local position is folded into
            // anchoredPosition; otherwise anchoredPosition is kept and the object is placed by it
            // under the new parent.
            moved = Approximately(Vector2(world.x, world.y), lastWorld_, 1e-3f);
        }
        if (moved) anchoredPosition = current - reference;
    }
    Vector2 wanted = reference + anchoredPosition;
    // Anchors place x and y only, so z passes through unchanged.
    if (wanted != current) SetLocalPosition(Vector3(wanted.x, wanted.y, local.z));
    lastAnchored_ = anchoredPosition;
    lastLocal_ = wanted;
    lastParent_ = parent();
    // Read after the write above, so that the record holds the pose just set.
    Vector3 world = position();
    lastWorld_ = Vector2(world.x, world.y);
}

// Parents go first because the world position that SyncSelf compares and records depends on
// theirs.
void RectTransform::SyncPosition() {
    // Top down, without a list: every hit test and corner query comes through here.
    if (RectTransform* p = parentRect()) p->SyncPosition();
    SyncSelf();
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = Vector3(r.xMin(), r.yMin(), 0.0f);
    corners[1] = Vector3(r.xMin(), r.yMax(), 0.0f);
    corners[2] = Vector3(r.xMax(), r.yMax(), 0.0f);
    corners[3] = Vector3(r.xMax(), r.yMin(), 0.0f);
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) {
    SyncPosition();
    GetLocalCorners(corners);
    Matrix4x4 toWorld = localToWorldMatrix();
    for (int i = 0; i < 4; ++i)
        corners[i] = toWorld.MultiplyPoint3x4(corners[i]);
}

Rect RectTransform::ScreenRect() {
    Vector3 c[4];
    GetWorldCorners(c);
    // Rotation or a negative scale can make any corner the outermost, so all four are compared.
    float xmin = std::min({c[0].x, c[1].x, c[2].x, c[3].x});
    float xmax = std::max({c[0].x, c[1].x, c[2].x, c[3].x});
    float ymin = std::min({c[0].y, c[1].y, c[2].y, c[3].y});
    float ymax = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    return Rect::MinMaxRect(xmin, ymin, xmax, ymax);
}

bool RectTransform::ScreenPointToLocalPoint(const Vector2& screenPoint, Vector2& local) {
    SyncPosition();
    Matrix4x4 toWorld = localToWorldMatrix();
    // A scale of 0 on any axis, z included, leaves the matrix without an inverse.
    if (toWorld.determinant() == 0.0f) return false;
    Vector3 p = toWorld.inverse().MultiplyPoint3x4(Vector3(screenPoint.x, screenPoint.y, 0.0f));
    local = Vector2(p.x, p.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vector2& screenPoint) {
    Vector2 local;
    return ScreenPointToLocalPoint(screenPoint, local) && rect().Contains(local);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    Vector2 parentSize = Vector2::zero;
    if (const RectTransform* p = parentRect()) parentSize = p->rect().size();
    // For a size of 150 in a parent of 200 with anchors 0 and 0.5, the anchors span 100 and
    // sizeDelta becomes 50.
    sizeDelta[i] = size - parentSize[i] * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float anchor = end ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // With inset 10, size 40 and pivot 0.5 the pivot lands at 30 from the left or bottom edge and
    // at -30 from the right or top one. The other axis is not touched.
    anchoredPosition[axis] = end ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

} // namespace engine
