/*
 * Runs a courier's round trip as a state machine that moves on by at most one state per frame. A
 * trip walks to the giver, waits until no more fits, walks to the receiver and waits until the
 * goods are gone or no longer wanted. ResetTrip ends a trip by dropping what is left and returning
 * to idle.
 */
#include "game/venue/DeliveryManAI.h"

#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

void DeliveryManAI::Update() {
    Step();
    DropWrongGoods(); // the trip goes on
    Measure();
}

// Asked only when leaving idle, so a trip under way goes on even if the signing stops allowing an
// assistant.
bool DeliveryManAI::MayServe() const {
    if (!IsCelebrityStaff) return true;
    const CelebrityWorkController* signing = CelebrityWorkController::instance.get();
    return signing && signing->IsCanUseAssistant;
}

void DeliveryManAI::Step() {
    const ItemGiver* giver = itemGiver.get();
    const ItemReceiver* receiver = itemReceiver.get();
    switch (curState) {
    case State::idle:
        if (giver && IsTargetActual() && MayServe()) {
            curState = State::goesToPickItem;
            WalkTo(giver->transform().position());
        } else {
            ReturnToIdle(kIdleReturnDistance);
        }
        break;
    case State::goesToPickItem:
        if (giver && Within(giver->transform().position(), distanceCheck)) curState = State::waitForPickItems;
        break;
    case State::waitForPickItems:
        if (CanTakeMore()) break;
        if (receiver) {
            curState = State::goesToItemReceiver;
            WalkTo(receiver->transform().position());
        } else {
            ResetTrip();
        }
        break;
    case State::goesToItemReceiver:
        // Arrival is tested before the target, so a receiver that fills up at the last moment is
        // handled by the waiting state, which resets on the next frame.
        if (receiver && Within(receiver->transform().position(), distanceCheck)) {
            curState = State::waitForPutItems;
        } else if (!IsTargetActual()) {
            ResetTrip();
        }
        break;
    case State::waitForPutItems:
        if (!Carrying() || !IsTargetActual()) ResetTrip();
        break;
    }
}

bool DeliveryManAI::IsTargetActual() const {
    const ItemReceiver* receiver = itemReceiver.get();
    return receiver && receiver->CanReceive() && receiver->gameObject().activeInHierarchy();
}

void DeliveryManAI::ResetTrip() {
    DropAll();
    curState = State::idle;
    StopHere();
}
