// A runaway target caught in the window, in the shipped first cinema during a season: the group
// comes out after the event's check delay, its runners show with their catch bars, and the player,
// holding event items, walks into a runner until its bar runs out and earns a token. A screenshot
// goes to the test's temporary folder.

#include "tests/window/ShippedViewFixture.h"

#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_TargetController.h"
#include "game/events/GC_TargetControllerUI.h"
#include "game/events/GC_TargetMove.h"
#include "game/player/PlayerController.h"
#include "game/state/EconomicManager.h"
#include "game/state/TaskUIManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class RunawayTargetView : public windowtest::ShippedView {
protected:
    void SetUp() override {
        engine::Clock::SetUtcOffsetMinutes(0);
        // Inside the shipped season window, well before its closing days.
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2027, 1, 5, 12, 0, 0, 0, engine::DateTimeKind::Utc));
        Open("targets-window", [] {
            engine::PlayerPrefs::SetInt(TaskUIManager::GetKey(1), 4); // past the event's first task
            engine::PlayerPrefs::SetInt("currency_item_alienattack", 3);
        });
    }
    void TearDown() override {
        ShippedView::TearDown();
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
    }
    static GC_TargetController* Group() {
        const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
        engine::GameObject* group = pass ? pass->_targetInstance.get() : nullptr;
        return group ? group->GetComponent<GC_TargetController>() : nullptr;
    }
};

TEST_F(RunawayTargetView, ThePlayerWalksIntoARunnerHoldingAnItemAndEarnsAToken) {
    game_->SkipIntro();
    ASSERT_TRUE(PlayUntil([] { return Group() != nullptr; }, 45.0f)) << "no runaway targets came out";
    ASSERT_EQ(Group()->_gcTargetMoves.size(), 3u);
    PlayUntil([] { return false; }, 0.5f);
    EXPECT_TRUE(Drawn("Alien")) << AllDrawn();
    EXPECT_TRUE(Drawn("100%")) << AllDrawn(); // a full bar

    const int tokens = EconomicManager::GetBalanceByType(CurrencyType::token_alienattack);
    const int items = EconomicManager::GetBalanceByType(CurrencyType::item_alienattack);
    ASSERT_GT(items, 0);
    engine::Ref<GC_TargetMove> runner = Group()->_gcTargetMoves.front();
    bool shot = false;
    const bool caught = PlayUntil(
        [&] {
            if (!runner) return true;
            PlayerController::instance->transform().SetPosition(runner->Body().position() +
                                                                engine::Vector3(0.8f, 0, 0));
            // Half way through the catch: the circle and the draining bar show.
            if (!shot && runner->_controllerUI && runner->_controllerUI->_currentValue > 3.5f) {
                window_.Draw();
                EXPECT_TRUE(window_.SaveScreenshot(::testing::TempDir() + "runaway-targets.png"));
                EXPECT_TRUE(Drawn("Catch zone")) << AllDrawn();
                shot = true;
            }
            return false;
        },
        8.0f);
    EXPECT_TRUE(caught);
    EXPECT_TRUE(shot);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::token_alienattack), tokens + 1);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::item_alienattack), items - 1);
    ASSERT_NE(Group(), nullptr);
    EXPECT_EQ(Group()->_gcTargetMoves.size(), 2u);
}

} // namespace
