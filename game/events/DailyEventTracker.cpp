#include "game/events/DailyEventTracker.h"

#include "game/player/ItemType.h"

void DailyEventTracker::IncrementItemPicked(ItemType /*itemType*/) {}
