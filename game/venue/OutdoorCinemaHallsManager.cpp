#include "game/venue/OutdoorCinemaHallsManager.h"

#include "platform/core/Instance.h"

void OutdoorCinemaHallsManager::Awake() {
    // Not the base's Awake: the indoor instance must stay the indoor registry.
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}
