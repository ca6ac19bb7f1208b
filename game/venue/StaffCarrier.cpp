/*
 * Connects a staff brain to its navigation agent, its carried goods and its saved settings.
 * walkSpeed is the wanted speed, and the agent has its own copy, refreshed by Start, Load,
 * SetWalkSpeed and RemoteParametersChanged. The walking calls share a remembered destination,
 * which lets a brain ask for the same walk every frame. Where the agent or the carrying component
 * is absent, the calls that need it do nothing or answer false.
 */
#include "game/venue/StaffCarrier.h"

#include "game/player/Interactions.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

// Fills only empty references, so parts assigned beforehand are kept.
void StaffCarrier::TakeParts() {
    if (!agent) agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
    if (!interactions) interactions = engine::Ref<Interactions>(GetComponent<Interactions>());
}

void StaffCarrier::Awake() {
    TakeParts();
    AddToSavables();
}

void StaffCarrier::Start() {
    MeasuredMover::Start();
    if (!AppliesSpeedOnStart()) return;
    if (engine::NavMeshAgent* nav = agent.get()) nav->speed = walkSpeed;
}

void StaffCarrier::SetWalkSpeed(float value) {
    walkSpeed = value;
    // Lets a speed set before Awake reach the agent as well.
    TakeParts();
    if (engine::NavMeshAgent* nav = agent.get()) nav->speed = walkSpeed;
}

void StaffCarrier::RemoteParametersChanged() {
    if (engine::NavMeshAgent* nav = agent.get()) nav->speed = walkSpeed;
}

// ---- saving ----

std::string StaffCarrier::Key(const char* suffix) const {
    // An object named Keeper with the default prefix saves its speed under Staff_Keeper_WalkSpeed.
    return Prefix() + gameObject().name() + suffix;
}

void StaffCarrier::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void StaffCarrier::Save() {
    engine::PlayerPrefs::SetInt(Key(SUFFIX_PURCHASED), purchased ? 1 : 0);
    engine::PlayerPrefs::SetFloat(Key(SUFFIX_WALK), walkSpeed);
}

void StaffCarrier::Load() {
    purchased = engine::PlayerPrefs::GetInt(Key(SUFFIX_PURCHASED), 0) == 1;
    // The current speed is the fallback, so a missing key leaves it unchanged instead of stopping
    // the carrier.
    SetWalkSpeed(engine::PlayerPrefs::GetFloat(Key(SUFFIX_WALK), walkSpeed));
}

void StaffCarrier::ResetSave() {
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_PURCHASED));
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_WALK));
}

// ---- walking ----

void StaffCarrier::WalkTo(const engine::Vector3& target) {
    engine::NavMeshAgent* nav = agent.get();
    if (!nav) return;
    // The limit applies to the squared distance, so points under 0.01 apart count as the same:
    // 0.005 apart gives 0.000025 and keeps the path, 0.02 gives 0.0004 and plans anew. A refused
    // destination leaves hasTarget_ false, so the next call tries again.
    if (hasTarget_ && nav->hasPath() && (lastTarget_ - target).sqrMagnitude() < 1e-4f) return;
    hasTarget_ = nav->SetDestination(target);
    lastTarget_ = target;
}

void StaffCarrier::StopHere() {
    // Forgetting the target makes the next WalkTo plan a path even to the point walked to before.
    hasTarget_ = false;
    if (engine::NavMeshAgent* nav = agent.get()) nav->SetDestination(transform().position());
}

bool StaffCarrier::Within(const engine::Vector3& target, float limit) const {
    return (transform().position() - target).magnitude() <= limit;
}

void StaffCarrier::ReturnToIdle(float limit) {
    const engine::Transform* idle = idlePos.get();
    if (!idle) return;
    if (!Within(idle->position(), limit)) WalkTo(idle->position());
}

// ---- goods ----

bool StaffCarrier::Carrying() const {
    const Interactions* carrier = interactions.get();
    return carrier && carrier->isCarrying();
}

bool StaffCarrier::CanTakeMore() const {
    const Interactions* carrier = interactions.get();
    return carrier && carrier->CanTake();
}

void StaffCarrier::DropAll() {
    if (Interactions* carrier = interactions.get()) carrier->ClearAllItems();
}

bool StaffCarrier::DropWrongGoods() {
    const Interactions* carrier = interactions.get();
    // Empty hands return early, so currentCarryType counts only while something is carried.
    if (!carrier || !carrier->isCarrying() || carrier->currentCarryType == carryItemType) return false;
    DropAll();
    return true;
}
