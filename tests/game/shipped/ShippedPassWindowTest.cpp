// The shipped pass window and tutorial in every cinema: a forced season builds one tab per pass
// level into the window's list, the tutorial's pages and gift, and the level bar.

#include "tests/game/shipped/ShippedGame.h"

#include "game/events/GC_Block_SoftBag_UI.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_Pass_Slider.h"
#include "game/events/GC_Pass_Tab.h"
#include "game/events/GC_Pass_Tutorial.h"
#include "game/events/LeaderboardUI.h"
#include "game/events/SliderCoverController.h"
#include "game/player/SoftBag.h"
#include "game/state/RemoteControlGenericCollectables.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using shippedtest::ShippedGame;

namespace {

class ShippedPassWindow : public ::testing::TestWithParam<const char*> {};

TEST_P(ShippedPassWindow, AForcedSeasonFillsTheWindowAndTheTutorial) {
    engine::LogCapture log;
    ShippedGame game;
    game.EnterFirstCinema();
    for (RemoteControlGenericCollectables* remote :
         engine::AssetDatabase::All<RemoteControlGenericCollectables>())
        remote->IsForceEnableEvent = true;
    if (std::string(GetParam()) != "Level_1") {
        engine::SceneManager::LoadScene(GetParam());
        game.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == GetParam(); },
                             60 * 4);
        game.engine.RunRealSeconds(1.0f);
    }
    ASSERT_TRUE(GC_Pass_Manager::instance);
    GC_Pass_Manager& pass = *GC_Pass_Manager::instance;
    pass.Init();
    game.engine.RunRealSeconds(2.5f);
    ASSERT_TRUE(pass._eventStarted);
    const GC_Data_Pass& data = *pass.GCDataCurrent->GCDataPass();

    ASSERT_EQ(static_cast<int>(pass._gcPassTabs.size()), data.GetLevelCount());
    EXPECT_EQ(pass._gcPassTabParent->childCount(), data.GetLevelCount() + 2); // the cover and the edge too
    EXPECT_EQ(pass._gcPassTabs.back()->_levelText->text, std::to_string(data.GetLevelCount()));
    EXPECT_TRUE(pass._gcPassTabs.front()->edgeSprite->activeSelf());
    EXPECT_TRUE(pass.edgeForFirstLvl->activeSelf());
    ASSERT_TRUE(pass._gcPassSliderLevel && pass._gcPassSliderLevel->_slider);
    EXPECT_EQ(pass._gcPassSliderLevel->_slider->maxValue(),
              static_cast<float>(data.coreList.front().neededTokens));
    EXPECT_EQ(pass._gcPassSliderLevel->_secondText->text, "1");

    ASSERT_TRUE(pass._gcPassTutorial);
    const GC_Pass_Tutorial& tutorial = *pass._gcPassTutorial;
    EXPECT_EQ(tutorial.Pages().size(), pass.GCDataCurrent->GCDataTutorial()->TutorialFlow().size());
    EXPECT_NE(tutorial.Pages().front()->_descriptionText->text, "");
    EXPECT_EQ(tutorial._gcTutorialFreeRewardHolder->_currencyAmountText->text, "+1");
    // The pages' bar steps over the pages this season built, not the template or older ones.
    ASSERT_TRUE(tutorial._pagesCover && tutorial._pagesCover->coverSlider);
    EXPECT_EQ(tutorial._pagesCover->coverSlider->maxValue(), static_cast<float>(tutorial.Pages().size()));

    // Every cash bag's panel shows the season's block: "+n" event items with the item's icon.
    for (SoftBag* bag : engine::FindObjectsOfType<SoftBag>(true)) {
        ASSERT_TRUE(bag->_gcPassBlock) << bag->gameObject().name();
        bag->_ShowPanelUI();
        const GC_Block_SoftBag_UI& block = *bag->_gcPassBlock;
        EXPECT_TRUE(block.gameObject().activeInHierarchy()) << bag->gameObject().name();
        EXPECT_EQ(block._gcRewardAmountText->text,
                  "+" + std::to_string(GC_Data_Pass::GetInterpolateSoftBagAmount()));
        EXPECT_FALSE(block._gcRewardImage->sprite.empty());
        bag->_HidePanelUI();
    }

    // The leaderboard tab lists the top rows and the player's own row below them.
    const std::vector<LeaderboardUI*> boards = engine::FindObjectsOfType<LeaderboardUI>(true);
    ASSERT_EQ(boards.size(), 1u);
    const LeaderboardUI& board = *boards.front();
    ASSERT_EQ(static_cast<int>(board.rows.size()), board.playersToShow);
    EXPECT_NE(board.rows.front()->nameText->text, "");
    EXPECT_EQ(board.rows.front()->positionText->text, "1");
    ASSERT_TRUE(board.playerRow);
    EXPECT_TRUE(board.playerRow->player->activeSelf());
    for (const auto& e : log.Entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedPassWindow, ::testing::Values("Level_1", "Level_2", "Level_3"));

} // namespace
