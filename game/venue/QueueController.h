#pragma once
// One counter with its line: the ordered visitors in front of it, their slots, the work timer that
// runs while the player or a staff member works it, and the serve step that pays for the head
// visitor, flies its cash and moves the line up. Its transfer strategy (queueTransfer) says every
// frame whether the next area can take the head visitor and hands it on when a service ends.

#include "game/player/ProjectileType.h"
#include "game/ui/BusyUI.h"
#include "game/venue/BusyTypes.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/QueueTransferType.h"
#include "game/venue/QueuesManager.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Image.h"

#include <cstdint>
#include <string>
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
    engine::Ref<QueueTransferType> queueTransfer; // none: the counter never hands on by itself
    bool debugMode = false;                       // the strategy writes coloured log lines
    engine::Ref<engine::Transform> firstPositionInQueue;
    float stepPositionsInQueue = 0.1f;
    float delayRebuildPositionsInQueue = 0.5f;
    bool manualPositioning = false;
    std::vector<engine::Ref<engine::Transform>> manualPositionsInQueue;
    engine::Ref<engine::GameObject> interactionUI; // shown while the counter can work
    engine::Ref<engine::Image> progressUI;         // the work timer's fill
    float delayManagerWork = 2.0f;                 // seconds of one service
    engine::Ref<BusyUI> busyUI;        // the busy sign with the reason the next area cannot take anyone
    bool IsConcreteCinemaHall = false; // feeds the listed halls instead of all halls
    std::vector<engine::Ref<CinemaHallController>> interactionCinemaHalls;
    bool IsConcreteQueue = false; // feeds the listed bars instead of the whole bar group
    std::vector<engine::Ref<QueueController>> interactionQueueControllers;
    engine::Ref<TaskScript> myTask;
    engine::Ref<engine::Transform> interactiveZone;
    engine::Ref<engine::Transform> cashTargetPos; // cash stack that is paid and where cash flies
    ProjectileType animationType = ProjectileType::None;
    engine::Ref<engine::Transform> animationStartProjectilePoint;
    float delayAnimationBeforeOnWorkSuccessful = 0.5f;
    bool isBarQueue = false; // opens showing the busy sign (CinemaHallBusy) while the next area is not ready
    engine::EventSlot OnPurchased, OnAddManagerAI, OnPlayerStartWork, OnPlayerEndWork, OnManagerAIStartWork,
        OnCheckWork, OnWorkStart, OnWork, OnWorkSuccessful, OnAnimationStart;

    // ---- state ----
    std::vector<engine::Ref<engine::GameObject>> clientsQueue; // head first
    bool inWork = false;
    // The strategy's last answer. Starts true, so a counter without a strategy (or whose level data
    // sets it) works, and a first "not ready" shows the busy sign.
    bool nextAreaIsReady = true;
    int32_t clientAmount = 0; // served since the level started (not saved)
    bool isWorkStart = false;
    float progress = 0.0f; // work timer's fill, 0..1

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
    const std::vector<engine::Ref<engine::GameObject>>& GetQueue() const { return clientsQueue; }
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
    // Shows or hides interactionUI when there is one.
    void SetUI(bool state);

    // A change of readiness: stores it; with a busy sign, sets its reason to `type` and, while the
    // counter is purchased, shows the sign exactly when not ready and interactionUI exactly when
    // ready. The same status as now changes nothing, not even the reason.
    void SetNextAreaReady(bool status, BusyTypes type);
    // Stores the status only (level data that decides readiness itself binds this).
    void SetNextAreaReady(bool status) { nextAreaIsReady = status; }
    // Sets the busy sign's reason only (when there is a sign).
    void SetNextAreaReady(BusyTypes type);
    // Readiness check and hand-on through the strategy named by queueTransfer; without one nothing.
    void IsTransferClientPossible();
    void TransferClient();
    // The product flies from animationStartProjectilePoint to slot 0 (when both are set and
    // animationType is not None; an empty pool flies nothing).
    void GettingAnimationPlay();
    // A building zone's upgrade: level 2 turns a base product into its variant 2, level 3 a
    // variant 2 into its variant 3; other products stay. Other levels: an error line, no change.
    void _ChangeProjectiles(int level);
    // Level data: once the head visitor (one with a ClientAIController) stands ready at slot 0,
    // its animator bool `name` is set and it turns to its slot's yaw. No such head: nothing.
    void _ShowFirstClientAnimation(const std::string& name);

    // ---- properties ----
    bool Purchased() const { return purchased; }
    void Purchased(bool value) { purchased = value; }
    bool PurchasedBase() const { return purchasedBase; }
    float SetDelayManagerWork() const { return delayManagerWork; }
    void SetDelayManagerWork(float seconds) { delayManagerWork = seconds; }
    const std::vector<engine::Ref<CinemaHallController>>& InteractionCinemaHalls() const {
        return interactionCinemaHalls;
    }
    const std::vector<engine::Ref<QueueController>>& InteractionQueueControllers() const {
        return interactionQueueControllers;
    }
    void SetupClientAIPose() {}

    void Start() override;

private:
    // A head visitor pushed off slot 0 after it arrived would never be ready again: after a second
    // at rest off the slot it walks back.
    void ReturnDisplacedHead();
    static constexpr float kRestSpeed = 0.05f;           // m/s
    static constexpr float kDisplacedHeadSeconds = 1.0f; // game seconds at rest off the slot
    float headDisplacedFor_ = 0.0f;

    void SetProgress(float fill);
    // The busy sign's object, unless that is the counter's own object (bad level data).
    engine::GameObject* BusySignObject() const;
    engine::Sequence WorkLoop();
    engine::Sequence FlyCash(int index, engine::Vector3 from);
    engine::Sequence ShowFirstClientAnimation(engine::Ref<engine::GameObject> head, std::string name);
};

// Marks the level's queue under inspection; it only publishes itself.
class DebugQueue : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<DebugQueue> instance;
    void Awake() override;
};
