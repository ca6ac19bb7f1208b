#pragma once
// Position, rotation and scale in a parent hierarchy with ordered children. Always the first
// component of its object. World values are derived from the parent chain on demand; the world
// matrix and its inverse are kept until the chain changes (see WorldKey).

#include "platform/core/Component.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        localPosition_ = p;
        ++localVersion_;
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        localRotation_ = q;
        ++localVersion_;
    }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) {
        localScale_ = s;
        ++localVersion_;
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(Quaternion::Euler(e)); }

    Vector3 position() const;
    void SetPosition(const Vector3& p);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& e) { SetRotation(Quaternion::Euler(e)); }
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);
    Vector3 lossyScale() const;

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }
    // Turns the object so that its forward axis points along `direction` (ignored when zero).
    void SetForward(const Vector3& direction);

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& p) const { return localToWorldMatrix().MultiplyPoint3x4(p); }
    Vector3 InverseTransformPoint(const Vector3& p) const;
    Vector3 TransformDirection(const Vector3& d) const { return rotation() * d; }
    Vector3 InverseTransformDirection(const Vector3& d) const { return Quaternion::Inverse(rotation()) * d; }
    Vector3 TransformVector(const Vector3& v) const { return localToWorldMatrix().MultiplyVector(v); }

    void Translate(const Vector3& delta, Space space = Space::Self);
    void Rotate(const Vector3& eulerDegrees, Space space = Space::Self);
    void LookAt(const Vector3& worldPoint, const Vector3& worldUp = Vector3::up);
    void LookAt(const Transform& target, const Vector3& worldUp = Vector3::up) {
        LookAt(target.position(), worldUp);
    }

    // Hierarchy. A parent change keeps the world pose when `worldPositionStays` and runs the
    // enable/disable hooks of objects whose active-in-hierarchy state changes.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    const Transform& root() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    // `index` must be in [0, childCount()).
    Transform& GetChild(int index) const { return *children_.at(static_cast<size_t>(index)); }
    int GetSiblingIndex() const;
    // Clamped to the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a path of names separated by '/'; null when absent.
    Transform* Find(std::string_view nameOrPath) const;
    const std::vector<Transform*>& children() const { return children_; }

    // A stamp of the whole hierarchy (kept on its root) that changes whenever an object joins,
    // leaves or moves within it, siblings reorder, or an object in it gains or loses a component.
    // Stamps are unique over the run, so an equal root and stamp mean the same tree as before:
    // caches of a hierarchy (the screens' layout and draw order) key on the pair.
    uint64_t hierarchyStamp() const;
    // The same for the subtree below this transform (itself included): it changes whenever an
    // object joins, leaves or moves within the subtree, its siblings reorder, or an object in it
    // gains or loses a component. On a root it is hierarchyStamp(). An equal transform and stamp
    // mean the same subtree as before, so a cache of a tree can keep the parts whose stamp held.
    uint64_t subtreeStamp() const { return stamp_; }
    // A stamp (kept on the root) that changes whenever an object of the hierarchy is switched on
    // or off by its own flag. With an equal root and hierarchy stamp, an equal activity stamp
    // means every object's own flag is as it was.
    uint64_t activityStamp() const;
    // Marks this transform's hierarchy changed: this transform and every one above it.
    void TouchHierarchy();

    // What the world pose is computed from: the root's hierarchy stamp (new on every link change
    // in the tree) and the sum of the local versions up the chain (each local change adds one, so
    // on an unchanged chain the sum only grows). Equal keys mean the same world matrix, bit for
    // bit, so a cache of anything built from it can key on this.
    struct WorldKey {
        uint64_t stamp = 0; // 0: nothing kept
        uint64_t versions = 0;
        bool operator==(const WorldKey&) const = default;
    };
    WorldKey worldKey() const { return CurrentWorldKey(); }

    Transform();
    ~Transform() override;

private:
    friend class World;
    friend class GameObject;
    void DetachFromParent();
    void TouchActivity();

    WorldKey CurrentWorldKey() const;

    Vector3 localPosition_ = Vector3::zero;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
    uint64_t localVersion_ = 0; // one more on every write of the three above
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t stamp_;             // of the subtree; on a root, of the whole hierarchy
    uint64_t activityStamp_ = 0; // meaningful on roots
    mutable WorldKey worldKey_, inverseKey_;
    mutable Matrix4x4 world_, worldInverse_;
};

} // namespace engine
