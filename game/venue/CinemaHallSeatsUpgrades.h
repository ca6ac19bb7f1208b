#pragma once
// A hall's new seat layout after an upgrade: each time it is switched on, the hall's seat markers
// move to the layout's "seat" children (keeping their height), the seated visitors follow, the
// markers beyond the layout are switched off and the hall counts its seats again.

#include "platform/core/Component.h"

class CinemaHallController;

class CinemaHallSeatsUpgrades : public engine::Behaviour {
public:
    engine::Ref<CinemaHallController> cinemaHallController;
    engine::Ref<engine::GameObject> seats; // parent of the layout; children named "...seat..."

    void OnEnable() override;
};
