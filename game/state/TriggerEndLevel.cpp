/*
 * Turns the player's entry into a trigger volume into one of two wired events, chosen by the end
 * type held at that moment, so SetEndLevelType must run before the player arrives.
 */
#include "game/state/TriggerEndLevel.h"

#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/physics/Collider.h"

void TriggerEndLevel::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void TriggerEndLevel::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    switch (_endLevelType) {
    case EndLevelType::Regular:
    case EndLevelType::Prestige:
        OnEndRegular.Invoke();
        break;
    case EndLevelType::FilmFestival:
        OnEndFilmFestival.Invoke();
        break;
    }
}
