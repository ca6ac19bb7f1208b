// The shipped cinemas' daily quests and boss race: what each level lists, and the first cinema
// played by the scripted player until a delivery task is finished, its tokens claimed and the
// boss's ladder recalculated.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEventUI.h"
#include "game/events/DailyEvents.h"
#include "game/state/EconomicManager.h"
#include "game/state/SaveLoadSystem.h"
#include "platform/core/Find.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tools/bot/BotRun.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>
#include <set>

using shippedtest::ShippedGame;

namespace {

TEST(ShippedDailyQuests, EveryCinemaListsQuestsThatItsOwnGiversCanFill) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / "daily-lists");
    ShippedGame game("daily-lists");
    game.EnterFirstCinema();
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(level);
        engine::SceneManager::LoadScene(level);
        game.engine.RunUntil([level] { return engine::SceneManager::GetActiveScene().name == level; },
                             60 * 8);
        game.engine.RunRealSeconds(1.0f);
        DailyEvents* daily = engine::FindObjectOfType<DailyEvents>(true);
        ASSERT_TRUE(daily);
        const auto& savables = SaveLoadSystem::instance->savables;
        EXPECT_TRUE(std::any_of(savables.begin(), savables.end(), [daily](const auto& s) {
            return s.get() == static_cast<ISavable*>(daily);
        })) << "the save cycle loads and saves the set";
        std::set<DailyTaskLogic> groups;
        std::set<DailyTaskType> types;
        std::set<const DailyTaskInfo*> catalogue;
        int deliverable = 0;
        for (const auto& ref : daily->tasks) {
            ASSERT_TRUE(ref);
            groups.insert(ref->logic);
            EXPECT_TRUE(types.insert(ref->type).second) << "one info per type: " << ref->name();
            catalogue.insert(ref.get());
            if (daily->IsDeliverable(*ref)) ++deliverable;
        }
        EXPECT_EQ(groups.size(), 6u) << "every logic group";
        EXPECT_GT(deliverable, daily->taskAmount);
        for (const auto* list : {&daily->FirstDayTasks, &daily->SecondDayTasks}) {
            EXPECT_EQ(static_cast<int>(list->size()), daily->taskAmount);
            for (const auto& ref : *list)
                EXPECT_TRUE(catalogue.count(ref.get()))
                    << "a stored day task must load back: " << ref->name();
        }
        ASSERT_TRUE(daily->sideTask);
        EXPECT_EQ(daily->sideTask->type, DailyTaskType::OpenSpecificBuildingZone);
        EXPECT_FALSE(catalogue.count(daily->sideTask.get()));
        ASSERT_TRUE(BossCompetitionManager::Instance);
        EXPECT_GE(BossCompetitionManager::Instance->dominanceLevelScripts.size(), 10u);
    }
}

TEST(ShippedDailyQuests, TheFirstCinemaEnablesTheQuestsAndAClaimMovesTheBoss) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / "daily-play");
    ShippedGame game("daily-play");
    game.EnterFirstCinema();
    DailyEvents* daily = engine::FindObjectOfType<DailyEvents>(true);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->currentIteration, -1) << "nothing starts before the quests are enabled";

    bot::BotRunDef def;
    def.seconds = engine::Time::time + 200.0f;
    def.until = [daily] { return !daily->selectedTasks.empty() && daily->selectedTasks[0]->isCompleted; };
    bot::RunBot(game.engine, def);
    ASSERT_TRUE(engine::PlayerPrefs::HasKey(DailyEvents::EnabledDailyEventButtonKey))
        << "enabled by the first task";
    ASSERT_FALSE(daily->selectedTasks.empty());
    const DailyTask& first = *daily->selectedTasks[0];
    EXPECT_EQ(first.taskType, DailyTaskType::DeliveredReels);
    ASSERT_TRUE(first.isCompleted) << "the bot delivers reels";
    ASSERT_TRUE(BossCompetitionManager::Instance);
    ASSERT_TRUE(BossCompetitionManager::Instance->IsBossCompetitionActive())
        << "opened after the second task";

    daily->_ShowDailyEventUI();
    ASSERT_FALSE(daily->dailyEventsUIs.empty());
    const int credits = EconomicManager::GetBalanceByType(CurrencyType::dominationCredits);
    daily->dailyEventsUIs[0]->OnTakeReward();
    game.engine.RunRealSeconds(0.5f);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::dominationCredits),
              credits + first.dailyTaskInfo->rewardTokens);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(BossCompetitionManager::PlayerDomCreditsKey, -1),
              credits + first.dailyTaskInfo->rewardTokens)
        << "the ladder was recalculated on the credit";
    EXPECT_TRUE(engine::PlayerPrefs::HasKey(BossCompetitionManager::BossDomLevelKey));
}

// A player holding coupons sees the ticket in place of the advert on a row's change button; the
// click takes one coupon and changes that row's task.
TEST(ShippedDailyQuests, ARowsTicketButtonTakesACouponAndChangesItsTask) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / "daily-ticket");
    ShippedGame game("daily-ticket");
    game.EnterFirstCinema();
    ASSERT_TRUE(DebugManager::instance);
    DebugManager::instance->RemoveInterAndBannerAds = true;
    game.SkipIntro();
    DailyEvents* daily = engine::FindObjectOfType<DailyEvents>(true);
    ASSERT_TRUE(daily);
    daily->_EnableDailyEvents();
    game.engine.RunFrames(2);
    ASSERT_FALSE(daily->selectedTasks.empty());
    EconomicManager::AddCurrency(CurrencyType::coupons, 2, false);
    daily->_ShowDailyEventUI();
    game.engine.RunRealSeconds(0.5f);
    ASSERT_FALSE(daily->dailyEventsUIs.empty());
    DailyEventUI& row = *daily->dailyEventsUIs[0];
    const DailyTaskInfo* before = daily->selectedTasks[0]->dailyTaskInfo;

    engine::Transform* ticket = row.transform().Find("Change/TicketButton");
    engine::Transform* advert = row.transform().Find("Change/AdvertButton");
    ASSERT_TRUE(ticket && advert);
    EXPECT_TRUE(ticket->gameObject().activeInHierarchy());
    EXPECT_FALSE(advert->gameObject().activeInHierarchy()) << "coupons held: the ticket shows";
    auto* rect = dynamic_cast<engine::RectTransform*>(ticket);
    ASSERT_TRUE(rect);
    const auto hits = engine::EventSystem::Of().RaycastAll(rect->ScreenRect().center());
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(hits.front().gameObject.get(), &ticket->gameObject()) << "nothing covers the button";
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
    game.engine.RunRealSeconds(0.5f);

    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons), 1);
    ASSERT_FALSE(daily->selectedTasks.empty());
    EXPECT_NE(daily->selectedTasks[0]->dailyTaskInfo, before) << "the row's task was changed";
}

} // namespace
