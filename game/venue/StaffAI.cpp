/*
 * Runs the operator's trip as a state machine stepped once per Update: choose a projector, walk to
 * the giver, wait until the hands are full, walk to the drop point, wait until the reels are gone.
 * The states only steer and watch; goods change hands outside them, seen through Carrying and
 * CanTakeMore. A trip that can't go on ends in ResetTrip, which leaves idle with no target, the
 * condition for choosing again.
 */
#include "game/venue/StaffAI.h"

#include "game/player/ItemGiver.h"
#include "game/venue/Projector.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

// The goods check follows the step, so it also cancels a trip begun in this same frame.
void StaffAI::Update() {
    Step();
    if (DropWrongGoods()) {
        curState = State::idle;
        curTarget.Reset();
    }
    Measure();
}

engine::Vector3 StaffAI::DropPoint(const Projector& target) {
    const engine::GameObject* reels = target.FilmReelsReceiver.get();
    if (!reels) return target.transform().position();
    const engine::Transform& node = reels->transform();
    // Children count from zero: index 1 exists only from two children up.
    if (node.childCount() > 1) return node.GetChild(1).position();
    if (!warnedDropPoint_) {
        warnedDropPoint_ = true;
        engine::Debug::LogWarning("StaffAI " + gameObject().name() + ": the reels receiver " + reels->name() +
                                  " has no drop point child; walking to the receiver itself");
    }
    return node.position();
}

void StaffAI::Step() {
    const ItemGiver* giver = FilmReelGiver.get();
    switch (curState) {
    case State::idle: {
        if (curTarget) break;
        for (const engine::Ref<Projector>& ref : Projectors) {
            Projector* p = ref.get();
            if (!p || !p->IsPurchased() || !p->IsNeedToFill() || !p->isReelsActive()) continue;
            curTarget = engine::Ref<Projector>(p);
            curState = State::goesToPickReel;
            if (giver) WalkTo(giver->transform().position());
            return;
        }
        ReturnToIdle(kIdleReturnDistance);
        break;
    }
    case State::goesToPickReel:
        if (giver && Within(giver->transform().position(), distanceCheck)) curState = State::waitForPickReel;
        break;
    case State::waitForPickReel:
        // Waits for full hands, not for the first reel. Without a carrying component CanTakeMore
        // is false too, and the next state then ends the trip because nothing is carried.
        if (CanTakeMore()) break;
        if (Projector* target = curTarget.get()) {
            curState = State::goesToProjector;
            WalkTo(DropPoint(*target));
        } else {
            ResetTrip();
        }
        break;
    case State::goesToProjector: {
        Projector* target = curTarget.get();
        // Arrival is tested before the target's need, so a target filled during the last steps is
        // handled by the waiting state.
        if (target && Within(DropPoint(*target), distanceCheck)) {
            curState = State::waitForPutToProjector;
        } else if (!IsTargetActual() && !FindNewTarget()) {
            ResetTrip();
        }
        break;
    }
    case State::waitForPutToProjector:
        // Stays while the target still takes reels and some are held. Reels left over go to
        // another projector; empty hands end the trip.
        if (IsTargetActual()) break;
        if (Carrying() && FindNewTarget()) break;
        ResetTrip();
        break;
    default:
        break;
    }
}

bool StaffAI::IsTargetActual() const {
    const Projector* target = curTarget.get();
    return target && target->IsNeedToFill() && Carrying() && target->isReelsActive();
}

// Searches from the front of the list, not from the current target: with the third projector
// filled and the first in need, the first is next. State and target change only on success.
bool StaffAI::FindNewTarget() {
    if (!Carrying()) return false;
    for (const engine::Ref<Projector>& ref : Projectors) {
        Projector* p = ref.get();
        if (!p || !p->IsPurchased() || !p->IsNeedToFill()) continue;
        curTarget = engine::Ref<Projector>(p);
        curState = State::goesToProjector;
        WalkTo(DropPoint(*p));
        return true;
    }
    return false;
}

void StaffAI::ResetTrip() {
    DropAll();
    curState = State::idle;
    StopHere();
    curTarget.Reset();
}
