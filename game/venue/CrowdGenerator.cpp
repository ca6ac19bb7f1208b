/*
 * Keeps a capped crowd walking from this object to a destination. CrowdGenerator counts down a
 * jittered timer, clones a random prefab, hands it a target and tracks the walkers it made;
 * NPCMovement steers each walker, feeds its animation speed and destroys it near the target. That
 * destruction is what frees a place under the cap, as the generator drops such entries before it
 * counts.
 */
#include "game/venue/CrowdGenerator.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/math/Quaternion.h"
#include "platform/services/Random.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

// ---- CrowdGenerator ----

void CrowdGenerator::DrawTimer() {
    timer = spawnInterval + engine::Random::Range(-kIntervalJitter, kIntervalJitter);
}

void CrowdGenerator::Start() {
    DrawTimer();
}

int CrowdGenerator::AliveCount() const {
    int n = 0;
    for (const auto& walker : alive_)
        if (const NPCMovement* m = walker.get(); m && !m->gameObject().destroyRequested()) ++n;
    return n;
}

engine::GameObject* CrowdGenerator::Spawn() {
    if (npcPrefabs.empty()) return nullptr;
    // The draw is used directly as an index, so it relies on Range leaving out its upper bound.
    const int pick = engine::Random::Range(0, static_cast<int>(npcPrefabs.size()));
    const engine::GameObject* prefab = npcPrefabs[static_cast<size_t>(pick)].get();
    if (!prefab) return nullptr;
    engine::GameObject* walker = engine::Instantiate(*prefab, transform().position(), transform().rotation());
    if (!walker) return nullptr;
    walker->SetActive(true);
    NPCMovement* movement = walker->GetComponent<NPCMovement>();
    if (!movement) movement = &walker->AddComponent<NPCMovement>();
    movement->removeWithin = arriveDistance;
    if (const engine::Transform* target = destinationPoint.get())
        movement->SetDestination(target->position());
    alive_.emplace_back(movement);
    return walker;
}

void CrowdGenerator::Update() {
    timer -= engine::Time::deltaTime;
    if (timer > 0.0f) return;
    std::erase_if(alive_, [](const engine::Ref<NPCMovement>& r) {
        const NPCMovement* m = r.get();
        return !m || m->gameObject().destroyRequested();
    });
    // A maxAlive of zero or less still allows one walker.
    if (static_cast<int>(alive_.size()) < std::max(maxAlive, 1)) Spawn();
    // The timer is redrawn even when no walker came, so a full crowd is tested again after the
    // next interval and not on the next frame.
    DrawTimer();
}

// ---- NPCMovement ----

engine::NavMeshAgent* NPCMovement::Agent() {
    if (!agent) agent = gameObject().GetComponent<engine::NavMeshAgent>();
    return agent.get();
}

void NPCMovement::Start() {
    // The agent's own speed is replaced by 2.6 plus the jitter, so by a value between 2.3 and 3.1.
    if (engine::NavMeshAgent* a = Agent()) a->speed = 2.6f + engine::Random::Range(-0.3f, 0.5f);
    if (!curAnimator) curAnimator = gameObject().GetComponentInChildren<engine::Animator>();
    pos = transform().position();
}

void NPCMovement::Update() {
    const engine::Vector3 now = transform().position();
    if (engine::Animator* anim = curAnimator.get()) {
        const float dt = engine::Time::deltaTime;
        // A paused frame moves nothing, and its zero time must not become a division.
        anim->SetFloat("Speed", dt > 0.0f ? (now - pos).magnitude() / dt : 0.0f);
    }
    pos = now;
    if (removeWithin > 0.0f && hasDestination_) {
        // Height is left out of the distance: with dx 3 and dz 4 the walker is 5 away, whatever
        // its y.
        const float dx = now.x - destination_.x;
        const float dz = now.z - destination_.z;
        if (std::sqrt(dx * dx + dz * dz) <= removeWithin) engine::Object::Destroy(&gameObject());
    }
}

void NPCMovement::SetDestination(const engine::Vector3& position) {
    destination_ = position;
    hasDestination_ = true;
    // Agent() looks the component up on demand, so this does not depend on Start having run.
    if (engine::NavMeshAgent* a = Agent()) a->SetDestination(position);
}
