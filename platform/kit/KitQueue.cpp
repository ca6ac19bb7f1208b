#include "platform/kit/KitQueue.h"

#include "platform/core/Debug.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>

namespace engine {
namespace {
// Frame times add up in float; without a little slack a 1 s delay stepped at 1/60 s could slip a frame.
constexpr float kDueSlack = 1e-4f;
} // namespace

void KitQueue::Post(float delaySeconds, std::function<void()> action) {
    if (!action) {
        return;
    }
    Item item;
    item.postedAt = Time::realtimeSinceStartup;
    item.delay = (std::isnan(delaySeconds) || delaySeconds < 0.0f) ? 0.0f : delaySeconds;
    item.frame = Time::frameCount;
    item.order = nextOrder_++;
    item.action = std::move(action);
    items_.push_back(std::move(item));
}

int KitQueue::DispatchDue() {
    const float now = Time::realtimeSinceStartup;
    const int frame = Time::frameCount;
    std::vector<Item> due;
    for (auto it = items_.begin(); it != items_.end();) {
        // A new engine starts its clock and frame count again; the wait then counts from now.
        if (it->postedAt > now || it->frame > frame) {
            it->postedAt = now;
            it->frame = frame;
        }
        if (it->frame < frame && now + kDueSlack >= it->postedAt + it->delay) {
            due.push_back(std::move(*it));
            it = items_.erase(it);
        } else {
            ++it;
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Item& a, const Item& b) {
        const float dueA = a.postedAt + a.delay;
        const float dueB = b.postedAt + b.delay;
        if (dueA != dueB) {
            return dueA < dueB;
        }
        return a.order < b.order;
    });
    for (Item& item : due) {
        try {
            item.action();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("KitQueue: a callback threw: ") + e.what());
        } catch (...) {
            Debug::LogError("KitQueue: a callback threw an unknown exception");
        }
    }
    return static_cast<int>(due.size());
}

} // namespace engine
