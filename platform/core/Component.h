#pragma once
// Components: the game's code attached to objects. Override the lifecycle hooks you need; the
// engine calls them on the main thread in level-file order (see World).

#include "platform/core/Object.h"
#include "platform/time/Sequence.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Collider;
class GameObject;
class Transform;
class World;

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    const std::string& tag() const;
    bool CompareTag(std::string_view tag) const;

    // Whether this component takes part in the frame: its object is active in the hierarchy and,
    // for behaviours, it is enabled.
    bool isActiveAndEnabled() const;
    virtual bool enabledSelf() const { return true; }
    // Set while the component is being destroyed; lookups by type skip it.
    bool destroyRequested() const { return destroyRequested_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent(bool includeInactive = false) const;
    template <class T> std::vector<T*> GetComponents() const;
    template <class T> void GetComponents(std::vector<T*>& out) const;
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Timed sequences. Starting one on an inactive object logs a warning and returns no id.
    SequenceId StartCoroutine(Sequence sequence);
    void StopCoroutine(SequenceId id);
    void StopAllCoroutines();

    // Delayed calls of this component's own methods, on game time. They still fire while the
    // object is inactive, and end with the component.
    template <class T> void Invoke(void (T::*method)(), float delay);
    template <class T> void InvokeRepeating(void (T::*method)(), float delay, float repeatRate);
    template <class T> void CancelInvoke(void (T::*method)());
    template <class T> bool IsInvoking(void (T::*method)()) const;
    void CancelInvoke();
    bool IsInvoking() const;

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() { hooks_ &= ~kHookUpdate; }
    virtual void FixedUpdate() { hooks_ &= ~kHookFixedUpdate; }
    virtual void LateUpdate() { hooks_ &= ~kHookLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) { ForgetTriggerHook(kTriggerEnter); }
    virtual void OnTriggerStay(Collider& /*other*/) { ForgetTriggerHook(kTriggerStay); }
    virtual void OnTriggerExit(Collider& /*other*/) { ForgetTriggerHook(kTriggerExit); }
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

    // Registered type name (empty for unregistered classes); set by the engine when created.
    const std::string& typeName() const { return typeName_; }
    // Index of the concrete class (ComponentCast.h); 0 until the component joins an object.
    uint32_t concreteTypeIndex() const { return typeIndex_; }
    // Creation sequence, given when the component enters the world (0 before): a level's
    // components count up in file order, objects first, then their components in list order.
    uint64_t creationOrder() const { return order_; }

    // The trigger hooks this component's class handles, as far as the engine knows: what its
    // registration or AddComponent<T> told (NoteTriggerHooks), else each one until the base version
    // above runs once for the class (so overrides do not call the base). The physics calls only
    // these.
    static constexpr uint8_t kTriggerEnter = 1, kTriggerStay = 2, kTriggerExit = 4;
    uint8_t triggerHooks() const;

protected:
    // Behaviour changes its enabled flag through this, so the hooks run in one place.
    void NotifyEnabledChanged(bool enabled);

private:
    friend class GameObject;
    friend class World;
    friend class TypeRegistry;
    friend class ComponentIndex;

    // The default per-frame hooks clear their bit on first call, so the engine stops calling
    // components that do not override them.
    static constexpr uint8_t kHookUpdate = 1, kHookFixedUpdate = 2, kHookLateUpdate = 4;

    using InvokeKey = std::array<unsigned char, 16>;
    template <class T> static InvokeKey KeyOf(void (T::*method)());
    void AddInvoke(InvokeKey key, std::function<void()> call, float delay, float repeatRate);
    void ForgetTriggerHook(uint8_t hook);
    void RemoveInvokes(const InvokeKey* key);
    bool HasInvoke(const InvokeKey* key) const;

    GameObject* gameObject_ = nullptr;
    std::string typeName_;
    uint32_t typeIndex_ = 0; // concrete class, set when the component joins an object
    uint64_t order_ = 0;     // creation sequence, ties within one execution order
    int executionOrder_ = 0; // from the type registry; lower runs first
    uint8_t hooks_ = kHookUpdate | kHookFixedUpdate | kHookLateUpdate;
    bool awoken_ = false;
    bool enabledCalled_ = false; // OnEnable ran more recently than OnDisable
    bool started_ = false;
    bool queuedStart_ = false;
    bool destroyRequested_ = false;
    uint32_t indexSlot_ = 0; // its place in the world's list of its class
};

// A component with an enabled flag (disabled: no Update, no OnEnable until enabled again).
class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool enabledSelf() const override { return enabled_; }

private:
    bool enabled_ = true;
};

template <class T> Component::InvokeKey Component::KeyOf(void (T::*method)()) {
    static_assert(sizeof(method) <= sizeof(InvokeKey), "member pointer too large");
    InvokeKey key{};
    std::memcpy(key.data(), &method, sizeof(method));
    return key;
}

template <class T> void Component::Invoke(void (T::*method)(), float delay) {
    T* self = static_cast<T*>(this);
    AddInvoke(
        KeyOf(method), [self, method] { (self->*method)(); }, delay, -1.0f);
}

template <class T> void Component::InvokeRepeating(void (T::*method)(), float delay, float repeatRate) {
    T* self = static_cast<T*>(this);
    AddInvoke(
        KeyOf(method), [self, method] { (self->*method)(); }, delay, repeatRate);
}

template <class T> void Component::CancelInvoke(void (T::*method)()) {
    InvokeKey key = KeyOf(method);
    RemoveInvokes(&key);
}

template <class T> bool Component::IsInvoking(void (T::*method)()) const {
    InvokeKey key = KeyOf(method);
    return HasInvoke(&key);
}

// Defers member lookup on GameObject to instantiation, so either header may be included first.
template <class X, class> struct DependentType { using type = X; };

template <class T> T* Component::GetComponent() const {
    using Go = typename DependentType<GameObject, T>::type;
    return static_cast<const Go*>(gameObject_)->template GetComponent<T>();
}
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
    using Go = typename DependentType<GameObject, T>::type;
    return static_cast<const Go*>(gameObject_)->template GetComponentInChildren<T>(includeInactive);
}
template <class T> T* Component::GetComponentInParent(bool includeInactive) const {
    using Go = typename DependentType<GameObject, T>::type;
    return static_cast<const Go*>(gameObject_)->template GetComponentInParent<T>(includeInactive);
}
template <class T> std::vector<T*> Component::GetComponents() const {
    using Go = typename DependentType<GameObject, T>::type;
    return static_cast<const Go*>(gameObject_)->template GetComponents<T>();
}
template <class T> void Component::GetComponents(std::vector<T*>& out) const {
    using Go = typename DependentType<GameObject, T>::type;
    static_cast<const Go*>(gameObject_)->template GetComponents<T>(out);
}
template <class T> std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    using Go = typename DependentType<GameObject, T>::type;
    return static_cast<const Go*>(gameObject_)->template GetComponentsInChildren<T>(includeInactive);
}

} // namespace engine

#include "platform/core/GameObject.h"
