#pragma once
// One counter with its line: the ordered visitors in front of it, their slots, the work timer that
// runs while the player or a staff member works it, and the serve step that pays for the head
// visitor, flies its cash and moves the line up.

#include "game/player/ProjectileType.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <vector>

class ItemReceiver;
class TaskScript;

class QueueController : public engine::Behaviour {
public:
    // ---- level data ----
    bool purchased = false;     // open and serving
    bool purchasedBase = false; // bought
    bool managerAI = false;     // a staff member works it
    int32_t clientsQueueMaxCount = 5;
    bool needItems = false;
    engine::Ref<ItemReceiver> itemReceiver;
    bool debugMode = false;
    engine::Ref<engine::Transform> firstPositionInQueue;
    float stepPositionsInQueue = 0.1f;
    float delayRebuildPositionsInQueue = 0.5f;
    bool manualPositioning = false;
    std::vector<engine::Ref<engine::Transform>> manualPositionsInQueue;
    float delayManagerWork = 2.0f; // seconds of one service
    engine::Ref<TaskScript> myTask;
    engine::Ref<engine::Transform> interactiveZone;
    engine::Ref<engine::Transform> cashTargetPos; // cash stack that is paid and where cash flies
    ProjectileType animationType = ProjectileType::None;
    engine::Ref<engine::Transform> animationStartProjectilePoint;
    float delayAnimationBeforeOnWorkSuccessful = 0.5f;
    engine::EventSlot OnPurchased, OnAddManagerAI, OnPlayerStartWork, OnPlayerEndWork, OnManagerAIStartWork,
        OnCheckWork, OnWorkStart, OnWork, OnWorkSuccessful, OnAnimationStart;

    // ---- state ----
    std::vector<engine::Ref<engine::GameObject>> clientsQueue; // head first
    bool inWork = false;
    bool nextAreaIsReady = true; // no strategy yet: the next area always counts as ready
    int32_t clientAmount = 0;    // served since the level started (not saved)
    bool isWorkStart = false;
    float progress = 0.0f;       // work timer's fill, 0..1

    bool CheckFreeSlotInQueue() const;
    int GetCountFreeSeats() const { return clientsQueueMaxCount - static_cast<int>(clientsQueue.size()); }
    bool CheckQueueIsNotEmpty() const { return !clientsQueue.empty() && purchased; }
    // Slot i: hand-placed, or firstPositionInQueue stepped back along its local -Z. Out-of-range
    // hand-placed slots (bad level data) fall back to the computed ones with a warning.
    QueueSlot GetSlot(int index) const;
    QueueSlot GetFreePositionInQueue() const { return GetSlot(static_cast<int>(clientsQueue.size())); }
    engine::Vector3 GetFirstPositionInQueue() const { return GetSlot(0).position; }
    // Refused (false) when CheckFreeSlotInQueue is false or client is null.
    bool AddClientsToQueue(engine::GameObject* client);
    // The serve step: the head visitor when it stands at slot 0 (strictly within 0.2), after paying,
    // flying cash, counting the task and moving the line up; null otherwise (nothing changes).
    engine::GameObject* RemoveClientsFromQueue();
    // Removes a listed visitor, switches it off and moves the line up; unlisted: nothing.
    void RemoveClientFromQueue(engine::GameObject* client);
    // Head visitor stands at slot 0 (the same rule as the serve step).
    bool IsFirstClientReady() const;
    int GetPositionInQueue(const engine::GameObject* client) const;
    engine::GameObject* GetClientByIndex(int index) const;
    void CleareQueue() { clientsQueue.clear(); }
    void RebuildQueue();
    // Pays for one visitor through the cash target's generator; no generator: no payment.
    void AddCashToStack(engine::GameObject* client);

    void PlayerPurchase();
    void AddManagerAI();
    void PlayerStartWork();
    void PlayerStopWork();
    void SetUI(bool) {}

    void Start() override;

private:
    engine::Sequence WorkLoop();
    engine::Sequence FlyCash(int index, engine::Vector3 from);
};
