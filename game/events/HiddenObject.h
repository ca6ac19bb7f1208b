#pragma once
// One hidden object placed by the hunt: its type, its picture for the search window, and the
// half-second wait while the player stands on it before it counts as found.

#include "game/events/HiddenObjectsData.h"
#include "platform/core/Component.h"

#include <string>

class HiddenObjectsController;

class HiddenObject : public engine::Behaviour {
public:
    static constexpr float kCollectDelay = 0.5f; // seconds of game time inside the volume

    // ---- level data ----
    HiddenObjectType _type = HiddenObjectType::None;
    std::string _sprite; // sprite name of its picture
    // ---- state ----
    engine::Ref<HiddenObjectsController> _hiddenObjectsController; // set when placed

    HiddenObjectType Type() const { return _type; }
    int TypeIndex() const { return static_cast<int>(_type); }
    const std::string& Sprite() const { return _sprite; }
    bool IsCollectPending() const { return IsInvoking(&HiddenObject::Collect); }

    // A volume tagged "Player" starts the wait; leaving it cancels the wait.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    // Hides the object and hands the find to its controller; without one only a warning.
    void Collect();
};
