#pragma once
// The signing room: the celebrity queue, the poster receiver of the signing table and whether the
// room is ready for signing. The level data makes it ready and opens the queue; the celebrity
// closes both when it leaves.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class CelebrityCatalog;
namespace engine {
class Animator;
}
class ItemReceiver;
class QueueController;

class CelebrityRoomController : public engine::Behaviour {
public:
    // The last room created wins.
    static inline engine::Ref<CelebrityRoomController> instance;

    // ---- level data ----
    bool ready = false;
    engine::Ref<QueueController> queueController;
    engine::Ref<ItemReceiver> itemPaperPosteReceiver;
    engine::EventSlot OnReady, OnNotReady;

    // ---- state ----
    engine::Ref<CelebrityCatalog> catalog; // taken at start

    // Fans can join the celebrity queue exactly while it is purchased.
    void SetStatus(bool status);
    // true also hides the catalogue's arrival notice and raises OnReady; false raises OnNotReady.
    void SetReady(bool status);
    bool GetReady() const { return ready; }

    void Awake() override;
    void Start() override;
};

// The room's two signs: signing and waiting.
class CelebrityUIController : public engine::Behaviour {
public:
    float delay = 0.5f;
    engine::Ref<engine::GameObject> inSignUI, inWaitUI;

    // After `delay` seconds of game time: the signing sign on, the waiting one off.
    void ShowInSign();
    // At once: the signing sign off, the waiting one on.
    void ShowInWait();
    void SetVisible(engine::GameObject* uiObject, bool uiStatus);

private:
    engine::Sequence DelayedSign(float seconds);
};

// Greets: plays "Wave" when it starts.
class AnimateCelebrity : public engine::Behaviour {
public:
    engine::Ref<engine::Animator> celebAnim;
    void Start() override;
};
