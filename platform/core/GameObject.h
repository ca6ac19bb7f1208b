#pragma once
// Game objects: a name, tag, layer, active flag, a Transform and an ordered list of components.
// The world owns every object; code keeps Ref<GameObject> (or Ref to a component).

#include "platform/core/Component.h"
#include "platform/core/ComponentCast.h"
#include "platform/core/Object.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;
class Transform;
class World;
template <class C> void NoteTriggerHooks(); // ComponentCast.h

class GameObject final : public Object {
public:
    // Creates an active root object in the running world (awake at once). `parent` may be null.
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr);

    ~GameObject() override;

    Transform& transform() const { return *transform_; }

    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and parent changes, so the per-frame checks do not walk up.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Runs Awake (first time), OnEnable / OnDisable on the subtree whose state changes.
    void SetActive(bool active);

    bool persistent() const { return persistent_; }
    bool destroyRequested() const { return destroyRequested_; }
    // Its place in the world's list of objects (counting up as objects enter; 0 before).
    uint64_t worldOrder() const { return worldOrder_; }

    // Adds a component; on an active object it wakes and enables at once.
    template <class T> T& AddComponent() {
        NoteTriggerHooks<T>();
        return static_cast<T&>(AddComponent(std::make_unique<T>()));
    }
    Component& AddComponent(std::unique_ptr<Component> component);

    // Lookups by type: a component class or an interface (ComponentCast.h). The forms taking `out`
    // clear it and fill it, allocating nothing once it has room.
    template <class T> T* GetComponent() const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T> void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponentsInParent(bool includeInactive = false) const;
    template <class T> void GetComponentsInParent(std::vector<T*>& out, bool includeInactive = false) const;
    template <class T> bool TryGetComponent(T*& out) const { return (out = GetComponent<T>()) != nullptr; }

    // Replaces the Transform with a registered subtype (a UI rect transform), keeping pose and links.
    // Only for objects not yet in the world (loaders, Instantiate); refused with an error otherwise.
    void ReplaceTransform(std::unique_ptr<Component> transform);

    // Components in order (the Transform is always first).
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The components whose class may handle a trigger hook (Component::triggerHooks), in order;
    // the physics sends contacts to these only.
    const std::vector<Component*>& triggerHandlers() const { return triggerHandlers_; }
    // Whether any of them still handles a trigger hook.
    bool HearsTriggers() const;

    // First active object with this name / tag in the world (level and persistent objects).
    static GameObject* Find(std::string_view name);
    static GameObject* FindWithTag(std::string_view tag);
    static std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);

private:
    friend class World;
    friend class Transform;
    friend class Component;
    explicit GameObject(std::string name);

    template <class Fn> void VisitSubtree(bool includeInactive, Fn&& fn) const;
    // Recomputes activeInHierarchy here and below after a flag or parent change.
    void RefreshActiveInHierarchy();
    template <class T> void AppendComponents(std::vector<T*>& out) const;
    // A component joined (its class index set) or is being destroyed.
    void OnComponentJoined(Component& component, bool first);
    void OnComponentGone(Component& component);
    // Hierarchy walks for the templates above, so this header needs no Transform.
    int ChildCount() const;
    const GameObject& ChildAt(int index) const;
    const GameObject* ParentObject() const;

    Transform* transform_ = nullptr;
    bool destroying_ = false; // set while the destructor frees the components
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Component*> triggerHandlers_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool persistent_ = false;
    bool destroyRequested_ = false;
    bool inWorld_ = false; // false for templates and objects still being loaded
    World* world_ = nullptr;
    uint64_t worldOrder_ = 0;
};

template <class T> T* GameObject::GetComponent() const {
    for (const auto& c : components_) {
        if (c->destroyRequested_) continue;
        if (T* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
}

template <class T> void GameObject::AppendComponents(std::vector<T*>& out) const {
    for (const auto& c : components_) {
        if (c->destroyRequested_) continue;
        if (T* t = ComponentCast<T>(c.get())) out.push_back(t);
    }
}

template <class T> std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    AppendComponents(out);
    return out;
}

template <class T> void GameObject::GetComponents(std::vector<T*>& out) const {
    out.clear();
    AppendComponents(out);
}

// Depth first; `fn` returns false to skip the subtree below an object.
template <class Fn> void GameObject::VisitSubtree(bool includeInactive, Fn&& fn) const {
    if (!includeInactive && !activeInHierarchy()) return;
    if (!fn(*this)) return;
    for (int i = 0; i < ChildCount(); ++i) {
        const GameObject& child = ChildAt(i);
        if (!includeInactive && !child.activeSelf()) continue;
        child.VisitSubtree(includeInactive, fn);
    }
}

template <class T> T* GameObject::GetComponentInChildren(bool includeInactive) const {
    T* found = nullptr;
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        if (!found) found = go.GetComponent<T>();
        return found == nullptr;
    });
    return found;
}

template <class T>
void GameObject::GetComponentsInChildren(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    VisitSubtree(includeInactive, [&](const GameObject& go) {
        go.AppendComponents(out);
        return true;
    });
}

template <class T> std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInChildren(out, includeInactive);
    return out;
}

template <class T> T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <class T> void GameObject::GetComponentsInParent(std::vector<T*>& out, bool includeInactive) const {
    out.clear();
    for (const GameObject* go = this; go; go = go->ParentObject()) {
        if (!includeInactive && !go->activeInHierarchy()) continue;
        go->AppendComponents(out);
    }
}

template <class T> std::vector<T*> GameObject::GetComponentsInParent(bool includeInactive) const {
    std::vector<T*> out;
    GetComponentsInParent(out, includeInactive);
    return out;
}

} // namespace engine
