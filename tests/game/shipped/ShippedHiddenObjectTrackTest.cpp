// The shipped reward track: its tiers, the track window of every cinema, and the window's tabs,
// counter and buttons worked with the pointer in the first cinema.
#include "tests/game/shipped/ShippedGame.h"

#include "game/events/HiddenObjectBPHandler.h"
#include "game/events/HiddenObjectBPTab.h"
#include "game/events/HiddenObjectBattlePass.h"
#include "game/events/HiddenObjectsController.h"
#include "game/events/HiddenObjectsData.h"
#include "game/state/BaseReward.h"
#include "game/state/EconomicManager.h"
#include "game/ui/Locale.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/services/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <fstream>
#include <sstream>
#include <string>

using shippedtest::ShippedGame;

namespace {

// The level's hunt when it carries the track's asset; otherwise one made for the test.
HiddenObjectsController& Hunt() {
    // The running level's hunt is used only when its data asset also names a handler. If the
    // controller, the asset or the handler is missing, the code falls through to a hunt built
    // here, so callers never get null.
    HiddenObjectsController* hunt = HiddenObjectsController::instance.get();
    if (hunt && hunt->HiddenObjectsDataAsset() && hunt->HiddenObjectsDataAsset()->BPHandler()) return *hunt;
    // The asset is written in the shipped text form, and its handler and tab prefab are named, not
    // copied, so the test hunt pays out the shipped tiers. It needs a ShippedGame already built,
    // since the constructor loads the assets and sets the template folder.
    auto* data = dynamic_cast<HiddenObjectsData*>(engine::AssetDatabase::LoadFromText(
        R"({"type": "HiddenObjectsData", "name": "TestHunt", "fields": {
            "_hiddenObjectBPHandler": {"$asset": "HiddenObjectBPHandler"},
            "_hiddenObjectBPTabPrefab": {"$template": "HiddenObjectBPTab"}}})",
        "test asset"));
    auto& made = engine::GameObject::Create("TestHunt").AddComponent<HiddenObjectsController>();
    made._hiddenObjectsData = engine::Ref<HiddenObjectsData>(data);
    return made;
}

// Takes the component itself instead of a name, so the button of one particular tab can be hit,
// where ShippedGame::Click would take the first object of that name. A failed assertion here
// returns only from this helper, and the calling test goes on.
void ClickRect(engine::Component& part) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&part.transform());
    ASSERT_NE(rect, nullptr);
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
}

TEST(ShippedHiddenObjectTrack, TheTiersHoldCurrencyBoosterAndSkinRewards) {
    ShippedGame game;
    const auto* handler = engine::AssetDatabase::Find<HiddenObjectBPHandler>("HiddenObjectBPHandler");
    ASSERT_NE(handler, nullptr);
    EXPECT_GT(handler->TierCount(), 10); // more than one block of tabs
    int currency = 0, booster = 0, skin = 0;
    // Counting starts at 1, so nothing is asked of tier 0: it may lack a reward or need no finds.
    for (int i = 1; i < handler->TierCount(); ++i) {
        const BattlePassTier& tier = *handler->GetTier(i);
        SCOPED_TRACE("tier " + std::to_string(i));
        ASSERT_TRUE(tier.Reward);
        EXPECT_GT(tier.RequiredFoundCount, 0);
        // Each tier adds to the count of its reward's kind. Only one of each kind is required
        // below, so tiers can be reordered or their amounts changed without touching this test.
        currency += dynamic_cast<const CurrencyReward*>(tier.Reward.get()) ? 1 : 0;
        booster += dynamic_cast<const BoosterReward*>(tier.Reward.get()) ? 1 : 0;
        skin += dynamic_cast<const SkinReward*>(tier.Reward.get()) ? 1 : 0;
    }
    EXPECT_GT(currency, 0);
    EXPECT_GT(booster, 0);
    EXPECT_GT(skin, 0);
    // The levels are read as plain text, not loaded. The match is exact, so other spacing, or a
    // key placed between id and template, fails it. A file that cannot be opened leaves the text
    // empty and fails the same way.
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        std::ifstream file(engine::Files::DataPath() + "/levels/" + level + ".json");
        std::stringstream text;
        text << file.rdbuf();
        EXPECT_NE(text.str().find(R"("id": "hot_track", "template": "HiddenObjectBPWindow")"),
                  std::string::npos)
            << level;
    }
}

TEST(ShippedHiddenObjectTrack, TheWindowShowsEveryRewardAndPaysOnClaimAndClose) {
    // Made before the game so that messages from the boot are captured too; the loop at the end
    // goes through all of them.
    engine::LogCapture log;
    ShippedGame game;
    game.EnterFirstCinema();
    game.SkipIntro();
    game.engine.RunRealSeconds(2.0f); // the loading screen
    HiddenObjectBattlePass* track = engine::FindObjectOfType<HiddenObjectBattlePass>(true);
    ASSERT_NE(track, nullptr);
    ASSERT_TRUE(track->_redSignBtn);
    HiddenObjectsController& hunt = Hunt();
    track->Init(&hunt);
    // One tab for each tier, tier 0 included, lets the indices below stand for tier numbers.
    ASSERT_EQ(static_cast<int>(track->_tabs.size()), track->_handler->TierCount());

    // The event is raised directly, so no object has to be placed or walked to. The test counts
    // each call as one find, making three in all.
    for (int i = 0; i < 3; ++i)
        hunt.OnHiddenObjectFound.Invoke(2);
    EXPECT_TRUE(track->_redSignBtn->activeSelf());
    track->_OpenBPWindow();
    game.engine.RunRealSeconds(0.5f);
    // Opening the window is enough to clear the sign, although no reward has been collected yet.
    EXPECT_FALSE(track->_redSignBtn->activeSelf());
    EXPECT_TRUE(track->_rewardWindowHolderUI->activeInHierarchy());
    // Tabs 1 to 9 belong to the block on show. Tab 0 is passed over, as tier 0 is in the tier
    // test.
    for (size_t i = 1; i < 10; ++i) {
        const HiddenObjectBPTab& tab = *track->_tabs[i];
        SCOPED_TRACE(tab.gameObject().name());
        EXPECT_TRUE(tab.gameObject().activeInHierarchy());
        EXPECT_FALSE(tab._rewardImage->sprite.empty());
        EXPECT_NE(tab._descriptionText->text, Locale::kNoKey);
        EXPECT_FALSE(tab._descriptionText->text.empty());
    }
    // Tab 10 is the first one past the visible block. Reading it needs at least eleven tiers,
    // which the tier test expects of the shipped handler.
    EXPECT_FALSE(track->_tabs[10]->gameObject().activeSelf());

    // Three finds reach tier 2 (1 + 2): tier 1's gems by its button, tier 2's cash on closing.
    const int gems = EconomicManager::gemsAmount();
    // Both balances are read just before the first claim and compared as differences, so what a
    // new save starts with does not matter.
    const int cash = EconomicManager::GetCashAmount();
    ClickRect(*track->_tabs[1]->_collectButton);
    game.engine.RunRealSeconds(0.5f);
    EXPECT_EQ(EconomicManager::gemsAmount() - gems, 10);
    // Cash must not move yet: collecting tier 1 pays that tier alone, even though tier 2 is also
    // reached.
    EXPECT_EQ(EconomicManager::GetCashAmount(), cash);
    game.Click("TrackClose");
    EXPECT_FALSE(track->_rewardWindowHolderUI->activeSelf());
    EXPECT_GT(EconomicManager::GetCashAmount(), cash);
    // Still 10 after closing, so the payout on close leaves out the tier already collected by its
    // button.
    EXPECT_EQ(EconomicManager::gemsAmount() - gems, 10);
    for (const auto& e : log.Entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
}

} // namespace
