#pragma once
// The cash collector: two seconds after it is first switched on it walks, for as long as it stays
// active, to the cash stack with the most cash per unit of distance, and every 0.3 s empties every
// stack within pickDistance as collector income (no flying bills). Its walk speed is not saved.

#include "game/venue/IStaffUpgradeSpeed.h"
#include "game/venue/MeasuredMover.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/time/Sequence.h"

#include <vector>

class CashStack;

class CollectorAI : public MeasuredMover, public IStaffUpgradeSpeed {
public:
    static constexpr float kStartDelay = 2.0f;
    // Below this measured agent speed it counts as standing.
    static constexpr float kRestSpeed = 0.01f;

    // ---- level data ----
    float pickDistance = 1.0f; // stacks strictly nearer than this are emptied
    engine::Ref<engine::NavMeshAgent> agent;

    // ---- state ----
    std::vector<engine::Ref<CashStack>> cashStacks; // every stack of the level, inactive ones too
    float delay = 0.3f;                             // between choices and between collecting steps

    // Adds `amount` to the agent's current speed (found first when unset).
    void Upgrade(float amount) override;

    // Among the active stacks holding cash: the highest cash per straight-line distance (the
    // earlier stack on a tie), skipping `skip`; null when none qualifies.
    CashStack* ChooseStack(const CashStack* skip = nullptr) const;
    // Empties every stack strictly within pickDistance (whatever it holds).
    void CollectNearby();

    void Awake() override;
    void Start() override;
    void Update() override { Measure(); }

private:
    engine::Sequence Begin();
    engine::Sequence Walking();
    engine::Sequence Collecting();
    // Standing at the end of a complete path to the stack.
    bool Arrived() const;
    // Whether the walk can go on: the agent keeps a complete path.
    bool PathComplete() const;
};
