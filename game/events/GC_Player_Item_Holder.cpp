/*
 * Finds where an event's held item attaches to the player by searching a prepared list of places,
 * which SetPointsToList builds and PlayerItemPlaceByEventName reads.
 */
#include "game/events/GC_Player_Item_Holder.h"

#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"

engine::Transform* GC_Player_Item_Holder::PlayerItemPlaceByEventName(GC_EventNames eventName) const {
    for (const engine::Ref<GC_Player_Item_Place>& ref : _playerItemPlaces) {
        const GC_Player_Item_Place* place = ref.get();
        // A matching place whose playerItemPlace is empty still ends the search and gives null
        // without the warning.
        if (place && place->eventName == eventName) return place->playerItemPlace.get();
    }
    engine::Debug::LogWarning("[GC_Player_Item_Holder] No item place for event " + ToString(eventName) +
                              "; the event item is not held.");
    return nullptr;
}

void GC_Player_Item_Holder::SetPointsToList() {
    _playerItemPlaces.clear();
    const std::vector<GC_Player_Item_Place*> places = engine::FindObjectsOfType<GC_Player_Item_Place>(true);
    // An event missing from these names gets no entry, so a new one has to be added here.
    for (GC_EventNames name : {GC_EventNames::None, GC_EventNames::PopcornFights, GC_EventNames::AlienAttack,
                               GC_EventNames::SkatingKids})
        for (GC_Player_Item_Place* place : places)
            if (place->eventName == name) _playerItemPlaces.emplace_back(place);
}
