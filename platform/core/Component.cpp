/*
 * Links components to their object and to the current engine's world. Calls for coroutines,
 * delayed invokes and enabled changes are checked here and then passed on to the world, which does
 * the work. Beside that, a table shared by all components of a concrete class holds the trigger
 * hooks that class may handle; it starts with all hooks set and is narrowed by registration or by
 * the base hooks when they run.
 */
#include "platform/core/Component.h"

#include "platform/core/ComponentCast.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

#include <typeindex>
#include <unordered_map>

namespace engine {
namespace {

// Per concrete class (by index): the trigger hooks it may handle.
std::vector<uint8_t>& TriggerHookTable() {
    static std::vector<uint8_t> table;
    return table;
}

constexpr uint8_t kAllTriggerHooks =
    Component::kTriggerEnter | Component::kTriggerStay | Component::kTriggerExit;

} // namespace

uint32_t ConcreteTypeIndex(const std::type_info& type) {
    static std::unordered_map<std::type_index, uint32_t> indices;
    // The size is read before the insertion, so the first class gets 1 and 0 stays free to mean
    // "not on an object yet".
    auto [it, added] = indices.try_emplace(std::type_index(type), static_cast<uint32_t>(indices.size() + 1));
    // Keeps the table one longer than the largest index, so the index can be used directly; slot 0
    // is unused.
    if (added) TriggerHookTable().resize(it->second + 1, kAllTriggerHooks);
    return it->second;
}

void SetTriggerHooks(uint32_t index, uint8_t hooks) {
    std::vector<uint8_t>& table = TriggerHookTable();
    if (table.size() <= index) table.resize(index + 1, kAllTriggerHooks);
    table[index] = hooks;
}

Component::~Component() {
    // The derived parts are already destroyed here, so virtual calls on this component reach only
    // Component's own versions.
    if (gameObject_) gameObject_->OnComponentGone(*this);
}

uint8_t Component::triggerHooks() const {
    const std::vector<uint8_t>& table = TriggerHookTable();
    return typeIndex_ > 0 && typeIndex_ < table.size() ? table[typeIndex_] : kAllTriggerHooks;
}

void Component::ForgetTriggerHook(uint8_t hook) {
    std::vector<uint8_t>& table = TriggerHookTable();
    // Clears the bit for the whole class, not just this instance: 7 without kTriggerStay (2)
    // becomes 5.
    if (typeIndex_ > 0 && typeIndex_ < table.size()) table[typeIndex_] &= static_cast<uint8_t>(~hook);
}

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(std::string_view tag) const {
    return gameObject_->CompareTag(tag);
}

bool Component::isActiveAndEnabled() const {
    // Also works before the component has an object, unlike transform() and the tag calls, which
    // need one.
    return gameObject_ && gameObject_->activeInHierarchy() && enabledSelf() && !destroyRequested_;
}

void Component::NotifyEnabledChanged(bool enabled) {
    // Outside a world the flag changes without any notification.
    if (Engine* engine = Engine::TryCurrent(); engine && gameObject_ && gameObject_->inWorld_) {
        engine->world().OnEnabledChanged(*this, enabled);
    }
}

SequenceId Component::StartCoroutine(Sequence sequence) {
    if (!sequence.valid()) return {};
    Engine* engine = Engine::TryCurrent();
    if (!engine || !gameObject_ || !gameObject_->inWorld_ || !gameObject_->activeInHierarchy()) {
        Debug::LogWarning("Coroutine couldn't be started because the game object '" +
                          (gameObject_ ? gameObject_->name() : std::string("?")) + "' is inactive!");
        return {};
    }
    return engine->world().StartSequence(*this, std::move(sequence));
}

void Component::StopCoroutine(SequenceId id) {
    if (Engine* engine = Engine::TryCurrent()) engine->world().StopSequence(*this, id);
}

void Component::StopAllCoroutines() {
    if (Engine* engine = Engine::TryCurrent()) engine->world().StopSequences(*this);
}

void Component::AddInvoke(InvokeKey key, std::function<void()> call, float delay, float repeatRate) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    World::InvokeCall entry;
    entry.owner = handle();
    entry.key = key;
    // The call holds a raw pointer to the component, so it must not run after the component is
    // gone.
    entry.call = std::move(call);
    entry.due = delay;
    entry.repeatRate = repeatRate;
    engine->world().AddInvoke(std::move(entry));
}

// A null key stands for all of this component's invokes; CancelInvoke() and IsInvoking() without a
// method rely on that.
void Component::RemoveInvokes(const InvokeKey* key) {
    if (Engine* engine = Engine::TryCurrent()) engine->world().RemoveInvokes(*this, key);
}

bool Component::HasInvoke(const InvokeKey* key) const {
    Engine* engine = Engine::TryCurrent();
    return engine && engine->world().HasInvoke(*this, key);
}

void Component::CancelInvoke() {
    RemoveInvokes(nullptr);
}
bool Component::IsInvoking() const {
    return HasInvoke(nullptr);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    // Set before notifying, so that isActiveAndEnabled() already gives the new answer while the
    // world reacts.
    enabled_ = enabled;
    NotifyEnabledChanged(enabled);
}

} // namespace engine
