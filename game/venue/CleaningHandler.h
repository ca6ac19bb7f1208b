#pragma once
// A hall's cleaning spots: once none is dirty the hall counts as cleaned again; a spot made dirty
// shows itself and marks the hall not cleaned.

#include "platform/core/Component.h"

#include <vector>

class CinemaHallController;
class CleaningZone;

class CleaningHandler : public engine::Behaviour {
public:
    std::vector<engine::Ref<CleaningZone>> cleaningZones;
    engine::Ref<CinemaHallController> cinemaController;

    // After a spot was cleaned: the hall is cleaned when no spot is dirty.
    void ZoneCleaned();
    // Spot `index` dirty or clean (shown exactly while dirty); dirty marks the hall not cleaned.
    // An index outside the list is ignored.
    void SetZoneDirty(int index, bool isDirty);
    // The first dirty spot active in the scene, or null.
    CleaningZone* GetDityZone() const;

    void Start() override;
};
