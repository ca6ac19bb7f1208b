/*
 * Works out world poses from chains of local values and keeps the parent and child links
 * consistent. World setters convert back into local values and raise the local version, while link
 * edits draw new stamps from one shared counter and write them up to the root. The matrix getters
 * compare a key made of both with the key of their kept result, and rebuild only on a difference.
 * Reparenting ties the two together: it reads the world pose, relinks, writes the pose back and
 * then reports a changed active state to the world.
 */
#include "platform/core/Transform.h"

#include "platform/core/Debug.h"
#include "platform/core/World.h"

#include <algorithm>

namespace engine {
namespace {

// The first value is 1, so a default WorldKey, whose stamp is 0, never matches a real one.
uint64_t NextStamp() {
    static uint64_t clock = 0;
    return ++clock;
}

} // namespace

Transform::Transform() : stamp_(NextStamp()) {}

Transform::~Transform() {
    // The world unlinks objects before deleting them; this only guards detached trees.
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        // The child is now a root, so its own stamp enters its world key; a new one invalidates
        // matrices built with the old parent.
        child->stamp_ = NextStamp();
    }
    children_.clear();
    if (parent_) {
        parent_->TouchHierarchy();
        auto& siblings = parent_->children_;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
        parent_ = nullptr;
    }
}

// Costs one integer walk up the chain instead of matrix products. With root stamp 7 and local
// versions 2 and 3 the key is {7, 5}; moving either object makes it {7, 6}.
Transform::WorldKey Transform::CurrentWorldKey() const {
    WorldKey key;
    const Transform* t = this;
    for (;; t = t->parent_) {
        key.versions += t->localVersion_;
        if (!t->parent_) break;
    }
    key.stamp = t->stamp_;
    return key;
}

// The world values walk up the parents in a loop: run-time hierarchies have no depth limit. The
// product is built from this object up, always in that order, so a kept matrix is bit for bit
// the one a new walk would give.
Matrix4x4 Transform::localToWorldMatrix() const {
    const WorldKey key = CurrentWorldKey();
    if (key == worldKey_) return world_;
    Matrix4x4 m = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    for (const Transform* t = parent_; t; t = t->parent_)
        m = Matrix4x4::TRS(t->localPosition_, t->localRotation_, t->localScale_) * m;
    world_ = m;
    worldKey_ = key;
    return m;
}

Matrix4x4 Transform::worldToLocalMatrix() const {
    const WorldKey key = CurrentWorldKey();
    if (key == inverseKey_) return worldInverse_;
    // The inner call checks the same key, so this inverts the kept world matrix when that is still
    // current.
    worldInverse_ = localToWorldMatrix().inverse();
    inverseKey_ = key;
    return worldInverse_;
}

// Only the parent's matrix applies: an object's own rotation and scale do not move its origin.
Vector3 Transform::position() const {
    return parent_ ? parent_->localToWorldMatrix().MultiplyPoint3x4(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& p) {
    localPosition_ = parent_ ? parent_->worldToLocalMatrix().MultiplyPoint3x4(p) : p;
    ++localVersion_;
}

Quaternion Transform::rotation() const {
    Quaternion q = localRotation_;
    for (const Transform* t = parent_; t; t = t->parent_)
        q = t->localRotation_ * q;
    return q;
}

// Solves parentRotation * local = q for the local rotation, the reverse of what rotation()
// multiplies.
void Transform::SetRotation(const Quaternion& q) {
    localRotation_ = parent_ ? Quaternion::Inverse(parent_->rotation()) * q : q;
    ++localVersion_;
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies axis by axis and ignores rotations, so under a rotated, unevenly scaled chain it only
// approximates the real stretch.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s = Vector3::Scale(s, t->localScale_);
    return s;
}

void Transform::SetForward(const Vector3& direction) {
    // A direction shorter than about 1e-6 names no heading, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, Vector3::up));
}

Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
    return worldToLocalMatrix().MultiplyPoint3x4(p);
}

void Transform::Translate(const Vector3& delta, Space space) {
    if (space == Space::Self) {
        SetPosition(position() + TransformDirection(delta));
    } else {
        SetPosition(position() + delta);
    }
}

// Multiplying on the right turns about the object's own axes, on the left about the world axes.
void Transform::Rotate(const Vector3& eulerDegrees, Space space) {
    Quaternion r = Quaternion::Euler(eulerDegrees);
    if (space == Space::Self) {
        SetLocalRotation(localRotation_ * r);
    } else {
        SetRotation(r * rotation());
    }
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
    Vector3 dir = worldPoint - position();
    if (dir.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(dir, worldUp));
}

uint64_t Transform::hierarchyStamp() const {
    return root().stamp_;
}

void Transform::TouchHierarchy() {
    const uint64_t stamp = NextStamp();
    for (Transform* t = this; t; t = t->parent_)
        t->stamp_ = stamp;
}

uint64_t Transform::activityStamp() const {
    return root().activityStamp_;
}

void Transform::TouchActivity() {
    root().activityStamp_ = NextStamp();
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // Must run while parent_ is still set, or the old ancestors would keep their stamps and caches
    // of them would look current.
    TouchHierarchy();
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    gameObject().RefreshActiveInHierarchy();
    // A root of its own now, with a stamp that no earlier state of it had.
    stamp_ = NextStamp();
}

// Null makes the object a root. Without worldPositionStays the local values stay untouched, so the
// world pose follows the new parent.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so parenting an object to itself is refused too; a cycle
    // would make every upward walk endless.
    for (Transform* t = parent; t; t = t->parent_) {
        if (t == this) {
            Debug::LogError("SetParent refused: '" + gameObject().name() +
                            "' cannot become a child of its own descendant");
            return;
        }
    }
    GameObject& go = gameObject();
    bool wasActive = go.activeInHierarchy();
    // The pose has to be read before the links change, since it is derived from the old chain.
    Vector3 worldPos = position();
    Quaternion worldRot = rotation();
    Vector3 worldScale = lossyScale();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        go.RefreshActiveInHierarchy();
        TouchHierarchy();
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::one;
        // A world scale of 2 under a parent scale of 4 gives 0.5 locally; a parent axis of 0
        // cannot be divided out, so the world value is kept as the local one.
        auto safeDiv = [](float a, float b) { return b != 0.0f ? a / b : a; };
        SetLocalScale(Vector3(safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                              safeDiv(worldScale.z, parentScale.z)));
    }
    // Comes last, so enable and disable hooks see the finished links and pose.
    if (go.inWorld_ && go.world_ && wasActive != go.activeInHierarchy())
        go.world_->OnActiveChanged(go, wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

const Transform& Transform::root() const {
    const Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts positions after removal: moving A to 1 in [A, B, C] leaves [B, C] and then
// gives [B, A, C].
void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
    TouchHierarchy();
}

void Transform::SetAsLastSibling() {
    // With three siblings this passes 3, which the clamp lowers to 2 once this one is taken out,
    // the end of the list.
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &ancestor) return true;
    }
    return false;
}

// Takes one name per round: "arm/hand" looks for arm among the children, then for hand below it.
// The first match in sibling order wins, without backtracking to a later sibling of the same name.
Transform* Transform::Find(std::string_view nameOrPath) const {
    const Transform* current = this;
    while (!nameOrPath.empty() && current) {
        size_t slash = nameOrPath.find('/');
        std::string_view part = nameOrPath.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* child : current->children_) {
            if (child->gameObject().name() == part) {
                next = child;
                break;
            }
        }
        current = next;
        nameOrPath = slash == std::string_view::npos ? std::string_view{} : nameOrPath.substr(slash + 1);
    }
    // Only an empty path leaves current at this, and that counts as not found.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

} // namespace engine
