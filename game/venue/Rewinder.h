#pragma once
// Takes used film reels out of its own item receiver one by one: one at once, then one every
// rewindTime seconds of game time, with its animator's "use" on while it works.

#include "platform/core/Component.h"
#include "platform/time/Sequence.h"

namespace engine {
class Animator;
}
class ItemReceiver;

class Rewinder : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Animator> rewindAnimator; // bool "use"
    float rewindTime = 2.2f;                      // seconds per reel; fixed when the rewinder wakes

    // ---- state ----
    engine::Ref<ItemReceiver> itemReceiver; // on its own object
    bool rewindActive = false;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    engine::Sequence Rewind();
    float cachedRewindTime_ = 2.2f;
};
