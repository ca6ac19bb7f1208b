/*
 * Gathers cash with two coroutines that share the stack list. Begin builds that list once and then
 * starts both: Walking picks a target and waits out the walk to it, and Collecting empties
 * whatever lies in reach at a steady beat, whether or not that stack is the target. Emptying a
 * stack is what makes Walking choose another, as ChooseStack passes over stacks without cash.
 */
#include "game/venue/CollectorAI.h"

#include "game/state/CashStack.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

#include <limits>

void CollectorAI::Awake() {
    if (!agent) agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (!animator)
        animator = engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
}

void CollectorAI::Start() {
    MeasuredMover::Start();
    StartCoroutine(Begin());
}

void CollectorAI::Upgrade(float amount) {
    if (!agent) agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (engine::NavMeshAgent* nav = agent.get()) nav->speed += amount;
}

engine::Sequence CollectorAI::Begin() {
    co_await engine::NextFrame();
    cashStacks.clear();
    for (CashStack* stack : engine::FindObjectsOfType<CashStack>(true))
        cashStacks.emplace_back(stack);
    co_await engine::Seconds(kStartDelay);
    StartCoroutine(Walking());
    StartCoroutine(Collecting());
}

// With 100 cash at a distance of 10 (10 per unit) and 30 cash at a distance of 2 (15 per unit),
// the smaller but nearer stack wins.
CashStack* CollectorAI::ChooseStack(const CashStack* skip) const {
    CashStack* best = nullptr;
    float bestValue = 0.0f;
    const engine::Vector3 here = transform().position();
    for (const engine::Ref<CashStack>& ref : cashStacks) {
        CashStack* stack = ref.get();
        if (!stack || stack == skip || !stack->gameObject().activeInHierarchy() || stack->cashAmount <= 0)
            continue;
        const float distance = (stack->transform().position() - here).magnitude();
        // A stack right under the collector is worth more than any other.
        const float value = distance > 0.0f ? static_cast<float>(stack->cashAmount) / distance
                                            : std::numeric_limits<float>::infinity();
        if (!best || value > bestValue) {
            best = stack;
            bestValue = value;
        }
    }
    return best;
}

void CollectorAI::CollectNearby() {
    const engine::Vector3 here = transform().position();
    for (const engine::Ref<CashStack>& ref : cashStacks) {
        CashStack* stack = ref.get();
        if (!stack) continue;
        if ((stack->transform().position() - here).magnitude() < pickDistance) stack->_TakeCashAI();
    }
}

// A path still being computed counts as good, so a walk is not given up in the frames right after
// SetDestination.
bool CollectorAI::PathComplete() const {
    const engine::NavMeshAgent* nav = agent.get();
    return nav && nav->isActiveAndEnabled() && nav->isOnNavMesh() &&
           (nav->pathPending() ||
            (nav->hasPath() && nav->pathStatus() == engine::NavMeshPathStatus::Complete));
}

bool CollectorAI::Arrived() const {
    const engine::NavMeshAgent* nav = agent.get();
    return nav && nav->isActiveAndEnabled() && nav->isOnNavMesh() && !nav->pathPending() && nav->hasPath() &&
           nav->remainingDistance() <= nav->stoppingDistance && nav->velocity().magnitude() < kRestSpeed;
}

engine::Sequence CollectorAI::Walking() {
    const CashStack* unreachable = nullptr;
    while (gameObject().activeInHierarchy()) {
        CashStack* stack = ChooseStack(unreachable);
        // The skip lasts for one choice only. If the skipped stack is the sole candidate, that
        // choice finds nothing, waits delay plus a frame, and the next one tries the stack again.
        unreachable = nullptr;
        engine::NavMeshAgent* nav = agent.get();
        if (!stack || !nav || !nav->SetDestination(stack->transform().position())) {
            unreachable = stack;
            co_await engine::Seconds(delay);
            co_await engine::NextFrame();
            continue;
        }
        // A stack the mesh does not reach ends the walk at once; the next choice passes it over,
        // so one stack off the mesh cannot hold the collector for good.
        while (PathComplete() && !Arrived())
            co_await engine::NextFrame();
        // The inner loop also ends when the path is lost or only partial, so arrival is tested
        // again to tell the two endings apart.
        if (!Arrived()) unreachable = stack;
        // This gives up the frame on each finished walk; without it, a target already reached
        // would spin the loop within one frame.
        co_await engine::NextFrame();
    }
}

engine::Sequence CollectorAI::Collecting() {
    while (gameObject().activeInHierarchy()) {
        co_await engine::Seconds(delay);
        CollectNearby();
    }
}
