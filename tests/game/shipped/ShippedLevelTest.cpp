#include "tests/game/shipped/ShippedGame.h"

#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/SceneData.h"
#include "game/state/TaskScript.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/Locale.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/AssetDatabase.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using shippedtest::ShippedGame;

namespace {

TEST(ShippedLevel, BootsIntoTheFirstCinemaWithoutErrors) {
    engine::LogCapture log;
    ShippedGame game;
    game.EnterFirstCinema();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    for (const auto& e : log.Entries()) {
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
    }
    ASSERT_TRUE(TaskUIManager::instance);
    EXPECT_EQ(TaskUIManager::instance->totalTaskCount, 6);
}

TEST(ShippedLevel, TheShopButtonBuysAGemPackFromTheLocalKit) {
    ShippedGame game;
    game.EnterFirstCinema();
    // The loading screen covers the level for its first two seconds.
    game.engine.RunRealSeconds(1.5f);
    const int before = EconomicManager::gemsAmount();
    game.OpenShop();
    game.Click("GemsPack1Buy", 1.5f);
    EXPECT_EQ(EconomicManager::gemsAmount(), before + 30);
}

// Every cinema of the build list loads cleanly and its task chain is as long as its scene record
// says (the record's task range drives the progress numbers across cinemas).
class EveryCinema : public ::testing::TestWithParam<const char*> {};

TEST_P(EveryCinema, LoadsWithoutErrorsAndItsChainMatchesItsSceneRecord) {
    engine::LogCapture log;
    ShippedGame game;
    game.EnterFirstCinema();
    engine::SceneManager::LoadScene(GetParam());
    game.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == GetParam(); }, 60 * 4);
    game.engine.RunRealSeconds(5.0f);
    ASSERT_EQ(engine::SceneManager::GetActiveScene().name, GetParam());
    for (const auto& e : log.Entries()) {
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
    }
    const SceneData* record = nullptr;
    for (const auto& asset : engine::AssetDatabase::All<SceneData>()) {
        if (asset->sceneName == GetParam()) record = asset;
    }
    ASSERT_NE(record, nullptr);
    ASSERT_TRUE(TaskUIManager::instance);
    TaskUIManager& chain = *TaskUIManager::instance;
    EXPECT_EQ(chain.totalTaskCount, record->maxTaskNumber - record->minTaskNumber);
    // The HUD's task panel shows the current task in the player's language.
    ASSERT_TRUE(chain.taskHolder && chain.taskDescription);
    EXPECT_TRUE(chain.taskHolder->activeInHierarchy());
    ASSERT_FALSE(chain.allTasks.empty());
    ASSERT_LT(chain.currentTaskNumber(), static_cast<int>(chain.allTasks.size()));
    const TaskScript& task = *chain.allTasks[static_cast<size_t>(chain.currentTaskNumber())];
    EXPECT_EQ(chain.taskDescription->text, Locale::TranslatedText(task.taskStringKey));
    EXPECT_NE(chain.taskDescription->text, Locale::kNoKey);
    // The currency registry makes a balance counter on the HUD from its shipped template.
    ASSERT_TRUE(CurrencyDataManager::instance);
    CurrencyUI* counter = CurrencyDataManager::instance->CreateNewCurrencyUI(
        CurrencyDataManager::instance->GetDataByType(CurrencyType::coupons));
    ASSERT_NE(counter, nullptr);
    EXPECT_TRUE(counter->initComplete);
    EXPECT_EQ(counter->transform().parent()->gameObject().name(), "GUIHolder");
}

INSTANTIATE_TEST_SUITE_P(Shipped, EveryCinema, ::testing::Values("Level_1", "Level_2", "Level_3"));

} // namespace
