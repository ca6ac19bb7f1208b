// The shipped cinemas' offline income, level-up window and cash looks, played through their
// buttons: a stored timer 45 minutes old offers the pop-up soon after the start, a level-up opens the
// window and then the upgrade, and the second cinema shows its blue cash.

#include "tests/game/shipped/ShippedGame.h"

#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/LevelingSystem.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/Timer.h"
#include "game/ui/PopUp.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using shippedtest::ClickActive;
using shippedtest::FindActive;
using shippedtest::ShippedGame;

namespace {

// Fixes the clock before a test builds its ShippedGame. The game then finds a fixed clock, keeps
// this date instead of setting its own, and leaves the clock alone when it is destroyed.
class ShippedIncome : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2024, 5, 1, 12, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    // Runs after the test body, so the game in it has already quit on the fixed time when the
    // system clock returns.
    void TearDown() override { engine::Clock::UseSystem(); }
};

TEST_F(ShippedIncome, StoredTimerFortyFiveMinutesOldOffersThePopUpAndTheFreeClaimPays) {
    engine::LogCapture log;
    ShippedGame game;
    // Must follow the game's construction, which opens the preferences of this save, and come
    // before the first cinema loads, so that the level starts with the timer already stored.
    Timer::StartTimer(OfflineIncomeScript::SAVE_PREF_TIMER);
    // Moves the clock by 2700 seconds without running a frame: the timer ages while no play time
    // passes.
    engine::Clock::Advance(45 * 60.0);
    // From mission 10 the automatic offers may open the offline income.
    engine::PlayerPrefs::SetInt("current_task_number", 12);
    game.EnterFirstCinema();
    game.engine.RunRealSeconds(2.0f); // past the loading screen
    // Looks at the messages of the boot and the loading only; what is logged later in this test is
    // not checked.
    for (const auto& e : log.Entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;
    ASSERT_TRUE(OfflineIncomeScript::instance);
    OfflineIncomeScript& offline = *OfflineIncomeScript::instance;
    // The automatic offers take their turn ten seconds after the start.
    ASSERT_TRUE(game.engine.RunUntil([&offline] { return offline.popUp->IsOpen(); }, 60 * 15))
        << "offered at the start";
    EXPECT_GT(offline.normalIncome, 0);
    EXPECT_FALSE(offline.isLoad) << "later resumes may offer it too";
    // A first start plays the intro cut-scene over the screens; wait for its end.
    ASSERT_TRUE(game.engine.RunUntil([] { return FindActive("IntroTimeline") == nullptr; }, 60 * 15));
    // No active intro can mean that it has ended or that it has not begun, so the wait above may
    // return at once. These seconds give it time to appear, and the second wait then sees it out.
    game.engine.RunRealSeconds(8.0f);
    ASSERT_TRUE(game.engine.RunUntil([] { return FindActive("IntroTimeline") == nullptr; }, 60 * 15));
    ASSERT_TRUE(offline.popUp->IsOpen());
    // Read right before the click, so cash that arrived during the long waits is not taken for the
    // payout.
    const int before = EconomicManager::GetCashAmount();
    ASSERT_TRUE(ClickActive("FreeButton"));
    // No frame runs between the click and this check: the claim has to pay at once, and exactly
    // the normal income. Only the closing of the pop-up is given time.
    EXPECT_EQ(EconomicManager::GetCashAmount(), before + offline.normalIncome);
    game.engine.RunRealSeconds(2.0f);
    EXPECT_FALSE(offline.popUp->IsOpen());
}

TEST_F(ShippedIncome, FreshStartOffersNothing) {
    // No timer is started in this save, so there is no time away to pay for.
    ShippedGame game("fresh");
    game.EnterFirstCinema();
    game.engine.RunRealSeconds(2.0f);
    ASSERT_TRUE(OfflineIncomeScript::instance);
    EXPECT_FALSE(OfflineIncomeScript::instance->popUp->IsOpen());
}

TEST_F(ShippedIncome, LevelUpOpensTheWindowThenTheUpgrade) {
    ShippedGame game("levelup");
    game.EnterFirstCinema();
    game.engine.RunRealSeconds(6.0f);
    // Called directly, so the test does not depend on how much experience a level takes.
    LevelingSystem::instance->LevelUp();
    game.engine.RunRealSeconds(2.5f);
    ASSERT_NE(FindActive("LevelUpWindow"), nullptr);
    const int gems = EconomicManager::gemsAmount();
    ASSERT_TRUE(ClickActive("NormalRewardClaim"));
    game.engine.RunRealSeconds(1.5f);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 2);
    // Claiming the reward does not finish the level-up: the upgrade offer follows it, and the
    // window is expected to be gone only once that offer is taken.
    ASSERT_NE(FindActive("CapacityOffer"), nullptr) << "level 2 offers capacity";
    PlayerStats& stats = *PlayerController::instance->playerStats;
    // Copied as a number because stats refers to the player's live data, which the click changes.
    const int capacity = stats.capacity;
    ASSERT_TRUE(ClickActive("CapacityOfferFree"));
    game.engine.RunRealSeconds(0.5f);
    EXPECT_EQ(stats.capacity, capacity + 1);
    EXPECT_EQ(FindActive("LevelUpWindow"), nullptr);
}

TEST_F(ShippedIncome, SecondCinemaShowsBlueCash) {
    ShippedGame game("blue");
    game.EnterFirstCinema();
    engine::SceneManager::LoadScene("Level_2");
    game.engine.RunUntil([] { return engine::SceneManager::GetActiveScene().name == "Level_2"; }, 60 * 4);
    game.engine.RunRealSeconds(1.0f);
    // The expected colour comes from the currency's own data, so recolouring blue cash does not
    // break the test. The icon's sprite name further down is fixed text and would have to be
    // changed here.
    const CurrencyData* blue = CurrencyDataManager::instance->GetDataByType(CurrencyType::blueCash);
    ASSERT_NE(blue, nullptr);
    engine::GameObject* stripe = FindActive("CashStripe");
    ASSERT_NE(stripe, nullptr);
    EXPECT_EQ(stripe->GetComponent<engine::Image>()->color, blue->GetColor());
    // The pop-up's cash icon takes its look when the pop-up first shows.
    OfflineIncomeScript& offline = *OfflineIncomeScript::instance;
    // This save has no stored timer, so the test sets the flag and shows the offer itself instead
    // of waiting for the automatic one.
    offline._isForceInvoke = true;
    offline.popUp->_ShowOffer(PopupEntryPoint::mainUI, PopupOpenType::requiredClick);
    game.engine.RunRealSeconds(0.1f);
    engine::GameObject* icon = FindActive("CashIcon");
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetComponent<engine::Image>()->sprite, "currency_blueCash");
}

} // namespace

// Stands outside the unnamed namespace but can still use the fixture, whose name stays visible to
// the end of the file.
TEST_F(ShippedIncome, TheScreenUpgradePanelOpensFromItsButtonAndCloses) {
    ShippedGame game("screens");
    game.EnterFirstCinema();
    game.engine.RunRealSeconds(9.0f); // past the loading screen and the first-run cut-scene
    // FindActive passes over inactive objects, so a closed panel counts as absent. Checking this
    // first shows that the click is what opens it.
    ASSERT_EQ(FindActive("ScreenUpgradesPanel"), nullptr);
    ASSERT_TRUE(ClickActive("ScreenUpgradesButton"));
    game.engine.RunRealSeconds(0.2f);
    engine::GameObject* panel = FindActive("ScreenUpgradesPanel");
    ASSERT_NE(panel, nullptr);
    // Looked up under the panel, since a search of the whole world by so common a name could
    // return another screen's title.
    const engine::Transform* title = panel->transform().Find("Title");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->gameObject().GetComponent<engine::Text>()->text, "Screen upgrades");
    ASSERT_TRUE(ClickActive("ScreenUpgradesClose"));
    game.engine.RunRealSeconds(0.2f);
    EXPECT_EQ(FindActive("ScreenUpgradesPanel"), nullptr);
}
