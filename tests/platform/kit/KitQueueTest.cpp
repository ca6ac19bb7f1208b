#include "platform/kit/KitQueue.h"

#include "platform/core/Engine.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

TEST(KitQueueTest, DueActionsRunByDueTimeThenPostingOrder) {
    Engine engine;
    KitQueue queue;
    std::vector<std::string> ran;
    queue.Post(0.5f, [&] { ran.push_back("late"); });
    queue.Post(0.0f, [&] { ran.push_back("first"); });
    queue.Post(-3.0f, [&] { ran.push_back("second"); }); // negative counts as 0
    queue.Post(0.25f, [&] { ran.push_back("middle"); });
    queue.Post(0.0f, nullptr);
    EXPECT_EQ(queue.PendingCount(), 4u);
    for (int i = 0; i < 30; ++i) {
        engine.Step(1.0f / 60.0f);
    }
    EXPECT_EQ(queue.DispatchDue(), 4); // one late dispatch sees all four due at once
    const std::vector<std::string> expected = {"first", "second", "middle", "late"};
    EXPECT_EQ(ran, expected);
    EXPECT_EQ(queue.PendingCount(), 0u);
}

// A queue that outlives an engine: the next engine starts its clock at 0 again, and the wait
// counts from then instead of hanging until the old time comes back.
TEST(KitQueueTest, WaitRestartsWhenANewEngineRestartsTheClock) {
    KitQueue queue;
    int ran = 0;
    {
        Engine first;
        for (int i = 0; i < 120; ++i) {
            first.Step(1.0f / 60.0f);
        }
        queue.Post(0.5f, [&] { ++ran; });
    }
    Engine second;
    int frame = -1;
    for (int i = 0; i < 120 && frame < 0; ++i) {
        second.Step(1.0f / 60.0f);
        if (queue.DispatchDue() > 0) {
            frame = Time::frameCount;
        }
    }
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(frame, 31); // the first frame rebases the wait, 30 more frames make 0.5 s
}

} // namespace
} // namespace engine
