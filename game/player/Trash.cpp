/*
 * Counts the items thrown in and hands the running total to the linked task, whose marker is first
 * moved onto the interactive zone.
 */
#include "game/player/Trash.h"

#include "game/state/TaskScript.h"
#include "platform/core/Transform.h"

void Trash::Start() {
    if (TaskScript* task = myTask.get()) {
        if (interactiveZone) task->transform().SetPosition(interactiveZone->position());
    }
}

void Trash::ThrowAway(engine::GameObject* /*item*/) {
    OnThrowAway.Invoke();
    itemAmount += 1;
    if (TaskScript* task = myTask.get()) {
        // An inactive task is not told, but the count keeps growing, so a later throw passes the
        // whole total.
        if (task->gameObject().activeInHierarchy()) task->CheckIfDone(itemAmount);
    }
}
