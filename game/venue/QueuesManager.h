#pragma once
// A group of counters of one kind; chooses the counter a new visitor joins. Each subclass only
// publishes its own instance (the last one created wins).

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <vector>

class QueueController;

// A slot of a line: where to stand and the slot's Euler angles.
struct QueueSlot {
    engine::Vector3 position;
    engine::Vector3 eulerAngles;
};

class QueuesManager : public engine::Behaviour {
public:
    // ---- level data ----
    std::vector<engine::Ref<QueueController>> queueControllers;

    // True when at least one listed counter is purchased.
    bool CheckPurchasedAnyQueues() const;
    // True when at least one listed counter can take a visitor now.
    bool CheckFreeSlotInQueues() const;
    // The join rule: the purchased counter with the most free slots (first listed wins a tie) takes
    // the visitor. Returns its slot, or nothing when no counter has room or the chosen one refuses
    // (it needs goods and has none). `client` must not be null.
    std::optional<QueueSlot> GetFreePositionInQueues(engine::GameObject* client);
};

#define CINEMA_QUEUE_MANAGER(Name)                                                                           \
    class Name : public QueuesManager {                                                                      \
    public:                                                                                                  \
        static inline engine::Ref<Name> instance;                                                            \
        void Awake() override {                                                                              \
            engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);                      \
        }                                                                                                    \
    };

#include "platform/core/Instance.h"

CINEMA_QUEUE_MANAGER(TicketsQueueManager)
CINEMA_QUEUE_MANAGER(BarQueueManager)
CINEMA_QUEUE_MANAGER(CelebrityQueueManager)
CINEMA_QUEUE_MANAGER(CoffeeQueueManager)
CINEMA_QUEUE_MANAGER(PhotoboothsQueueManager)
CINEMA_QUEUE_MANAGER(RestroomQueueManager)
CINEMA_QUEUE_MANAGER(OutdoorBarQueueManager)

#undef CINEMA_QUEUE_MANAGER

// Outdoor ticket desks: reached through the car spawner's reference, so no instance.
class OutdoorTicketsQueueManager : public QueuesManager {};
