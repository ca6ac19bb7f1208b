#pragma once
// A trigger volume at an exit: whatever enters it, except the object named "Player", goes back to
// its pool (a celebrity to the celebrity pool, any other character to the character pool). The
// test is on the name, not the tag.

#include "platform/core/Component.h"

class ExitPoint : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    // The shared rule of exit volumes. Also used by the exit controller's own volume.
    static void TakeBack(engine::GameObject& object);
};
