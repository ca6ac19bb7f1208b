#include "game/events/GC_Data.h"

#include "game/state/TaskUIManager.h"

int GC_Data_Pass::GetInterpolateSoftBagAmount() const {
    const TaskUIManager* tasks = TaskUIManager::instance.get();
    const int task = tasks ? tasks->currentTaskNumber() : 0;
    if (task < 48) return 1;
    if (task <= 68) return 2;
    return 3;
}
