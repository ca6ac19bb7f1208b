#pragma once
// What the hired carriers share: the walk on the navigation mesh, the carrying component that
// picks and puts goods while the character stands in a station's zone, the wrong-goods check and
// the saved walk speed. The brains only choose where to walk; each runs its own step, then the
// wrong-goods check, then the movement measure, every frame.
//
// Keys carry no level suffix: every cinema and rebuild whose staff object bears the same name
// shares them.

#include "game/player/ItemType.h"
#include "game/state/ISavable.h"
#include "game/venue/MeasuredMover.h"
#include "platform/nav/NavMeshAgent.h"

#include <string>

class Interactions;

class StaffCarrier : public MeasuredMover, public ISavable {
public:
    static constexpr const char* PREFIX = "Staff_";
    static constexpr const char* SUFFIX_PURCHASED = "_Purchased";
    static constexpr const char* SUFFIX_WALK = "_WalkSpeed";
    // Farther than this from idlePos, an idle carrier walks back.
    static constexpr float kIdleReturnDistance = 1.0f;

    // ---- level data ----
    bool purchased = false;                  // saved; nothing depends on it
    float walkSpeed = 3.5f;                  // the agent's speed
    ItemType carryItemType = ItemType::none; // goods of any other kind are dropped
    engine::Ref<engine::Transform> idlePos;  // optional: where it waits
    float distanceCheck = 1.0f;              // straight-line distance that counts as arrived
    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<Interactions> interactions;

    // Stores `value` and gives it to the agent (found on the object when not set).
    void SetWalkSpeed(float value);
    // The agent's speed becomes walkSpeed again.
    void RemoteParametersChanged();

    // Prefix + object name + suffix.
    virtual std::string Key(const char* suffix) const;

    // Registers with the level's save cycle (once).
    void AddToSavables() override;
    // The purchased flag (1 or 0) and the walk speed.
    void Save() override;
    // purchased = stored 1; walk speed stored, else the current one; then applied.
    void Load() override;
    void ResetSave() override;

    // Takes the agent and the carrying component from the object when unset, and registers with
    // the save cycle: a carrier hired while the level's save loads is loaded with the rest.
    void Awake() override;
    // The agent walks at walkSpeed.
    void Start() override;

protected:
    virtual const char* Prefix() const { return PREFIX; }
    // Whether Start hands walkSpeed to the agent.
    virtual bool AppliesSpeedOnStart() const { return true; }

    // Plans the walk (once per target: asking again for the same point keeps the path).
    void WalkTo(const engine::Vector3& target);
    // Destination = own position: it brakes and stands.
    void StopHere();
    bool Within(const engine::Vector3& target, float limit) const;
    // With idlePos set and farther than `limit`: walk there.
    void ReturnToIdle(float limit);
    // Drops goods of another kind than carryItemType; returns whether it did.
    bool DropWrongGoods();
    bool Carrying() const;
    bool CanTakeMore() const;
    void DropAll();

private:
    void TakeParts();
    engine::Vector3 lastTarget_;
    bool hasTarget_ = false;
};
