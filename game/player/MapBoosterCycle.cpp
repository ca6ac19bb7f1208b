/*
 * Drives a map pick-up through waiting, shown and moved states, working on flags and timers that
 * belong to the calling booster. The struct holds references, so even a temporary view writes
 * straight to its owner. Step runs the clocks and arms a move, Offer spends that move, and Take
 * sends the cycle back to the appear wait.
 */
#include "game/player/MapBoosterCycle.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Random.h"

bool MapBoosterCycle::Offer(engine::GameObject* onMap, engine::Transform& zone, float spawnRadius) {
    if (!ready) return false;
    if (onMap) onMap->SetActive(true);
    if (!changePosReady) return false;
    if (onMap) {
        onMap->transform().SetParent(&zone, false);
        // Both axes are drawn separately, so the spot lies in a square: with a radius of 0.3, a
        // corner is about 0.42 from the centre.
        const float x = engine::Random::Range(-spawnRadius, spawnRadius);
        const float z = engine::Random::Range(-spawnRadius, spawnRadius);
        onMap->transform().SetLocalPosition({x, 0.0f, z});
    }
    changePosReady = false;
    return true;
}

void MapBoosterCycle::Step(const engine::GameObject* onMap, float delay, float deltaTime) {
    if (ready) {
        if (!onMap || !onMap->activeInHierarchy()) return;
        timerPosition += deltaTime;
        if (timerPosition > delay) {
            timerPosition = 0.0f;
            changePosReady = true;
        }
        return;
    }
    timerAppear += deltaTime;
    if (timerAppear > delay) {
        timerAppear = 0.0f;
        // Gives the new appearance a full delay before its second move.
        timerPosition = 0.0f;
        ready = true;
        changePosReady = true;
    }
}

void MapBoosterCycle::Take(engine::GameObject* onMap) {
    if (onMap) onMap->SetActive(false);
    ready = false;
    timerAppear = 0.0f;
}

void MapBoosterCycle::Detach(engine::GameObject* onMap) {
    if (onMap) onMap->transform().SetParent(nullptr, true);
}

void BoosterSwitch::Save(const std::string& key, bool on) {
    engine::PlayerPrefs::SetInt(key, on ? 1 : 0);
}

bool BoosterSwitch::Load(const std::string& key) {
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

void BoosterSwitch::Reset(const std::string& key) {
    engine::PlayerPrefs::DeleteKey(key);
}
