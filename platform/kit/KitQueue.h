#pragma once
// Answers waiting for their frame: the publisher kit and the notification stand-in queue every
// callback here, so none runs inside the call that asked for it.
//
// An action posted during frame N runs at the earliest in frame N + 1, and not before its delay
// (real seconds, Time::realtimeSinceStartup) has passed. Due actions run in order of due time,
// equal times in posting order. Actions posted while the queue dispatches wait for a later frame.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

class KitQueue {
public:
    // delaySeconds: real seconds from now; negative or NaN counts as 0. An empty action is ignored.
    void Post(float delaySeconds, std::function<void()> action);
    // Runs the due actions; returns how many ran. An exception thrown by an action is logged
    // and does not stop the others.
    int DispatchDue();
    size_t PendingCount() const { return items_.size(); }
    void Clear() { items_.clear(); }

private:
    struct Item {
        float postedAt = 0.0f; // real time of the post
        float delay = 0.0f;
        int frame = 0; // Time::frameCount of the post
        uint64_t order = 0;
        std::function<void()> action;
    };

    std::vector<Item> items_;
    uint64_t nextOrder_ = 0;
};

} // namespace engine
