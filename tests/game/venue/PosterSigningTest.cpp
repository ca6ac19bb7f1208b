// The poster signing on its own: tiers and rewards, the reward by the slider's value, the speed-up,
// the 60 s wait, the completion and summon choices on a scripted kit, and the saved counters.

#include "CelebrityVisitFixture.h"
#include "tests/game/ui/KitEvents.h"

#include "game/state/SaveLoadSystem.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/kit/ScriptedKit.h"

namespace venue_test {
namespace {

// Checks the posters, money and saved values of a signing visit by setting the fixture's objects
// directly and stepping time. Tables of cases drive the tier, payout, speed-up, completion and
// summon tests, while single tests cover the wait and the counters. A visit usually goes through
// Begin, SeatCelebrity, Deliver and Sign in that order, and what was signed then decides the tier.
// With the fixture's own settings the third limit is 45 posters and pays 1450, and many expected
// numbers go back to these two. Choices adds a scripted kit, so that adverts can be answered and
// reported events read.
class PosterSigning : public CelebrityVisitFixture {};

// ---- tiers ----

struct TierCase {
    // Inputs come first, then the expected limits and rewards. In the LevelTwo row the limits are
    // 10, 27 and 45: the first equals the receiver's size, and the second lies half way to the
    // third, rounded down (10 + 35 / 2 = 27). The slider's maximum is the third limit plus the
    // capacity, 45 + 5 = 50.
    const char* name;
    int receiverSize, capacity, level, rewardPerItem, bagPrice;
    float bagFactor;
    int first, second, third, sliderMax;
    // The first two rewards are the limit times the reward per item, as in 27 * 10 = 270. The
    // third adds the bag price times its factor: 45 * 10 + 1000 * 1.0 = 1450. In the rounding row
    // this is 27 * 20 = 540 plus 1003 * 0.5 = 501.5, rounded to 502, which makes 1042.
    int firstReward, secondReward, thirdReward;
};

class Tiers : public CelebrityVisitFixture, public ::testing::WithParamInterface<TierCase> {};

TEST_P(Tiers, FollowTheReceiverTheCapacityAndTheLevel) {
    const TierCase& c = GetParam();
    receiver->maxAmount = c.receiverSize;
    stats->capacity = c.capacity;
    work->celebrityLevelValue = c.level;
    generator->reward = c.rewardPerItem;
    // With both ends of the price range equal, the bag price has one possible value and the third
    // reward can be compared exactly.
    monitor->minAllowedValue = monitor->maxAllowedValue = c.bagPrice;
    work->multiplierSoftBag = c.bagFactor;
    Begin();
    // Run after all the inputs are in place, since the limits, the slider's maximum and the
    // rewards checked below are worked out from them.
    work->PlayerRewardSliderSetup();
    EXPECT_EQ(work->rewardFirstLimit, c.first);
    EXPECT_EQ(work->rewardSecondLimit, c.second);
    EXPECT_EQ(work->rewardThirdLimit, c.third);
    EXPECT_FLOAT_EQ(work->playerRewardSliderPrediction->MaxValue(), static_cast<float>(c.sliderMax));
    EXPECT_EQ(work->rewardFirstLevel, c.firstReward);
    EXPECT_EQ(work->rewardSecondLevel, c.secondReward);
    EXPECT_EQ(work->rewardThirdLevel, c.thirdReward);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Tiers,
    ::testing::Values(TierCase{"NoSavedLevel", 10, 5, 0, 10, 1000, 1.0f, 10, 17, 25, 30, 100, 170, 1250},
                      TierCase{"LevelTwo", 10, 5, 2, 10, 1000, 1.0f, 10, 27, 45, 50, 100, 270, 1450},
                      TierCase{"BagFactorRoundsHalfToEven", 4, 3, 1, 20, 1003, 0.5f, 4, 15, 27, 30, 80, 300,
                               1042},
                      TierCase{"EmptyReceiver", 0, 0, 0, 10, 1000, 0.0f, 0, 7, 15, 15, 0, 70, 150}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- reward by the slider ----

struct RewardCase {
    // The rows sit on the edges of the tiers: 9 is still below the first limit, while 10, 27 and
    // 45 already reach theirs, so a limit counts as reached when it is met exactly.
    const char* name;
    int value;
    bool completed;
    int grade, money;
    bool card;
};

class RewardBySlider : public CelebrityVisitFixture, public ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardBySlider, PaysTheTierReached) {
    const RewardCase& c = GetParam();
    Begin();
    SeatCelebrity();
    work->PlayerRewardSliderSetup(); // 10, 27, 45 paying 100, 270, 1450
    work->playerRewardSliderPrediction->ChangeSliderValue(c.value);
    // A completion raises the money to the top reward whatever the slider shows, but leaves the
    // grade alone: at 9 it pays 1450 with grade 0. The card follows the grade and not the money,
    // so it stays shut there and opens at 45 or more.
    work->prolong = c.completed;
    work->CalculateCashReward();
    EXPECT_EQ(work->eventRewardNumber, c.grade);
    EXPECT_EQ(work->eventMoneyValue, c.money);
    // Holds the top reward for a completed visit and stays 0 otherwise, even at 45, where the tier
    // alone already pays the same 1450.
    EXPECT_EQ(work->prolongCashValue, c.completed ? 1450 : 0);
    EXPECT_EQ(ann->isOpen, c.card);
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardBySlider,
                         ::testing::Values(RewardCase{"BelowFirst", 9, false, 0, 0, false},
                                           RewardCase{"First", 10, false, 1, 100, false},
                                           RewardCase{"Second", 27, false, 2, 270, false},
                                           RewardCase{"Third", 45, false, 3, 1450, true},
                                           RewardCase{"BelowFirstCompleted", 9, true, 0, 1450, false},
                                           RewardCase{"SecondCompleted", 30, true, 2, 1450, false},
                                           RewardCase{"ThirdCompleted", 50, true, 3, 1450, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the speed-up ----

struct SpeedUpCase {
    const char* name;
    int visit; // the seating's number in the level
    int roll;  // the visit's roll where it counts
    float step;
};

class SpeedUp : public CelebrityVisitFixture, public ::testing::WithParamInterface<SpeedUpCase> {};

TEST_P(SpeedUp, StepsByTheRollFromTheThirdVisitOnAndStaysWithinItsBounds) {
    const SpeedUpCase& c = GetParam();
    Begin();
    // Seating counts the visit, so the counter starts one short: for the third visit it is set to
    // 2 and becomes 3.
    work->starComeTimes = c.visit - 1;
    SeatCelebrity();
    if (c.visit > 2)
        work->randomWinChance = c.roll;
    else
        EXPECT_EQ(work->randomWinChance, 100);
    Sign(0);
    // One below the limit must leave the delay at 1.0, and the limit itself must already shorten
    // it. With a step of 0.17 the delay then reads 0.83.
    work->predictionValue = work->rewardFirstLimit - 1;
    work->_OnItemsSubtract();
    EXPECT_FLOAT_EQ(queue->delayManagerWork, 1.0f) << "no speed-up below the first limit";
    work->predictionValue = work->rewardFirstLimit;
    work->_OnItemsSubtract();
    EXPECT_NEAR(queue->delayManagerWork, 1.0f - c.step, 1e-5f);
    // Enough calls to reach the floor with either step: from 1.0 down to 0.3 takes 18 steps of
    // 0.04, or 5 of 0.17. The remaining calls show that the delay stays there.
    for (int i = 0; i < 40; ++i)
        work->_OnItemsSubtract();
    EXPECT_FLOAT_EQ(queue->delayManagerWork, 0.3f) << "never below the minimum";
}

INSTANTIATE_TEST_SUITE_P(Cases, SpeedUp,
                         ::testing::Values(SpeedUpCase{"FirstVisit", 1, 0, 0.04f},
                                           SpeedUpCase{"SecondVisit", 2, 0, 0.04f},
                                           SpeedUpCase{"ThirdVisitLowRoll", 3, 0, 0.17f},
                                           SpeedUpCase{"ThirdVisitRoll79", 3, 79, 0.17f},
                                           SpeedUpCase{"ThirdVisitRoll80", 3, 80, 0.04f},
                                           SpeedUpCase{"FifthVisitRoll99", 5, 99, 0.04f}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the wait ----

TEST_F(PosterSigning, AReceiverFilledWithinTheWaitStopsIt) {
    Begin();
    SeatCelebrity();
    Seconds(30.0f);
    // Ten posters fill the receiver, whose size is also the first limit. The 30 s before and the
    // 40 s after add up to 70, past the end of the wait, so a celebrity still seated shows that it
    // really stopped.
    Deliver(10);
    Step();
    EXPECT_FALSE(work->timerWaitPlayerIsRunning);
    Seconds(40.0f);
    EXPECT_TRUE(StarIn(CelebrityState::Sits));
}

TEST_F(PosterSigning, ANeverFilledReceiverEndsTheVisitAtSixtySecondsWithoutAReward) {
    Begin();
    SeatCelebrity();
    Deliver(4);
    Sign(1);
    // This and the next second bracket the end of the wait: still seated at 59.5 s, leaving by
    // 60.5 s.
    Seconds(59.5f);
    EXPECT_TRUE(StarIn(CelebrityState::Sits));
    Seconds(1.0f);
    EXPECT_TRUE(StarIn(CelebrityState::WalkToExit));
    // One poster was signed and the first tier needs ten, so nothing is paid.
    EXPECT_EQ(work->eventMoneyValue, 0);
    EXPECT_EQ(receiver->curAmount, 3) << "the receiver keeps what it holds";
    EXPECT_FALSE(ann->isOpen);
    // Leaves time for a payment to arrive. In the paid visits the cash is on the stack 1.1 s after
    // the close.
    Seconds(2.0f);
    EXPECT_EQ(stack->cashAmount, 0);
}

TEST_F(PosterSigning, AnOpenResultsWindowHidesWhenTheWaitRunsOut) {
    Begin();
    SeatCelebrity();
    room->SetReady(true);
    Deliver(3);
    // The receiver is emptied without ever having been full, so the results open while the wait
    // goes on.
    Sign(3);
    ASSERT_TRUE(StepUntil([this] { return results->activeSelf(); }, 2 * kPerSecond));
    ASSERT_TRUE(work->timerWaitPlayerIsRunning) << "never full: the wait still runs";
    ASSERT_TRUE(StepUntil([this] { return !StarIn(CelebrityState::Sits); }, 60 * kPerSecond));
    EXPECT_FALSE(results->activeSelf());
    // A completion bought now brings nothing and costs nothing.
    EconomicManager::AddCurrency(CurrencyType::gems, 15);
    // Read after the top-up and before the payment, so finding the same balance at the end means
    // the 15 gems came back.
    const int gems = EconomicManager::gemsAmount();
    ASSERT_TRUE(EconomicManager::TryTakeGems(15));
    work->_GemsAddPosters();
    Seconds(0.5f);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems);
    EXPECT_EQ(receiver->curAmount, 0);
}

TEST_F(PosterSigning, AWaitRunningOutAfterACompletionClosesWithTheTopReward) {
    Begin();
    SeatCelebrity();
    room->SetReady(true);
    Deliver(3);
    Sign(3);
    ASSERT_TRUE(StepUntil([this] { return results->activeSelf(); }, 2 * kPerSecond));
    work->_GemsAddPosters();
    Seconds(0.5f);
    EXPECT_TRUE(work->advUsed);
    // Three posters are signed already, so 45 - 3 = 42 are added.
    EXPECT_EQ(receiver->curAmount, 42) << "the completion adds up to the third limit";
    EXPECT_FALSE(work->timerWaitPlayerIsRunning) << "holding more than the capacity counts as full";
    // Below the capacity again, a wait started anew runs out before the posters are signed.
    Sign(35);
    work->StartWaitPlayerTimer(1.0f);
    Seconds(1.1f);
    EXPECT_TRUE(StarIn(CelebrityState::WalkToExit));
    EXPECT_TRUE(ann->isOpen) << "closed as the results close: the card opens";
    Seconds(1.1f);
    EXPECT_EQ(stack->cashAmount, 1450);
}

// ---- completion and summon choices on the kit ----

class Choices : public CelebrityVisitFixture {
protected:
    // Installs the scripted kit and wires both advert triggers to the signing, which closes the
    // loop: a request goes to the kit, its answer fires the trigger's event, and that event calls
    // back into work. The kit's ownership moves to PublisherKit, and the raw pointer kept here is
    // for scripting answers and reading calls while that instance is installed.
    Choices() {
        auto owned = std::make_unique<engine::ScriptedKit>();
        kit = owned.get();
        engine::PublisherKit::SetInstance(std::move(owned));
        kit->SetRewardedReady(true);
        GameObject& adverts = GameObject::Create("Adverts");
        adverts.SetActive(false); // triggers first, then the manager collects them
        auto& posters =
            GameObject::Create("Posters", &adverts.transform()).AddComponent<RewardedAdvTrigger>();
        posters.RewardedAdsType = RewardedAdvType::Celebrity_Add20Posters;
        posters.OnShowSuccess.AddListener([this] { work->_AdvAddPosters(); });
        posters.OnShowFailed.AddListener([this] { work->_AdvAddPostersFailed(); });
        auto& summon = GameObject::Create("Summon", &adverts.transform()).AddComponent<RewardedAdvTrigger>();
        summon.RewardedAdsType = RewardedAdvType::Celebrity_GetNewPerson;
        summon.OnShowSuccess.AddListener([this] { work->_AdvGetNewCelebrity(); });
        adverts.AddComponent<RewardedAdvManager>();
        adverts.SetActive(true);
    }
    // Takes the scripted kit out again so that it does not stay installed for the tests that
    // follow. The kit pointer must not be used after this.
    ~Choices() override { engine::PublisherKit::SetInstance(nullptr); }

    // A seated visit whose receiver ran dry after three posters: the results show.
    void ResultsShown() {
        Begin();
        SeatCelebrity();
        room->SetReady(true);
        Deliver(3);
        Sign(3);
        ASSERT_TRUE(StepUntil([this] { return results->activeSelf(); }, 2 * kPerSecond));
        // Drops what the arrival and the opening window reported, so the first popup event a test
        // reads belongs to its own choice.
        kit->ClearCalls();
    }
    // Keeps the order in which the events were reported, which the completion test relies on:
    // first the choice, then the close.
    std::vector<std::string> PopupResults() const {
        std::vector<std::string> out;
        for (const auto& e : kitevents::Events(*kit, "popupAction"))
            out.push_back(kitevents::Param(e, "popupResult"));
        return out;
    }
    // Expects exactly one spend. Since it returns a value it cannot use a fatal assertion, so it
    // hands back an empty call when there is none and the test goes on to fail on its parameters.
    engine::KitCall Spend() const {
        auto spends = kitevents::Events(*kit, "spentTransaction");
        EXPECT_EQ(spends.size(), 1u);
        return spends.empty() ? engine::KitCall{} : spends.back();
    }

    engine::ScriptedKit* kit = nullptr;
};

struct CompletionCase {
    const char* name;
    // Picks the handler in the test's switch. The advert and the ticket share one entry point and
    // differ only in its flag, which is true for the ticket.
    int choice; // 0 advert, 1 ticket, 2 gems, 3 film tickets
    CurrencyType prolongType;
    const char* action;
    const char* spendCurrency; // "" when nothing is spent
    const char* spendAmount;
};

class Completion : public Choices, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(Completion, AddsThePostersAndReportsTheChoice) {
    const CompletionCase& c = GetParam();
    ResultsShown();
    // Matters to the advert row, where the posters come with the answer after half a second. The
    // window has to be gone before that, and the full second waited below covers the delay.
    kit->SetRewardedAnswer(engine::AdResult::Success, 0.5f);
    switch (c.choice) {
    case 0:
        work->_AdvTryAddPosters(false);
        break;
    case 1:
        work->_AdvTryAddPosters(true);
        break;
    case 2:
        work->_GemsAddPosters();
        break;
    default:
        work->_FilmTicketsAddPosters();
        break;
    }
    EXPECT_FALSE(results->activeSelf());
    Seconds(1.0f);
    // The third limit less the three signed before the results opened: 45 - 3 = 42.
    EXPECT_EQ(receiver->curAmount, 42);
    EXPECT_TRUE(work->prolong);
    EXPECT_EQ(work->ProlongType, c.prolongType);
    EXPECT_TRUE(StarIn(CelebrityState::Sits)) << "seated again";
    EXPECT_TRUE(queue->Purchased()) << "the queue opens again";
    const std::vector<std::string> popups = PopupResults();
    // Fatal, because the two lines after it index the list.
    ASSERT_GE(popups.size(), 2u);
    EXPECT_EQ(popups[0], c.action);
    EXPECT_EQ(popups[1], "close");
    if (*c.spendCurrency) {
        const engine::KitCall spend = Spend();
        EXPECT_EQ(kitevents::Param(spend, "currencyName"), c.spendCurrency);
        EXPECT_EQ(kitevents::Param(spend, "amount"), c.spendAmount);
        EXPECT_EQ(kitevents::Param(spend, "source"), "AddPosters");
    } else {
        EXPECT_TRUE(kitevents::Events(*kit, "spentTransaction").empty());
        // The advert row spends no currency but must have shown exactly one advert.
        EXPECT_EQ(kit->CallsOf(engine::KitCallKind::ShowRewarded).size(), 1u);
    }
    // Signed to the end, the visit closes at once with the top reward and the card.
    Sign(42);
    ASSERT_TRUE(StepUntil([this] { return StarIn(CelebrityState::WalkToExit); }, 3 * kPerSecond));
    EXPECT_TRUE(ann->isOpen);
    Seconds(1.1f);
    EXPECT_EQ(stack->cashAmount, 1450);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Completion,
    ::testing::Values(CompletionCase{"Advert", 0, CurrencyType::RV, "accepted_used_Ads", "", ""},
                      CompletionCase{"Ticket", 1, CurrencyType::coupons, "accepted_used_Tickets", "coupons",
                                     "1"},
                      CompletionCase{"Gems", 2, CurrencyType::gems, "accepted_used_Gems", "gems", "15"},
                      CompletionCase{"FilmTickets", 3, CurrencyType::filmTickets, "accepted_used_FilmTickets",
                                     "filmTickets", "30"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Choices, AFailedAdvertGivesTheResultsWindowBack) {
    ResultsShown();
    // Kept to show that an advert that failed does not record a way of paying, just as it neither
    // completes the visit nor adds posters.
    const CurrencyType before = work->ProlongType;
    kit->SetRewardedAnswer(engine::AdResult::Failed, 0.5f);
    work->_AdvTryAddPosters(false);
    EXPECT_FALSE(results->activeSelf());
    Seconds(1.0f);
    EXPECT_TRUE(results->activeSelf());
    EXPECT_FALSE(work->prolong);
    EXPECT_EQ(work->ProlongType, before);
    EXPECT_EQ(receiver->curAmount, 0);
    EXPECT_TRUE(StarIn(CelebrityState::Sits));
    // The close still works.
    Seconds(2.1f);
    closeButton->onClick.Invoke();
    EXPECT_TRUE(StarIn(CelebrityState::WalkToExit));
}

struct SummonCase {
    const char* name;
    int choice; // 0 advert with a ticket, 1 gems, 2 film tickets
    CurrencyType currency;
    int price;
};

class Summon : public Choices, public ::testing::WithParamInterface<SummonCase> {
protected:
    // Adds the price and takes it again, so the balance ends where it began and any later rise is
    // a refund made by the handler. The window is opened first because a successful summon is
    // expected to close it.
    void Pay(const SummonCase& c) {
        EconomicManager::AddCurrency(c.currency, c.price);
        ASSERT_TRUE(EconomicManager::TryTake(c.currency, c.price)); // the button took it
        summonWindow->SetActive(true);
        switch (c.choice) {
        case 0:
            work->_AdvTryAddCelebrity(true);
            break;
        case 1:
            work->_AddCelebrityGems();
            break;
        default:
            work->_AddCelebrityFilmTickets();
            break;
        }
    }
};

TEST_P(Summon, BringsACelebrityOrGivesThePaymentBack) {
    const SummonCase& c = GetParam();
    Begin();
    kit->ClearCalls();
    // Taken before any payment. After the summon that works the balance is back at this value.
    // After the refused one it is higher by the price: for gems, base + 10 - 10 + 10.
    const int base = EconomicManager::GetBalanceByType(c.currency);
    Pay(c);
    EXPECT_TRUE(arrivals->celebrityCurrent) << "a celebrity comes at once";
    EXPECT_FALSE(summonWindow->activeSelf());
    EXPECT_EQ(EconomicManager::GetBalanceByType(c.currency), base);
    const engine::KitCall spend = Spend();
    EXPECT_EQ(kitevents::Param(spend, "source"), "CallCelebrity");
    EXPECT_EQ(kitevents::Param(spend, "amount"), std::to_string(c.price));

    // A second summon while one is present brings nobody and gives the payment back.
    kit->ClearCalls();
    Pay(c);
    EXPECT_EQ(EconomicManager::GetBalanceByType(c.currency), base + c.price);
    // A refunded summon must not be reported as spending. The calls were cleared before the second
    // payment, so the first summon's event cannot show up here.
    EXPECT_TRUE(kitevents::Events(*kit, "spentTransaction").empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, Summon,
                         ::testing::Values(SummonCase{"Ticket", 0, CurrencyType::coupons, 1},
                                           SummonCase{"Gems", 1, CurrencyType::gems, 10},
                                           SummonCase{"FilmTickets", 2, CurrencyType::filmTickets, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Choices, AnArrivalClosesTheSummonWindowAndAnEmptyDrawRefunds) {
    Begin();
    summonWindow->SetActive(true);
    arrivals->CheckToCreateNewCelebrity(false);
    EXPECT_FALSE(summonWindow->activeSelf());
    // Switching the celebrity off is enough for the visit to count as over, so the next summon
    // gets as far as the draw and is not refused for someone being present.
    arrivals->celebrityCurrent->SetActive(false); // gone
    celebrities->allCelebritiesData.clear();      // the draw yields nobody
    EconomicManager::AddCurrency(CurrencyType::gems, 10);
    // Read between the top-up and the payment, so an equal balance afterwards proves the refund.
    const int gems = EconomicManager::gemsAmount();
    ASSERT_TRUE(EconomicManager::TryTakeGems(10));
    work->_AddCelebrityGems();
    EXPECT_FALSE(arrivals->celebrityCurrent);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems);
}

// ---- saved counters ----

TEST_F(PosterSigning, TheFourCountersSaveUnderTheLevelSuffixAndTheLevelReadsZeroWhenAbsent) {
    Begin();
    // Four different numbers, so that two counters saved under each other's keys would be noticed.
    work->starEventCountOffer = 4;
    work->starComeTimes = 5;
    work->starEventCountPlay = 3;
    work->celebrityLevelValue = 7;
    work->Save();
    const std::string suffix = SaveLoadSystem::GetSceneID();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starEventCountOffered" + suffix), 4);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starComeTimes" + suffix), 5);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("starEventCountPlayed" + suffix), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("celebLevelValue" + suffix), 7);
    // Cleared in memory, so the values checked after Load can only come from what was saved.
    work->starEventCountOffer = work->starComeTimes = work->starEventCountPlay = work->celebrityLevelValue =
        0;
    work->Load();
    EXPECT_EQ(work->starEventCountOffer, 4);
    EXPECT_EQ(work->starComeTimes, 5);
    EXPECT_EQ(work->starEventCountPlay, 3);
    EXPECT_EQ(work->celebrityLevelValue, 7);
    work->ResetSave();
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("celebLevelValue" + suffix));
    // Set to something other than 0, so the 0 read afterwards shows that Load overwrites the field
    // when the key is absent and does not leave the old value standing.
    work->celebrityLevelValue = 2;
    work->Load();
    EXPECT_EQ(work->celebrityLevelValue, 0);
    EXPECT_EQ(work->starComeTimes, 0);
}

} // namespace
} // namespace venue_test
