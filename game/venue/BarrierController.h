#pragma once
// The parking barrier: up while at least one visitor stands in its volume, down once the last one
// has left. The animator's bool "open" follows, changed only when the state changes.

#include "platform/core/Component.h"
#include "platform/present/Animator.h"

#include <vector>

namespace engine {
class Collider;
class GameObject;
} // namespace engine

class BarrierController : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> animator; // bool "open"

    // ---- state ----
    bool checkOpen = false; // open request: a visitor stands in the volume
    bool isOpen = false;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // After the frame's work: applies a changed request.
    void LateUpdate() override;

    int VisitorsInside() const { return static_cast<int>(inside_.size()); }

private:
    void Note(engine::Collider& other);
    // Visitors handed back to their pool (switched off) or destroyed leave without an exit call.
    void DropGone();
    std::vector<engine::Ref<engine::GameObject>> inside_;
};
