#pragma once
// Where the player holds an event's item: one marker per event on the player model, and the
// player's list of them.

#include "game/events/GC_EventNames.h"
#include "platform/core/Component.h"

#include <vector>

namespace engine {
class Transform;
}

class GC_Player_Item_Place : public engine::Behaviour {
public:
    GC_EventNames eventName = GC_EventNames::None;
    engine::Ref<engine::Transform> playerItemPlace; // attachment point of that event's held item
};

class GC_Player_Item_Holder : public engine::Behaviour {
public:
    std::vector<engine::Ref<GC_Player_Item_Place>> _playerItemPlaces;

    // The playerItemPlace of the first listed place of that event. Without one (a list missing
    // an event) a warning is logged and null returned: the item is then not held.
    engine::Transform* PlayerItemPlaceByEventName(GC_EventNames eventName) const;
    // Editor tool: rebuilds the list from the running level, event by event in enumeration order,
    // each event's places in the engine's listing order.
    void SetPointsToList();
};
