/*
 * Runs the trip of fetching posters and delivering them as a state machine, one step per update.
 * The carrier idles until the receiver wants goods, walks to the giver, stays until it can take no
 * more, walks to the receiver and stays until it carries nothing. The states of a full trip run 0,
 * 1, 3, 2, 4, not in numeric order. ResetTrip leads back to idle, after a finished delivery or a
 * broken one.
 */
#include "game/venue/PostermanAI.h"

#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"

void PostermanAI::Load() {
    purchased = engine::PlayerPrefs::GetInt(Key(SUFFIX_PURCHASED), 0) == 1;
    walkSpeed = engine::PlayerPrefs::GetFloat(Key(SUFFIX_WALK), 0.0f);
}

void PostermanAI::Update() {
    Step();
    DropWrongGoods(); // the trip goes on
    Measure();
}

void PostermanAI::Step() {
    const ItemGiver* giver = PostersGiver.get();
    const ItemReceiver* receiver = PostersReceiver.get();
    switch (curState) {
    case State::idle:
        if (giver && IsTargetActual()) {
            curState = State::goesToPickPosters;
            WalkTo(giver->transform().position());
        } else {
            ReturnToIdle(kIdleReturnDistance);
        }
        break;
    case State::goesToPickPosters:
        if (giver && Within(giver->transform().position(), distanceCheck))
            curState = State::waitForPickPosters;
        break;
    case State::waitForPickPosters:
        if (CanTakeMore()) break;
        if (receiver) {
            curState = State::goesToPosterReceiver;
            WalkTo(receiver->transform().position());
        } else {
            ResetTrip();
        }
        break;
    case State::goesToPosterReceiver:
        // Arrival is tested first, so a receiver that stops accepting at that moment is handled
        // one update later, in waitForPutPosters.
        if (receiver && Within(receiver->transform().position(), distanceCheck)) {
            curState = State::waitForPutPosters;
        } else if (!IsTargetActual()) {
            ResetTrip();
        }
        break;
    case State::waitForPutPosters:
        if (!Carrying() || !IsTargetActual()) ResetTrip();
        break;
    }
}

bool PostermanAI::IsTargetActual() const {
    const ItemReceiver* receiver = PostersReceiver.get();
    return receiver && receiver->CanReceive() && receiver->gameObject().activeInHierarchy();
}

void PostermanAI::ResetTrip() {
    // Whatever is still carried is dropped here, so the next trip does not begin with leftovers.
    DropAll();
    curState = State::idle;
    StopHere();
}
