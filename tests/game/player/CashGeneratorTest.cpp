/*
 * Drives a cash generator and the pile it pays into through a bare engine, stepping fixed frames
 * and reading the pile's amount after each wait. A payment is requested first and lands about 0.75
 * s later, so most checks bracket that moment, with a look just before it or a count just after.
 * The amount is worked out at landing from multiplier, reward, bonus and mood. The economy total
 * and prestige level are statics shared between tests, so the fixture resets them on both sides of
 * each test.
 */
#include "game/player/CashGenerator.h"
#include "game/player/CashTypes.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerTypes.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/state/PrestigeLevelManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/time/Time.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// A counter's generator paying into a pile, built in code, stepped at 20 frames per second.
class CashGeneratorPay : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterPlatformTypes();
        RegisterCashTypes();
        RegisterPlayerTypes();
        engine::Debug::SetEcho(false);
        engine::PlayerPrefs::OpenInMemory();
        engine::PlayerPrefs::DeleteAll();
        // These statics outlive a test, so a total left by an earlier one would break the checks
        // on StacksCashAmount.
        EconomicManager::StacksCashAmount = 0;
        PrestigeLevelManager::prestigeLevel = 0;
        stack = &engine::GameObject::Create("Pile").AddComponent<CashStack>();
        generator = &engine::GameObject::Create("Counter").AddComponent<CashGenerator>();
        generator->cashStack = engine::Ref<CashStack>(stack);
        // One step lets both components start at prestige level 0 before a test touches them.
        engine.Step(kFrame);
    }
    void TearDown() override {
        EconomicManager::StacksCashAmount = 0;
        PrestigeLevelManager::prestigeLevel = 0;
        // The reference points to an object of this test's engine, so it is dropped before the
        // next test begins.
        PrestigeLevelManager::CashStackBonusUI = {};
        engine::Debug::SetEcho(true);
    }
    void RunSeconds(float seconds) {
        // Adding 0.5 rounds to the nearest whole frame; a quotient such as 13.9999 for 0.7 s would
        // otherwise be cut to 13 steps.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i)
            engine.Step(kFrame);
    }

    static constexpr float kFrame = 0.05f;
    engine::Engine engine;
    CashStack* stack = nullptr;
    CashGenerator* generator = nullptr;
};

struct RewardCase {
    float multiplier;
    int reward;
    int bonus;
    std::optional<Emotions> mood; // none: a plain payment
    int paid;
};

} // namespace

// The multiplier applies to the reward alone and is rounded before the bonus is added: 1.25 * 10
// gives 12, plus 5 is 17, whereas scaling 15 would give 18.75. The mood factor comes last and its
// result is truncated, so 17 * 1.5 = 25.5 pays 25.
TEST_F(CashGeneratorPay, PaysTheRoundedRewardPlusBonusScaledByMood) {
    const std::vector<RewardCase> cases = {
        {1.0f, 10, 0, std::nullopt, 10},
        {1.25f, 10, 0, std::nullopt, 12}, // 12.5: ties go to the even neighbour
        {1.35f, 10, 0, std::nullopt, 14}, // 13.5
        {1.25f, 10, 5, std::nullopt, 17},
        {1.35f, 10, 5, std::nullopt, 19},
        {0.25f, 10, 0, std::nullopt, 2}, // 2.5
        {1.0f, 15, 0, Emotions::happy, 30},
        {1.0f, 15, 0, Emotions::upset, 22}, // 22.5 truncated
        {1.0f, 15, 0, Emotions::angry, 15},
        {1.0f, 15, 0, Emotions::none, 15},
        {1.0f, 15, 0, Emotions::goToExit, 15},
        {1.25f, 10, 5, Emotions::upset, 25}, // the mood scales reward and bonus together: 17 * 1.5
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE("x" + std::to_string(c.multiplier) + " reward " + std::to_string(c.reward) + " bonus " +
                     std::to_string(c.bonus) + " mood " +
                     (c.mood ? std::to_string(static_cast<int>(*c.mood)) : "plain"));
        stack->ClearCash();
        generator->multiplier = c.multiplier;
        generator->reward = c.reward;
        // This replaces the previous bonus: two cases in a row pass 5, yet the second pays 14 + 5
        // and not 14 + 10.
        generator->AddRewardBonus(c.bonus);
        // GetReward takes no mood, so it matches the landed amount just for plain payments.
        if (!c.mood) {
            EXPECT_EQ(generator->GetReward(), c.paid);
        }
        if (c.mood) {
            generator->_AddCash(*c.mood);
        } else {
            generator->_AddCash();
        }
        // 14 steps stop short of the landing and two more pass it, which pins the delay between
        // 0.7 and 0.8 s.
        RunSeconds(0.7f);
        EXPECT_EQ(stack->cashAmount, 0) << "still waiting";
        RunSeconds(0.1f);
        EXPECT_EQ(stack->cashAmount, c.paid);
    }
}

// The multiplier is read when the cash lands, not when the payment is requested, so a boost counts
// only if it is on at that moment.
TEST_F(CashGeneratorPay, ABoostEndingDuringTheWaitLowersThatPayment) {
    PlayerStats& stats = engine::GameObject::Create("Player").AddComponent<PlayerStats>();
    // The boost reaches the generators listed here, so the list must be filled before BoostProfit
    // is called.
    stats.cashGenerators = {engine::Ref<CashGenerator>(generator)};
    stats.BoostProfit(2.0f, 0.5f);
    EXPECT_FLOAT_EQ(generator->multiplier, 2.0f);
    generator->_AddCash(); // called while the boost is on
    RunSeconds(0.8f);
    EXPECT_EQ(stack->cashAmount, 10) << "the boost ended 0.25 s before the cash landed";

    stack->ClearCash();
    generator->_AddCash();
    RunSeconds(0.5f);
    stats.BoostProfit(2.0f, 5.0f); // starts during the wait
    RunSeconds(0.3f);
    EXPECT_EQ(stack->cashAmount, 20);
}

TEST_F(CashGeneratorPay, OverlappingPaymentsEachLandOnTimeAndOnlyPlainOnesRaiseOnCashAdd) {
    int raised = 0;
    generator->OnCashAdd.AddListener([&raised] { ++raised; });
    generator->_AddCash();
    RunSeconds(0.3f);
    generator->_AddCash();
    // Requested in the same frame as a plain payment, so the two waits run side by side; both land
    // about 1.05 s after the first request.
    generator->_AddCash(Emotions::happy);
    RunSeconds(0.5f); // 0.8 s after the first
    EXPECT_EQ(stack->cashAmount, 10);
    EXPECT_EQ(raised, 1);
    RunSeconds(0.3f);
    EXPECT_EQ(stack->cashAmount, 40) << "10 + 10 + 20";
    EXPECT_EQ(raised, 2) << "not for the mood payment";
    EXPECT_EQ(EconomicManager::StacksCashAmount, 40);

    generator->_AddCashAmount(7);
    EXPECT_EQ(stack->cashAmount, 47) << "at once";
    // Despite its name, the whole amount is on the pile on return, with no step in between.
    generator->_AddCashAmountSlowly(3);
    EXPECT_EQ(stack->cashAmount, 50);
}

TEST_F(CashGeneratorPay, APaymentWithoutAPileIsLostWithAWarning) {
    generator->cashStack = {};
    engine::LogCapture logs;
    generator->_AddCash();
    RunSeconds(0.8f);
    EXPECT_TRUE(logs.ContainsFragment("CashGenerator Counter: no cash stack"));
    // The economy total rises only with cash that reaches a pile.
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
}

TEST_F(CashGeneratorPay, InARebuiltCinemaMoodPaymentsShowTheirAmountAboveThePile) {
    engine::GameObject& bubble = engine::GameObject::Create("BonusBubble");
    bubble.AddComponent<engine::Text>();
    bubble.AddComponent<engine::Animator>();
    bubble.SetActive(false);
    PrestigeLevelManager::CashStackBonusUI = engine::Ref<engine::GameObject>(&bubble);
    PrestigeLevelManager::prestigeLevel = 1;
    // A new generator is needed because the fixture's one started at level 0; level and template
    // are set before this one is created.
    CashGenerator& rebuilt = engine::GameObject::Create("RebuiltCounter").AddComponent<CashGenerator>();
    rebuilt.cashStack = engine::Ref<CashStack>(stack);
    rebuilt.reward = 15;
    engine.Step(kFrame);

    ASSERT_EQ(rebuilt.transform().childCount(), 1);
    const engine::Transform& copy = rebuilt.transform().GetChild(0);
    EXPECT_FLOAT_EQ(copy.localPosition().y, 2.0f);
    EXPECT_NEAR(copy.eulerAngles().y, 180.0f, 1e-3f);
    ASSERT_TRUE(rebuilt.bonusText);
    EXPECT_EQ(&rebuilt.bonusText->gameObject(), &copy.gameObject()) << "the copy's label, not the template's";
    rebuilt._AddCash(Emotions::upset);
    RunSeconds(0.8f);
    // 15 * 1.5 = 22.5, and the label shows the same truncated amount that the pile receives.
    EXPECT_EQ(rebuilt.bonusText->text, "+$22");
    EXPECT_EQ(stack->cashAmount, 22);
}

// At level 0 a mood payment still pays in full, 10 * 2 = 20, with no label to write to.
TEST_F(CashGeneratorPay, OutsideARebuiltCinemaNoBubbleIsMade) {
    EXPECT_EQ(generator->transform().childCount(), 0);
    EXPECT_FALSE(generator->bonusText);
    generator->_AddCash(Emotions::happy);
    RunSeconds(0.8f);
    EXPECT_EQ(stack->cashAmount, 20);
}
