#include "platform/core/Component.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return gameObject_->transform(); }
const std::string& Component::tag() const { return gameObject_->tag(); }
bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

bool Component::isActiveAndEnabled() const {
    return gameObject_ && gameObject_->activeInHierarchy() && enabledSelf() && !destroyRequested_;
}

void Component::NotifyEnabledChanged(bool enabled) {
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
    entry.call = std::move(call);
    entry.due = delay;
    entry.repeatRate = repeatRate;
    engine->world().AddInvoke(std::move(entry));
}

void Component::RemoveInvokes(const InvokeKey* key) {
    if (Engine* engine = Engine::TryCurrent()) engine->world().RemoveInvokes(*this, key);
}

bool Component::HasInvoke(const InvokeKey* key) const {
    Engine* engine = Engine::TryCurrent();
    return engine && engine->world().HasInvoke(*this, key);
}

void Component::CancelInvoke() { RemoveInvokes(nullptr); }
bool Component::IsInvoking() const { return HasInvoke(nullptr); }

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    NotifyEnabledChanged(enabled);
}

} // namespace engine
