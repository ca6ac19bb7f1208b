// The scripted player earns only what the venue pays: every cash credit of its run comes from a
// visitor served at a counter (or from a pile that held cash when the run began; adverts are
// switched off, since their reward window pays too). The level's
// daily-quest tracker counts every pick-up.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/DailyEventTracker.h"
#include "game/player/CashGenerator.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/venue/QueueController.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/time/Time.h"
#include "tools/bot/BotRun.h"
#include "tools/debug/DebugManager.h"

#include <utility>
#include <vector>

using shippedtest::ShippedGame;

namespace {

int32_t CashOnPiles() {
    int32_t sum = 0;
    for (const CashStack* pile : engine::FindObjectsOfType<CashStack>(true))
        sum += pile->cashAmount;
    return sum;
}

TEST(BotEarnings, EveryCashCreditWasPaidByAVisitorAndCountsForDailyQuests) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / "bot-earnings");
    ShippedGame game("bot-earnings");
    game.EnterFirstCinema();
    // The interstitials' reward window pays level cash too; this run counts the venue alone.
    ASSERT_TRUE(DebugManager::instance);
    DebugManager::instance->RemoveInterAndBannerAds = true;

    // A served visitor pays its counter's generator; count the payment when the serve ends.
    int32_t paidByVenue = 0;
    std::vector<std::pair<QueueController*, engine::ListenerId>> listeners;
    for (QueueController* queue : engine::FindObjectsOfType<QueueController>(true)) {
        listeners.emplace_back(queue, queue->OnWorkSuccessful.AddListener([queue, &paidByVenue] {
            const CashGenerator* generator =
                queue->cashTargetPos ? queue->cashTargetPos->GetComponent<CashGenerator>() : nullptr;
            if (generator) paidByVenue += generator->CalculateReward();
        }));
    }
    int32_t credited = 0;
    const engine::ListenerId id =
        EconomicManager::OnCurrencyAdded.AddListener([&credited](int amount, CurrencyType type, bool) {
            if (EconomicManager::IsCashCurrency(type)) credited += amount;
        });
    const int32_t onPilesBefore = CashOnPiles();
    ASSERT_TRUE(DailyEventTracker::instance) << "the level drops what daily quests count";
    const int countedBefore = DailyEventTracker::instance->CountedAmount(DailyTaskType::PickupMoneyAmount);

    bot::BotRunDef def;
    def.seconds = engine::Time::time + 180.0f;
    const bot::BotRunResult run = bot::RunBot(game.engine, def);

    EconomicManager::OnCurrencyAdded.RemoveListener(id);
    for (auto& [queue, listener] : listeners)
        queue->OnWorkSuccessful.RemoveListener(listener);

    EXPECT_GT(run.last.served, 0);
    EXPECT_GT(credited, 0) << "the bot collected nothing the venue paid";
    // A payment still on its way to the pile at the end was counted but not collected.
    EXPECT_LE(credited, onPilesBefore + paidByVenue - CashOnPiles())
        << "cash reached the wallet that no visitor paid";
    ASSERT_TRUE(DailyEventTracker::instance);
    EXPECT_EQ(DailyEventTracker::instance->CountedAmount(DailyTaskType::PickupMoneyAmount) - countedBefore,
              credited);
}

} // namespace
