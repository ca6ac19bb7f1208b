// The shipped cinemas' daily quests and boss race: what each level lists, and the first cinema
// played by the scripted player until a delivery task is finished, its tokens claimed and the
// boss's ladder recalculated.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/BossCompetitionManager.h"
#include "game/events/DailyEventUI.h"
#include "game/events/DailyEvents.h"
#include "game/events/DailyTask.h"
#include "game/events/DominanceLevelScript.h"
#include "game/player/BuildingZone.h"
#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/state/EconomicManager.h"
#include "game/state/MoveUIObject.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/core/Find.h"
#include "platform/input/InputInjector.h"
#include "platform/time/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "tools/bot/BotRun.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>
#include <set>

using shippedtest::ShippedGame;

namespace {

// The tests run the shipped levels in a live engine and check the quests and the boss race both as
// level data and in play. Each one clears a temporary folder named after its own game before
// starting, enters the first cinema, then acts through the bot, the panels, a zone or a key. The
// results are read from the selected tasks, the currency balances and PlayerPrefs. Game time moves
// only while a test runs the engine, so clicks, claims and builds are followed by a short run
// before their effect is checked.
TEST(ShippedDailyQuests, EveryCinemaListsQuestsThatItsOwnGiversCanFill) {
    // Must come before the game is built, so that it cannot load quests left by an earlier run
    // with the same process id. The last path part repeats the ShippedGame name; change both
    // together. A folder that does not exist is no error for remove_all.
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
        // Looked up again for each level, because a scene load replaces the level's objects.
        DailyEvents* daily = engine::FindObjectOfType<DailyEvents>(true);
        ASSERT_TRUE(daily);
        const auto& savables = SaveLoadSystem::instance->savables;
        // Compares addresses through the ISavable base, so this very instance has to be
        // registered, not just some DailyEvents.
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
            // insert reports false for a type already in the set, so the second info of a repeated
            // type is the one named in the failure.
            EXPECT_TRUE(types.insert(ref->type).second) << "one info per type: " << ref->name();
            catalogue.insert(ref.get());
            if (daily->IsDeliverable(*ref)) ++deliverable;
        }
        EXPECT_EQ(groups.size(), 6u) << "every logic group";
        // Strictly more than a full set, so a task is left over to change to: with a taskAmount of
        // 3, at least 4 must be deliverable.
        EXPECT_GT(deliverable, daily->taskAmount);
        for (const auto* list : {&daily->FirstDayTasks, &daily->SecondDayTasks}) {
            EXPECT_EQ(static_cast<int>(list->size()), daily->taskAmount);
            // Matched by pointer, so a day task has to be the same info object that the catalogue
            // lists, not one with equal values.
            for (const auto& ref : *list)
                EXPECT_TRUE(catalogue.count(ref.get()))
                    << "a stored day task must load back: " << ref->name();
        }
        ASSERT_TRUE(daily->sideTask);
        EXPECT_EQ(daily->sideTask->type, DailyTaskType::OpenSpecificBuildingZone);
        // The side task stays out of the catalogue, so a pick from that list cannot bring it up.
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
    // The limit is counted from the current engine time, since entering the cinema has already
    // used some: at 15 seconds it becomes 215.
    def.seconds = engine::Time::time + 200.0f;
    // The set is empty until the quests are enabled during the run, so the emptiness check has to
    // come before the first element is read.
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
    // Read after the panel opens and before the claim, so the difference is the row's reward
    // alone.
    const int credits = EconomicManager::GetBalanceByType(CurrencyType::dominationCredits);
    daily->dailyEventsUIs[0]->OnTakeReward();
    game.engine.RunRealSeconds(0.5f);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::dominationCredits),
              credits + first.dailyTaskInfo->rewardTokens);
    // This stored value is separate from the balance. Starting from 0 credits with a reward of 5,
    // both must read 5; the default of -1 makes a missing key fail.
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
    // Enables the quests directly instead of playing up to the task that does it; the frames that
    // follow give the set time to be picked.
    daily->_EnableDailyEvents();
    game.engine.RunFrames(2);
    ASSERT_FALSE(daily->selectedTasks.empty());
    // Two coupons, so that the 1 expected at the end tells one coupon taken from all of them
    // taken. They are added before the panel opens, so the row is shown with coupons held.
    EconomicManager::AddCurrency(CurrencyType::coupons, 2, false);
    daily->_ShowDailyEventUI();
    game.engine.RunRealSeconds(0.5f);
    ASSERT_FALSE(daily->dailyEventsUIs.empty());
    DailyEventUI& row = *daily->dailyEventsUIs[0];
    // Keeps the info's address for comparison; the task itself is read again after the click, as
    // the change may put another task in the slot.
    const DailyTaskInfo* before = daily->selectedTasks[0]->dailyTaskInfo;

    engine::Transform* ticket = row.transform().Find("Change/TicketButton");
    engine::Transform* advert = row.transform().Find("Change/AdvertButton");
    ASSERT_TRUE(ticket && advert);
    EXPECT_TRUE(ticket->gameObject().activeInHierarchy());
    EXPECT_FALSE(advert->gameObject().activeInHierarchy()) << "coupons held: the ticket shows";
    auto* rect = dynamic_cast<engine::RectTransform*>(ticket);
    ASSERT_TRUE(rect);
    // Casts at the button's centre, the same point that is clicked below. The front hit must be
    // the ticket itself, or the click would land on whatever lies over it.
    const auto hits = engine::EventSystem::Of().RaycastAll(rect->ScreenRect().center());
    ASSERT_FALSE(hits.empty());
    ASSERT_EQ(hits.front().gameObject.get(), &ticket->gameObject()) << "nothing covers the button";
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
    game.engine.RunRealSeconds(0.5f);

    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons), 1);
    ASSERT_FALSE(daily->selectedTasks.empty());
    EXPECT_NE(daily->selectedTasks[0]->dailyTaskInfo, before) << "the row's task was changed";
}

// Late in the first cinema's chain (reached through the developer's task jump, which saves and
// reloads) the next set opens with the side task: build the celebrity area. Building it finishes
// the task.
TEST(ShippedDailyQuests, LateInTheChainTheSetOpensWithTheSideZone) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / "daily-side");
    ShippedGame game("daily-side");
    game.EnterFirstCinema();
    DailyEvents* daily = engine::FindObjectOfType<DailyEvents>(true);
    ASSERT_TRUE(daily && DebugManager::instance && TaskUIManager::instance);
    // Copied into a local because the jump reloads the scene, after which the old daily pointer
    // must not be used.
    const int from = daily->AddSideBZafterTaskN;
    ASSERT_LT(from, TaskUIManager::instance->totalTaskCount) << "the chain reaches the side task";
    DebugManager::instance->SetTaskNumberText(std::to_string(from));
    DebugManager::instance->_SetTaskNumber();
    // The jump leaves the cinema first; entering it again before that would find the old level
    // still active.
    game.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name != "Level_1"; }, 60 * 4);
    game.EnterFirstCinema();
    ASSERT_TRUE(TaskUIManager::instance);
    ASSERT_EQ(TaskUIManager::instance->currentTaskNumber(), from);

    // Fetched again, since the reload created a new DailyEvents.
    daily = engine::FindObjectOfType<DailyEvents>(true);
    ASSERT_TRUE(daily);
    // A set that came back with the save is kept; the quests are enabled by hand only when there
    // is none.
    if (daily->selectedTasks.empty()) daily->_EnableDailyEvents();
    game.engine.RunFrames(2);
    ASSERT_EQ(static_cast<int>(daily->selectedTasks.size()), daily->taskAmount);
    const DailyTask& side = *daily->selectedTasks[0];
    ASSERT_EQ(side.dailyTaskInfo, daily->sideTask.get()) << "the side task leads the set";
    engine::GameObject* area = ShippedGame::Find("Zone_CelebrityArea");
    ASSERT_TRUE(area);
    BuildingZone* zone = area->GetComponent<BuildingZone>();
    ASSERT_TRUE(zone && zone->isSideTask);
    // The task holds its zone both as a reference and as a name, and the two must agree on the
    // same zone.
    EXPECT_EQ(side.requiredBuildingZone.get(), zone);
    EXPECT_EQ(side.requiredBuildingZoneName, "Zone_CelebrityArea#1");
    EXPECT_EQ(side.requiredAmount, 1);

    // Builds the zone by a direct call, so the test needs neither the money nor the walk to it.
    zone->Build(false);
    game.engine.RunRealSeconds(1.0f);
    EXPECT_TRUE(daily->selectedTasks[0]->isCompleted) << "building the zone finishes the side task";
}

// Every rung's cash reward has its flying cash; claiming a cash rung in the first cinema sends
// icons off. The developer key of the developer menu adds credits in the shipped level.
TEST(ShippedDailyQuests, BossCellsFlyTheirCashAndTheDeveloperKeyAddsCredits) {
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                ("cinema-shipped-" + std::to_string(::getpid())) / "boss-cash");
    ShippedGame game("boss-cash");
    game.EnterFirstCinema();
    game.SkipIntro();
    BossCompetitionManager* boss = BossCompetitionManager::Instance.get();
    ASSERT_TRUE(boss);
    // Follows the chain from cell to cash object to emitter to its data. The links that are
    // dereferenced next use ASSERT, so a gap stops the test with the cell's name in the trace.
    for (const auto& cell : boss->dominanceLevelScripts) {
        ASSERT_TRUE(cell);
        SCOPED_TRACE(cell->gameObject().name());
        ASSERT_TRUE(cell->cashDependObject);
        const UniversalProjectile* emitter = cell->cashDependObject->universalProjectile.get();
        ASSERT_TRUE(emitter);
        EXPECT_TRUE(emitter->data);
    }

    const int before = EconomicManager::GetBalanceByType(CurrencyType::dominationCredits);
    engine::InputInjector::TapKey(engine::KeyCode::M);
    // The tapped key is picked up only when frames run.
    game.engine.RunFrames(2);
    // The gain is not one fixed amount, so it is measured as a difference and checked against a
    // range with both ends included.
    const int gained = EconomicManager::GetBalanceByType(CurrencyType::dominationCredits) - before;
    EXPECT_GE(gained, BossCompetitionManager::kDeveloperCreditsMin);
    EXPECT_LE(gained, BossCompetitionManager::kDeveloperCreditsMax);

    // Level 3 pays cash: reach it, open the panel and claim.
    engine::PlayerPrefs::SetInt(BossCompetitionManager::EnabledBossCompetitionButtonKey, 1);
    // Comes on top of the credits from the key, and before the panel opens, so that the rung is
    // already reached when it is shown. Index 2 is the third rung, as the list starts at 0.
    EconomicManager::AddCurrency(CurrencyType::dominationCredits, 30);
    boss->_OpenBossCompetitionUI_OnClick();
    game.engine.RunRealSeconds(0.5f);
    DominanceLevelScript& cell = *boss->dominanceLevelScripts[2];
    ASSERT_TRUE(cell.isRewardUnlocked);
    // Counts only icons active in the hierarchy, so hidden ones do not pass for flying cash.
    const auto flying = [] {
        int count = 0;
        for (const MoveUIObject* icon : engine::FindObjectsOfType<MoveUIObject>())
            if (icon->gameObject().activeInHierarchy()) ++count;
        return count;
    };
    // Taken before the claim, so icons that were already active do not count as the reward's.
    const int idle = flying();
    const CurrencyType cash = EconomicManager::GetCashType();
    const int balance = EconomicManager::GetBalanceByType(cash);
    cell._ClaimReward();
    // Kept short on purpose: the icons have to be still on their way when counted, and a long wait
    // could let them arrive and the count drop back.
    game.engine.RunRealSeconds(0.1f);
    EXPECT_GT(EconomicManager::GetBalanceByType(cash), balance);
    EXPECT_GT(flying(), idle) << "the cash icons fly";
}

} // namespace
