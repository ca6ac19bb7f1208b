// The window after an interstitial, with the game paused: its value from the reference price, the
// payment half a real second after opening, its report, the buttons 0.8 s later, and closing.

#include "game/ui/InterstitialRewardWindow.h"
#include "game/state/EconomicManager.h"
#include "game/state/PriceMonitor.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

// Opens the reward window in a level, with the game time stopped, and follows its steps on the
// unscaled clock. Opening sets the value and its text, about 0.5 s later the cash is paid, and
// about 0.8 s after that the buttons appear and the income event is on record. The same window is
// reused for several prices, so closing it has to restore the state in which the next opening
// starts.
constexpr float kFrame = 1.0f / 60.0f;

// Hidden objects too (Find sees active ones only).
engine::GameObject& Named(const std::string& name) {
    // Walks the world's whole object list, because the window and its buttons start inactive.
    for (const auto& go : engine::Engine::Current().world().objects()) {
        if (go->name() == name) return *go;
    }
    ADD_FAILURE() << "no object " << name;
    // The function returns a reference, so there is nothing it could return after a failed search.
    std::abort();
}

struct PriceCase {
    const char* name;
    int32_t referencePrice;
    int32_t value;
    const char* text;
};

class RewardWindow : public ::testing::Test {
protected:
    void SetUp() override {
        world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(screenstest::StoreObjects(R"(,
          {"id": "price", "name": "PriceMonitor", "components": [{"type": "PriceMonitor"}]},
          {"id": "window", "name": "RewardWindow", "active": false, "components": [{"type": "InterstitialRewardWindow",
             "fields": {"cashText": {"$ref": "cash"}, "closeBtn": {"$ref": "close"}, "noAdsGO": {"$ref": "noAds"}}}]},
          {"id": "cash", "name": "Cash", "parent": "window", "components": [{"type": "Text"}]},
          {"id": "close", "name": "Close", "parent": "window", "active": false},
          {"id": "noAds", "name": "NoAds", "parent": "window", "active": false})")));
        world.EnterCleanly("Level_1");
        window = Named("RewardWindow").GetComponent<InterstitialRewardWindow>();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    // Measures unscaled time, since game time stands still at a time scale of 0. The small
    // tolerance keeps rounding in the summed frame times from adding one more frame.
    void RunReal(float seconds) {
        const float until = engine::Time::unscaledTime + seconds;
        while (engine::Time::unscaledTime < until - 1e-4f)
            world.engine.Step(kFrame);
    }
    static bool Active(const char* name) { return Named(name).activeSelf(); }

    screenstest::ScreensWorld world;
    InterstitialRewardWindow* window = nullptr;
};

TEST_F(RewardWindow, PaysItsShareOnceInRealTimeThenOffersTheButtons) {
    // The value is 0.05 of the reference price, with halves going to the even number: 1010 gives
    // 50.5 and becomes 50, 1030 gives 51.5 and becomes 52. 25000 gives 1250, shown as "$1.3K".
    const PriceCase cases[] = {
        {"the smallest reference price", 1000, 50, "$50"},
        {"a half-way value rounds down to even", 1010, 50, "$50"},
        {"a half-way value rounds up to even", 1030, 52, "$52"},
        {"thousands", 25000, 1250, "$1.3K"},
    };
    PriceMonitor* monitor = PriceMonitor::instance.get();
    ASSERT_NE(monitor, nullptr);
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Equal lower and upper bounds pin the reference price to the case's number.
        monitor->minAllowedValue = monitor->maxAllowedValue = c.referencePrice;
        engine::Time::timeScale = 0.0f; // the game stays paused throughout
        // Cash carries over from case to case, so the payment is checked as a difference.
        const int32_t before = EconomicManager::GetCashAmount();
        world.kit->ClearCalls();

        window->Open();
        EXPECT_TRUE(window->gameObject().activeSelf());
        EXPECT_EQ(window->cashValue, c.value);
        EXPECT_EQ(Named("Cash").GetComponent<engine::Text>()->text, c.text);
        // Stops two frames before the half second. The three frames after the check end one frame
        // past it, when the cash must have arrived.
        RunReal(0.5f - 2 * kFrame);
        EXPECT_EQ(EconomicManager::GetCashAmount(), before) << "not before half a second";
        RunReal(3 * kFrame);
        EXPECT_EQ(EconomicManager::GetCashAmount(), before + c.value);
        EXPECT_FALSE(Active("Close"));
        EXPECT_FALSE(Active("NoAds"));
        // The income event is not sent together with the payment; it shows up in the later check,
        // along with the buttons.
        EXPECT_TRUE(kitevents::Events(*world.kit, "incomeTransaction").empty());

        // The steps so far add up to 1.3 s less three frames. The six frames that follow end three
        // frames past 1.3 s.
        RunReal(0.8f - 4 * kFrame);
        EXPECT_FALSE(Active("Close")) << "not before 1.3 s";
        RunReal(6 * kFrame); // each wait ends at the first frame past it
        EXPECT_TRUE(Active("Close"));
        EXPECT_TRUE(Active("NoAds"));
        const auto events = kitevents::Events(*world.kit, "incomeTransaction");
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(kitevents::Param(events[0], "currencyName"), "greenCash");
        EXPECT_EQ(kitevents::Param(events[0], "amount"), std::to_string(c.value));
        EXPECT_EQ(kitevents::Param(events[0], "category"), "InterstitialReward");
        EXPECT_EQ(kitevents::Param(events[0], "source"), "None");
        EXPECT_EQ(kitevents::Param(events[0], "sourceType"), "Mandatory");
        EXPECT_EQ(kitevents::Param(events[0], "sourceLevel"), "1");
        EXPECT_EQ(kitevents::Param(events[0], "prolongValue"), "0");
        EXPECT_EQ(kitevents::Param(events[0], "prolongType"), "greenCash");
        // Two more seconds with the window open must not bring a second payment.
        RunReal(2.0f);
        EXPECT_EQ(EconomicManager::GetCashAmount(), before + c.value) << "paid once";

        // Closing also hides both buttons, which the next case relies on when it checks that they
        // are still hidden at the payment.
        window->Close();
        EXPECT_FALSE(window->gameObject().activeSelf());
        EXPECT_FALSE(Active("Close"));
        EXPECT_FALSE(Active("NoAds"));
    }
}

} // namespace
