/*
 * Keeps an object's components, Transform and cached active state in agreement with each other and
 * with the world. Construction and later replacement of the Transform share one path, and every
 * joining component passes through OnComponentJoined, which sets its class index and files it for
 * trigger contacts. Activity changes are cached down the subtree before the world hears of them.
 * The static lookups scan the current engine's world and pass over inactive objects and those due
 * for destruction.
 */
#include "platform/core/GameObject.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

#include <typeinfo>

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {
    // The Transform below is not added through the AddComponent template, which notes the hooks of
    // other classes, so its hooks are noted here, once per process.
    static const bool noted = (NoteTriggerHooks<Transform>(), true);
    (void)noted;
    ReplaceTransform(std::make_unique<Transform>());
}

GameObject::~GameObject() {
    // The components go with the object: they need not take themselves off its lists.
    destroying_ = true;
}

void GameObject::ReplaceTransform(std::unique_ptr<Component> transform) {
    // Anything that is not a Transform, null included, leaves the object unchanged and is freed
    // with the parameter.
    auto* t = dynamic_cast<Transform*>(transform.get());
    if (!t) return;
    // The world tracks the old transform once the object is live; only detached objects change it.
    if (inWorld_) {
        Debug::LogError("ReplaceTransform refused: '" + name() + "' is already in the world");
        return;
    }
    // A replacement (e.g. a UI rect transform) takes over the hierarchy links of the old one.
    if (transform_) {
        t->SetLocalPosition(transform_->localPosition_);
        t->SetLocalRotation(transform_->localRotation_);
        t->SetLocalScale(transform_->localScale_);
        Transform* parent = transform_->parent_;
        // Read before detaching, so the replacement can take the same place: from index 2 among
        // five siblings, it is inserted at index 2 among the remaining four.
        int sibling = parent ? transform_->GetSiblingIndex() : 0;
        std::vector<Transform*> children = transform_->children_;
        transform_->DetachFromParent();
        // The old transform gives up its children before it is freed, and each child's parent link
        // moves to the new one.
        transform_->children_.clear();
        for (Transform* c : children)
            c->parent_ = t;
        t->children_ = std::move(children);
        if (parent) {
            t->parent_ = parent;
            parent->children_.insert(parent->children_.begin() + sibling, t);
        }
    }
    transform->gameObject_ = this;
    if (transform->typeName_.empty()) transform->typeName_ = "Transform";
    Component& joined = *transform;
    if (components_.empty()) {
        components_.push_back(std::move(transform));
    } else {
        // Frees the old transform while transform_ still points at it, which is how
        // OnComponentGone tells a replacement from an ordinary removal.
        components_[0] = std::move(transform);
    }
    transform_ = t;
    RefreshActiveInHierarchy();
    OnComponentJoined(joined, true);
}

void GameObject::OnComponentJoined(Component& component, bool first) {
    // Typeid on the reference yields the concrete class, so this works for components passed in as
    // the base type.
    component.typeIndex_ = ConcreteTypeIndex(typeid(component));
    if (component.triggerHooks() != 0) {
        // A Transform goes to the front because it is always component 0; others are appended,
        // which keeps this list in component order.
        triggerHandlers_.insert(first ? triggerHandlers_.begin() : triggerHandlers_.end(), &component);
    }
    transform_->TouchHierarchy();
}

void GameObject::OnComponentGone(Component& component) {
    // Members are destroyed in reverse order of declaration, so triggerHandlers_ is already gone
    // when the components are freed and must not be touched.
    if (destroying_) return;
    std::erase(triggerHandlers_, &component);
    // The Transform itself goes only when replaced, and the replacement touches the hierarchy.
    if (transform_ && transform_ != &component) transform_->TouchHierarchy();
}

bool GameObject::HearsTriggers() const {
    for (const Component* c : triggerHandlers_) {
        // The hooks are asked for again because a component stays listed even if its mask has
        // dropped to zero since it joined.
        if (c->triggerHooks() != 0) return true;
    }
    return false;
}

GameObject& GameObject::Create(std::string name, Transform* parent) {
    return Engine::Current().world().CreateObject(std::move(name), parent);
}

void GameObject::RefreshActiveInHierarchy() {
    // Iterative: hierarchies built at run time have no depth limit. A subtree whose root keeps
    // its state keeps it all the way down.
    std::vector<GameObject*> stack{this};
    while (!stack.empty()) {
        GameObject* go = stack.back();
        stack.pop_back();
        const Transform* parent = go->transform_->parent();
        // Parents are popped before their children are pushed, so the parent's cached flag is
        // already current here.
        const bool now = go->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
        // The starting object always passes on to its children, even if its own state is
        // unchanged. Below it, a child with activeSelf_ false stays inactive when its parent
        // wakes, and its subtree is skipped.
        if (now == go->activeInHierarchy_ && go != this) continue;
        go->activeInHierarchy_ = now;
        for (Transform* child : go->transform_->children())
            stack.push_back(&child->gameObject());
    }
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The earlier state is kept for the world to compare: under an inactive parent, setting the
    // flag to true changes activeSelf_ but leaves the object inactive.
    bool was = activeInHierarchy();
    activeSelf_ = active;
    transform_->TouchActivity();
    RefreshActiveInHierarchy();
    if (inWorld_ && world_) world_->OnActiveChanged(*this, was);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& ref = *component;
    component->gameObject_ = this;
    components_.push_back(std::move(component));
    OnComponentJoined(ref, false);
    // The component is already owned, listed and indexed when the world hears of it. Objects
    // outside the world skip this call.
    if (inWorld_ && world_) world_->OnComponentAdded(ref);
    return ref;
}

int GameObject::ChildCount() const {
    return transform_->childCount();
}
const GameObject& GameObject::ChildAt(int index) const {
    return transform_->GetChild(index).gameObject();
}
const GameObject* GameObject::ParentObject() const {
    return transform_->parent() ? &transform_->parent()->gameObject() : nullptr;
}

GameObject* GameObject::Find(std::string_view name) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    // A linear scan in the world's list order, so the earliest match wins when several objects
    // share a name.
    for (const auto& go : engine->world().objects()) {
        if (!go->destroyRequested_ && go->name() == name && go->activeInHierarchy()) return go.get();
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return nullptr;
    for (const auto& go : engine->world().objects()) {
        if (!go->destroyRequested_ && go->tag_ == tag && go->activeInHierarchy()) return go.get();
    }
    return nullptr;
}

std::vector<GameObject*> GameObject::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    Engine* engine = Engine::TryCurrent();
    if (!engine) return out;
    for (const auto& go : engine->world().objects()) {
        if (!go->destroyRequested_ && go->tag_ == tag && go->activeInHierarchy()) out.push_back(go.get());
    }
    return out;
}

} // namespace engine
