/*
 * Brings a timed group of paparazzi: CreatePaparazzi empties the slots, then a coroutine fills
 * them one by one from the character pool and sends each character to the stand point for its
 * slot. From there each PaparazziAI runs itself and asks here only for the exit position.
 */
#include "game/venue/PaparazziAIController.h"

#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/PaparazziAI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"

void PaparazziAIController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

engine::Vector3 PaparazziAIController::PaparazziExitPosition() const {
    if (paparazziExitPosition) return paparazziExitPosition->position();
    if (paparazziStartPosition) return paparazziStartPosition->position();
    return transform().position();
}

engine::Vector3 PaparazziAIController::GetPositionToStand(int posInArray) const {
    // Slots wrap around the points: with 3 points, slots 0 to 4 use points 0, 1, 2, 0, 1. The
    // empty check comes first because modulo 0 is undefined.
    const int count = static_cast<int>(paparazziStendPosition.size());
    if (count == 0) return transform().position();
    const engine::Transform* point = paparazziStendPosition[static_cast<size_t>(posInArray % count)].get();
    return point ? point->position() : transform().position();
}

void PaparazziAIController::CreatePaparazzi() {
    // A negative count becomes 0, as its cast to size_t would ask for a huge vector.
    const int count = paparazziCount > 0 ? paparazziCount : 0;
    paparazzi.assign(static_cast<size_t>(count), {});
    if (paparazziStendPosition.empty()) {
        engine::Debug::LogWarning("[PaparazziAIController] " + gameObject().name() +
                                  " has no stand point; no paparazzi come.");
        return;
    }
    if (count == 0 || !gameObject().activeInHierarchy()) return;
    StartCoroutine(CreateGroup(count));
}

engine::Sequence PaparazziAIController::CreateGroup(int count) {
    co_await engine::Seconds(kCreateInterval);
    for (int i = 0; i < count; ++i) {
        CreateNewPaparazzi(i);
        co_await engine::Seconds(kCreateInterval);
    }
}

void PaparazziAIController::CreateNewPaparazzi(int posInArray) {
    // A new arrival may have resized the slots while CreateGroup was waiting, so the index is
    // checked on every call.
    if (posInArray < 0 || posInArray >= static_cast<int>(paparazzi.size())) return;
    NPCPoolManagerSequencial* pool = NPCPoolManagerSequencial::instance.get();
    if (!pool) return;
    const engine::Vector3 start =
        paparazziStartPosition ? paparazziStartPosition->position() : transform().position();
    engine::GameObject* one =
        pool->GetObjectFromPool(NPCType::Paparazzi, start, engine::Quaternion::identity);
    if (!one) return;
    one->SetName("Paparazzi");
    paparazzi[static_cast<size_t>(posInArray)] = engine::Ref<engine::GameObject>(one);
    if (auto* ai = one->GetComponent<PaparazziAI>()) {
        // Target first, so the agent already has its destination when the walk-in delay starts.
        ai->SetPaparazziDestination(GetPositionToStand(posInArray), 0.0f, 0.0f);
        ai->SetPaparazziState(PaparazziState::WalkToRoom);
    }
}
