/*
 * Keeps a list of enabled timed models and ticks them in the order they were registered. Each
 * entry pairs the model with a handle to its owner, which is resolved before the model is used.
 * Because ticks can change the list, removal during a walk only clears the pointer, and the sweep
 * at the end of BeginFrame erases the entry.
 */
#include "platform/present/PresentationSystem.h"

#include "platform/core/Component.h"
#include "platform/time/Time.h"

#include <algorithm>

namespace engine {

void PresentationSystem::Register(Component& owner, TimedPresentation& model) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    PresentationSystem& self = engine->System<PresentationSystem>();
    // A model unregistered earlier in the same tick has a null entry, so it does not match here
    // and gets a new one at the end.
    for (const Entry& e : self.entries_) {
        if (e.model == &model) return;
    }
    self.entries_.push_back(Entry{owner.handle(), &model});
}

void PresentationSystem::Unregister(TimedPresentation& model) {
    Engine* engine = Engine::TryCurrent();
    if (!engine) return;
    PresentationSystem* self = engine->FindSystem<PresentationSystem>();
    if (!self) return;
    for (Entry& e : self->entries_) {
        if (e.model == &model) e.model = nullptr;
    }
    // Erasing during a tick would shift later entries under the running index and skip one.
    if (!self->ticking_) std::erase_if(self->entries_, [](const Entry& e) { return e.model == nullptr; });
}

int PresentationSystem::registeredCount() const {
    return static_cast<int>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.model != nullptr; }));
}

void PresentationSystem::BeginFrame() {
    // Negative frame times become 0, so a model's clock is not moved backwards.
    const float dt = std::max(0.0f, Time::deltaTime);
    const float unscaled = std::max(0.0f, Time::unscaledDeltaTime);
    // A tick may raise events whose listeners enable or disable other models. Models registered
    // during the walk start ticking next frame; unregistered ones are cleared and swept afterwards.
    ticking_ = true;
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
        // Copied, because a Register during the tick may reallocate the vector and leave a
        // reference dangling.
        const Entry e = entries_[i];
        if (e.model && Object::Resolve(e.owner)) e.model->TickPresentation(dt, unscaled);
    }
    ticking_ = false;
    std::erase_if(entries_, [](const Entry& e) { return e.model == nullptr; });
}

} // namespace engine
