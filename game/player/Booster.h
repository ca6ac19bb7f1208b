#pragma once
// What the boosters share: the configuration asset of one booster kind, the kinds a booster reward
// can name, and the contract of a map booster that the appear zones offer themselves to.

#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

namespace engine {
class Transform;
}

enum class BoosterType : int32_t {
    MonoWheel = 0,  // a reward mounts the one-wheel ride
    CapBooster = 1, // a reward starts the celebrity capacity booster
    SoftBag = 2,    // a reward of this kind grants nothing
};

// Register before the boosters and rewards (their fields use it). Idempotent.
void RegisterBoosterType();
// The enum's name ("MonoWheel", ...); empty for values outside the table.
std::string BoosterTypeName(BoosterType type);

class Booster : public engine::Asset {
public:
    std::string boosterName; // the reward name of a booster reward
    BoosterType boosterType = BoosterType::MonoWheel;
    float firstAppearDelay = 150.0f;      // first run to first appearance
    float sceneReloadAppearDelay = 50.0f; // after a load that finds the switch on
    // A visible idle booster may move after this long; a used one is ready again after it.
    float positionChangeDelay = 24.0f;
    float useDelay = 30.0f; // carried, read by nothing
    int32_t crystalsPrice = 5;
    float activeTime = 60.0f;     // ride and celebrity booster effect length
    float UIactiveTime = 30.0f;   // the HUD cash bag's showing
    float UIappearDelay = 240.0f; // before and between its showings
    std::string icon;
    int32_t localizeDescriptionID = 0;
};

// A booster that shows up in the appear zones. The manager offers each zone the player leaves.
class IBooster {
public:
    virtual ~IBooster() = default;
    // Shows the booster when it is ready; moves it into `zone` when its move is due.
    virtual void ShowBoosterInZone(engine::Transform& zone) = 0;
};
