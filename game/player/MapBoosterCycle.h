#pragma once
// The appearance cycle the three map boosters share, written once over views of each booster's
// own fields (each keeps its own names for them), and their saved on/off switch.
//
// ready: may be shown; appeared: the first wait is over; changePosReady: the next offer moves it.

#include <string>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

struct MapBoosterCycle {
    bool& ready;
    bool& appeared;
    bool& changePosReady;
    float& timerAppear;
    float& timerPosition;

    // The offer of an appear zone. Not ready: nothing, false. Otherwise the on-map object is shown,
    // and when a move is due it goes to a random point within `spawnRadius` of the zone's centre
    // (x drawn before z) as the zone's child; returns true exactly when it moved.
    bool Offer(engine::GameObject* onMap, engine::Transform& zone, float spawnRadius);
    // One frame of the cycle once appeared. Ready: a visible object's position timer runs and
    // re-arms the move past `delay`. Not ready: the appear timer runs; past `delay` the booster is
    // ready again and may move.
    void Step(const engine::GameObject* onMap, float delay, float deltaTime);
    // Taken: the object hidden, not ready, the appear timer restarted.
    void Take(engine::GameObject* onMap);
    // The object leaves its zone (keeping where it is).
    static void Detach(engine::GameObject* onMap);
};

// The saved switch: 1 on, 0 off, never flushed.
namespace BoosterSwitch {
void Save(const std::string& key, bool on);
// True exactly when the stored value is 1 (absent reads 0).
bool Load(const std::string& key);
void Reset(const std::string& key);
} // namespace BoosterSwitch
