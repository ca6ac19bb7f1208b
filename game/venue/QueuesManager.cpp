/*
 * Scans the listed counters to answer yes-or-no questions for the group and to place a visitor;
 * empty references are skipped.
 */
#include "game/venue/QueuesManager.h"

#include "game/venue/QueueController.h"

bool QueuesManager::CheckPurchasedAnyQueues() const {
    for (const auto& q : queueControllers)
        if (q && q->purchased) return true;
    return false;
}

bool QueuesManager::CheckFreeSlotInQueues() const {
    for (const auto& q : queueControllers)
        if (q && q->CheckFreeSlotInQueue()) return true;
    return false;
}

std::optional<QueueSlot> QueuesManager::GetFreePositionInQueues(engine::GameObject* client) {
    QueueController* best = nullptr;
    int bestCount = 0;
    // The needs-goods rule is not part of the choice: a counter without goods may win and refuse.
    for (const auto& ref : queueControllers) {
        QueueController* q = ref.get();
        if (!q || !q->purchased) continue;
        const int count = q->GetCountFreeSeats();
        // The strict comparison from zero rejects full counters and keeps the earlier of equals:
        // free counts 0, 3, 3 pick the second counter.
        if (count > bestCount) {
            best = q;
            bestCount = count;
        }
    }
    if (!best) return std::nullopt;
    // Read before the join, so the returned slot is the one that was free without this visitor.
    const QueueSlot slot = best->GetFreePositionInQueue();
    if (!best->AddClientsToQueue(client)) return std::nullopt;
    return slot;
}
