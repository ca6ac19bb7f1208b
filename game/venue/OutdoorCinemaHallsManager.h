#pragma once
// The registry of the outdoor halls: the same queries and seat choice as the indoor one, published
// under its own instance so that CinemaHallsManager::instance keeps the indoor halls.

#include "game/venue/CinemaHallsManager.h"

class OutdoorCinemaHallsManager : public CinemaHallsManager {
public:
    // The last one created wins.
    static inline engine::Ref<OutdoorCinemaHallsManager> instance;

    void Awake() override;
};
