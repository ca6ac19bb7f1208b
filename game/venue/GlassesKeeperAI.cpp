/*
 * Moves glasses from one giver to the projectors through a state machine stepped once per frame.
 * Target sets the receiver and its node as a pair, and the states use that pair to walk, to test
 * arrival and to see whether the delivery still makes sense. When a receiver stops being usable
 * while glasses are in hand, FindNewTarget redirects the trip instead of going back to the giver.
 */
#include "game/venue/GlassesKeeperAI.h"

#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/venue/Projector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void GlassesKeeperAI::Start() {
    StaffCarrier::Start();
    if (const ItemGiver* giver = GlassesGiver.get()) WalkTo(giver->transform().position());
}

void GlassesKeeperAI::Update() {
    Step();
    DropWrongGoods(); // the trip goes on
    Measure();
}

// Sets both target fields, or clears both when the projector has no receiver. Callers test
// curTarget afterwards to learn whether it worked.
void GlassesKeeperAI::Target(Projector& projector) {
    ItemReceiver* receiver = projector.GetGlassesReceiver();
    // A projector that has not run yet has not looked its receivers up.
    if (!receiver && projector.GlassesReceiver)
        receiver = projector.GlassesReceiver->GetComponent<ItemReceiver>();
    curItemReceiver = engine::Ref<ItemReceiver>(receiver);
    curTarget =
        receiver ? engine::Ref<engine::Transform>(&receiver->transform()) : engine::Ref<engine::Transform>();
}

void GlassesKeeperAI::Step() {
    const ItemGiver* giver = GlassesGiver.get();
    switch (curState) {
    case State::start:
        // The start state is left once, when the first bought projector needs glasses. ResetTrip
        // returns to idle, not here.
        for (const engine::Ref<Projector>& ref : Projectors) {
            const Projector* p = ref.get();
            if (p && p->IsPurchased() && p->IsNeedGlasses()) {
                curState = State::idle;
                break;
            }
        }
        break;
    case State::idle: {
        if (curTarget) break;
        for (const engine::Ref<Projector>& ref : Projectors) {
            Projector* p = ref.get();
            if (!p || !p->IsPurchased() || !p->IsNeedGlasses() || !p->isGlassesActive()) continue;
            Target(*p);
            if (!curTarget) continue;
            // Glasses already in hand make the trip skip the giver.
            if (Carrying()) {
                curState = State::goesToGlassesReceiver;
                WalkTo(curTarget->position());
            } else {
                curState = State::goesToPickGlasses;
                if (giver) WalkTo(giver->transform().position());
            }
            // Leaves the whole method: a break would end only the loop, and ReturnToIdle below
            // would then run on top of the walk just ordered.
            return;
        }
        ReturnToIdle(kIdleReturnDistance);
        break;
    }
    case State::goesToPickGlasses:
        if (giver && Within(giver->transform().position(), distanceCheck))
            curState = State::waitForPickGlasses;
        break;
    case State::waitForPickGlasses:
        if (CanTakeMore()) break;
        if (const engine::Transform* target = curTarget.get()) {
            curState = State::goesToGlassesReceiver;
            WalkTo(target->position());
        } else {
            ResetTrip();
        }
        break;
    case State::goesToGlassesReceiver: {
        const engine::Transform* target = curTarget.get();
        if (target && Within(target->position(), distanceCheck)) {
            curState = State::waitForPutToGlassesReceiver;
        } else if (!IsTargetActual()) {
            FindNewTarget(); // with none found it keeps walking
        }
        break;
    }
    case State::waitForPutToGlassesReceiver:
        // False when the hands are empty or the receiver can take no more. With 5 carried and room
        // for 3, the remaining 2 go to another projector if FindNewTarget finds one, otherwise
        // ResetTrip drops them.
        if (IsTargetActual()) break;
        if (Carrying() && FindNewTarget()) break;
        ResetTrip();
        break;
    default:
        break;
    }
}

bool GlassesKeeperAI::IsTargetActual() const {
    if (!curTarget) return false;
    const ItemReceiver* receiver = curItemReceiver.get();
    if (receiver && !receiver->CanReceive()) return false;
    return Carrying() && receiver && receiver->gameObject().activeInHierarchy();
}

bool GlassesKeeperAI::FindNewTarget() {
    if (!Carrying()) return false;
    for (const engine::Ref<Projector>& ref : Projectors) {
        Projector* p = ref.get();
        if (!p || !p->IsPurchased() || !p->IsNeedGlasses()) continue;
        Target(*p);
        if (!curTarget) continue;
        curState = State::goesToGlassesReceiver;
        WalkTo(curTarget->position());
        return true;
    }
    return false;
}

// Clearing the target matters as much as the state, because idle looks for no projector while
// curTarget is set.
void GlassesKeeperAI::ResetTrip() {
    DropAll();
    curState = State::idle;
    StopHere();
    curTarget.Reset();
    curItemReceiver.Reset();
}
