/*
 * Drives the debug menu through its handlers and checks what reaches the rest of the game:
 * balances, zone prices, time scale, task progress, saved keys and the active level. Most tests
 * enter a level, call a handler on the menu and compare labels or game state. Level changes take
 * effect in the frame after the request, so tests that expect one step the engine before looking
 * at the active scene. Refused jumps are recognised by their log line, an unchanged task number
 * and no pending load.
 */
#include "tests/tools/debug/DebugMenuFixture.h"

#include "game/player/BuildingZone.h"
#include "game/player/SoftBag.h"
#include "game/state/ScenesController.h"
#include "game/state/TaskUIManager.h"
#include "game/state/TutorialManager.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/input/InputInjector.h"
#include "platform/level/SceneManager.h"
#include "platform/level/TypeRegistry.h"

#include <cmath>

using debugtest::DebugMenuTest;
using debugtest::Label;
using debugtest::Menu;
using engine::KitCallKind;
using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

// Each comparison adds 0 or 1. The tests use the count to tell whether a handler really began a
// level load.
int LoadingStartedEvents(const engine::ScriptedKit& kit) {
    int n = 0;
    for (const engine::KitCall& call : kit.CallsOf(KitCallKind::LogEvent))
        n += call.name == "loading_started";
    return n;
}

// The price is set before the zone's first frame. Callers step the engine once before they read
// finalPrice.
BuildingZone& MakeZone(const char* name, int32_t totalPrice) {
    BuildingZone& zone = engine::GameObject::Create(name).AddComponent<BuildingZone>();
    zone.totalPrice = totalPrice;
    return zone;
}

} // namespace

TEST_F(DebugMenuTest, BalanceButtonsChangeTheLevelsOwnCashGemsAndCoupons) {
    // Stored before the level is entered, so gems start at 9 and not at the asset's start amount
    // of 1.
    PlayerPrefs::SetInt("d_gems", 9);
    Enter("Level_2"); // pays in blue cash
    const int greenBefore = EconomicManager::GetBalanceByType(CurrencyType::greenCash);
    struct Step {
        const char* action;
        int cash, gems, coupons;
        const char* cashText;
    } steps[] = {
        {"AddCash", 10100, 9, 3, "10.1K"},
        {"MinusCash", 9600, 9, 3, "9.6K"},
        {"ResetCash", 0, 9, 3, "0"},
        {"MinusCash", 0, 9, 3, "0"}, // a debit beyond the balance changes nothing
        {"AddCrystals", 0, 19, 3, "0"},
        {"SubstractCrystals", 0, 9, 3, "0"},
        {"SubstractCrystals", 0, 9, 3, "0"},
        {"ResetCrystals", 0, 0, 3, "0"},
        {"AddCoupons", 0, 0, 13, "0"},
        {"SubstractCoupons", 0, 0, 3, "0"},
        {"SubstractCoupons", 0, 0, 3, "0"},
        {"ResetCoupons", 0, 0, 0, "0"},
    };
    // Only the difference counts, so pulses given while the level was entered don't matter.
    int pulses = engine::Haptics::MediumCount();
    for (const Step& step : steps) {
        // Blue cash starts at 100: plus 10000 is 10100, minus 500 is 9600. Debits are refused
        // whole and not cut down to the balance: with 9 gems, taking 10 leaves 9. A refused debit
        // still refreshes the labels and gives its pulse.
        ASSERT_TRUE(Menu().Run(step.action)) << step.action;
        EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::blueCash), step.cash) << step.action;
        EXPECT_EQ(EconomicManager::gemsAmount(), step.gems) << step.action;
        EXPECT_EQ(EconomicManager::couponsAmount(), step.coupons) << step.action;
        EXPECT_EQ(Label("cash"), step.cashText)
            << step.action << ": the menu refreshes after every balance button";
        EXPECT_EQ(Label("crystals"), std::to_string(step.gems)) << step.action;
        EXPECT_EQ(Label("coupons"), std::to_string(step.coupons)) << step.action;
        EXPECT_EQ(engine::Haptics::MediumCount(), ++pulses) << step.action << " gives one haptic pulse";
    }
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::greenCash), greenBefore)
        << "only the level's own cash";
}

TEST_F(DebugMenuTest, CreditsAreAnnouncedAsOrdinaryNotCollectorCredits) {
    Enter("Level_1");
    std::vector<std::pair<int, bool>> credits;
    // Added after the level is entered, so the list holds only the credits made by the two calls
    // below.
    EconomicManager::OnCurrencyAdded.AddListener(
        [&](int amount, CurrencyType, bool collector) { credits.emplace_back(amount, collector); });
    Menu().AddCash();
    Menu().AddCoupons();
    EXPECT_EQ(credits, (std::vector<std::pair<int, bool>>{{10000, false}, {10, false}}));
}

// The factor is applied to a zone's original price and not to its last one. From 800, 1.05 gives
// 840, and 0.95 then gives 760; compounding would have given 840 x 0.95 = 798. For 333 the results
// are 349.65, rounded to 350, and 316.35, rounded to 316.
TEST_F(DebugMenuTest, PriceFactorRepricesOnlyTheZonesCapturedWhenTheMenuOpened) {
    Enter("Level_1");
    BuildingZone& hall = MakeZone("Hall", 800);
    BuildingZone& bar = MakeZone("Bar", 333);
    engine::Text& hallLabel = engine::GameObject::Create("HallPrice").AddComponent<engine::Text>();
    hall.priceUI = &hallLabel;
    world.engine.Step(1 / 60.f);
    ASSERT_EQ(hall.finalPrice, 800);

    Menu().OpenDebugUI();
    EXPECT_TRUE(engine::GameObject::Find("DebugMenu")) << "the panel is shown";
    BuildingZone& late = MakeZone("Late", 1000);
    // Gives the late zone its first frame, so that it has a final price to keep.
    world.engine.Step(1 / 60.f);

    Menu().AddEconomy();
    EXPECT_EQ(hall.finalPrice, 840);
    EXPECT_EQ(hall.curPrice, 840);
    EXPECT_EQ(hallLabel.text, "840");
    EXPECT_EQ(bar.finalPrice, 350) << "333 x 1.05 rounded";
    EXPECT_EQ(late.finalPrice, 1000) << "a zone that came after the menu opened keeps its price";
    EXPECT_EQ(Label("economy"), "105%");

    Menu().ReduceEconomy();
    EXPECT_FLOAT_EQ(EconomicManager::sqauresPriceMultiplier, 0.95f) << "up 0.05 and down 0.1";
    EXPECT_EQ(hall.finalPrice, 760);
    EXPECT_EQ(bar.finalPrice, 316);
    EXPECT_EQ(Label("economy"), "95%");

    // Opening again captures the late zone as well. The factor then goes from 0.95 back to 1.00,
    // so 1000 stays 1000.
    Menu().OpenDebugUI();
    Menu().AddEconomy();
    EXPECT_EQ(late.finalPrice, 1000) << "captured at the second opening";
    Menu().CloseDebugUI();
    EXPECT_FALSE(engine::GameObject::Find("DebugMenu"));
}

// Fifteen steps of 0.1 down from 1.0 would end at -0.5, so the limit is met on the way. With no
// zone the last step allowed is 10%, since the next would be zero. With a zone of 4 it is 20%: 4 x
// 0.2 = 0.8 rounds to 1, but 4 x 0.1 = 0.4 rounds to 0.
TEST_F(DebugMenuTest, LoweringPricesStopsBeforeAnyPriceReachesZero) {
    Enter("Level_1");
    struct Case {
        int32_t tinyZonePrice; // 0: no zone
        const char* lowest;
    } cases[] = {{0, "10%"}, {4, "20%"}}; // 4 x 0.1 would round to a free zone
    for (const Case& c : cases) {
        // The factor is static and still holds the lowest value of the previous case.
        EconomicManager::sqauresPriceMultiplier = 1.0f;
        if (c.tinyZonePrice > 0) {
            MakeZone("Tiny", c.tinyZonePrice);
            world.engine.Step(1 / 60.f);
        }
        // Must follow the creation of the zone, because only zones present at the opening are
        // captured and can hold the factor up.
        Menu().OpenDebugUI();
        LogCapture log;
        for (int i = 0; i < 15; ++i)
            Menu().ReduceEconomy();
        EXPECT_EQ(Label("economy"), c.lowest);
        EXPECT_GT(EconomicManager::sqauresPriceMultiplier, 0.0f);
        EXPECT_TRUE(log.ContainsFragment("lower would make a price zero or less"));
        for (BuildingZone* zone : engine::FindObjectsOfType<BuildingZone>())
            EXPECT_GT(zone->finalPrice, 0);
    }
}

TEST_F(DebugMenuTest, TimeScaleStaysWithinZeroAndTen) {
    Enter("Level_1");
    const int pulses = engine::Haptics::MediumCount();
    struct Step {
        float start;
        bool up;
        float expected;
        const char* text;
    } steps[] = {{1, true, 2, "2"},      {9, true, 10, "10"},      {10, true, 10, "10"},
                 {1, false, 0, "0"},     {0, false, 0, "0"},       {0.5f, false, 0, "0"},
                 {9.5f, true, 10, "10"}, {1.5f, true, 2.5f, "2.5"}};
    for (const Step& s : steps) {
        // Set directly, so each row is independent of the one before. A press moves the scale by 1
        // and the result is clamped: 9.5 goes to 10 and not 10.5, and 0.5 goes to 0 and not -0.5.
        // Fractions inside the range are kept, as 1.5 to 2.5 shows.
        engine::Time::timeScale = s.start;
        s.up ? Menu().AddTimeScale() : Menu().MinusTimeScale();
        EXPECT_EQ(engine::Time::timeScale, s.expected) << s.start;
        EXPECT_EQ(Label("timeScale"), s.text) << s.start;
    }
    EXPECT_EQ(engine::Haptics::MediumCount(), pulses) << "the time buttons give no pulse";
}

// The end button is there up to and including the total of 21 and gone at 22. The hidden-objects
// button is always present and changes only in whether it can be pressed: at 59 it can, at 58 it
// can't.
TEST_F(DebugMenuTest, RefreshShowsTheTaskChainAndItsButtons) {
    Enter("Level_2"); // tasks 24 to 45
    TaskUIManager& tasks = *TaskUIManager::instance;
    tasks.totalTaskCount = 21;
    struct Case {
        int current;
        bool endShown, hiddenClickable;
    } cases[] = {
        {0, true, false}, {21, true, false}, {22, false, false}, {59, false, true}, {58, false, false}};
    for (const Case& c : cases) {
        tasks.SetCurrentTaskNumber(c.current);
        // Setting the number on the task manager is followed by an explicit refresh, which copies
        // it to the labels and sets both buttons.
        Menu().UpdateValues();
        EXPECT_EQ(engine::GameObject::Find("endBtn") != nullptr, c.endShown) << c.current;
        EXPECT_EQ(engine::GameObject::Find("hiddenBtn")->GetComponent<engine::Button>()->interactable,
                  c.hiddenClickable)
            << c.current;
        EXPECT_EQ(Label("taskField"), std::to_string(c.current));
        EXPECT_EQ(Label("lastTask"), "21");
    }
}

// A whole number is pulled into the range from the current task to the total, here 12 to 40: 7
// becomes 12 and 50 becomes 40. Spaces around a valid number are left as typed. Text that is no
// whole number, including an empty field and "1.5", is replaced by "/ " and the current task.
TEST_F(DebugMenuTest, TaskFieldIsRewrittenWhileTyping) {
    Enter("Level_1");
    TaskUIManager::instance->totalTaskCount = 40;
    TaskUIManager::instance->SetCurrentTaskNumber(12);
    struct Case {
        const char* typed;
        const char* shown;
    } cases[] = {{"7", "12"},      {"50", "40"},    {"40", "40"}, {"20", "20"},   {"12", "12"},
                 {" 13 ", " 13 "}, {"abc", "/ 12"}, {"", "/ 12"}, {"1.5", "/ 12"}};
    for (const Case& c : cases) {
        Menu().SetTaskNumberText(c.typed);
        Menu()._ValidateTaskNumber();
        EXPECT_EQ(Label("taskField"), c.shown) << "typed \"" << c.typed << "\"";
    }
}

TEST_F(DebugMenuTest, TaskJumpSavesTheNumberThenLoadsTheBootLevel) {
    Enter("Level_1");
    TaskUIManager::instance->totalTaskCount = 40;
    TaskUIManager::instance->SetCurrentTaskNumber(12);
    std::vector<int> notices;
    TaskUIManager::instance->OnTaskNumberChanged.AddListener([&](int n) { notices.push_back(n); });
    // Taken while Level_1 is still the active level, before the jump leaves it.
    const std::string key = TaskUIManager::GetKey();

    Menu().SetTaskNumberText("20");
    Menu()._SetTaskNumber();
    EXPECT_EQ(notices, std::vector<int>{20});
    EXPECT_EQ(PlayerPrefs::GetInt(key, -1), 20) << "saved before the level is left";
    // The event is sent at once, but the scene changes only in the frame stepped below.
    EXPECT_EQ(LoadingStartedEvents(*world.kit), 1);
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0) << "the boot level";
}

// The jump itself accepts 0 to the total, a wider range than the field's rewriting, which starts
// at the current task. So -1 and 41 are the nearest values outside it, and the two texts fail
// earlier, with a different message.
TEST_F(DebugMenuTest, TaskJumpRefusesTextsAndNumbersOutsideTheChain) {
    Enter("Level_1");
    TaskUIManager::instance->totalTaskCount = 40;
    TaskUIManager::instance->SetCurrentTaskNumber(12);
    struct Case {
        const char* typed;
        const char* line;
    } cases[] = {{"abc", "Invalid task number input."},
                 {"", "Invalid task number input."},
                 {"-1", "Task number -1 is outside 0..40; the task stays 12"},
                 {"41", "Task number 41 is outside 0..40; the task stays 12"}};
    for (const Case& c : cases) {
        // A new capture for each case, so that the count of one error belongs to this input alone.
        LogCapture log;
        Menu().SetTaskNumberText(c.typed);
        Menu()._SetTaskNumber();
        EXPECT_TRUE(log.Contains(c.line)) << c.typed;
        EXPECT_EQ(log.CountOfType(engine::LogType::Error), 1) << c.typed;
        EXPECT_EQ(TaskUIManager::instance->currentTaskNumber(), 12) << c.typed;
        EXPECT_FALSE(engine::SceneManager::loadPending()) << c.typed;
    }
    EXPECT_EQ(LoadingStartedEvents(*world.kit), 0);
}

TEST_F(DebugMenuTest, TaskJumpBeforeTheLoadFinishedKeepsTheLevelAndItsProgress) {
    // Enter can't be used here because it goes past the load, and this test needs the gap before
    // saving is allowed.
    engine::SceneManager::LoadScene("Level_1");
    world.engine.Step(1 / 60.f); // objects are up, the 0.5 s load wait is not over
    ASSERT_TRUE(SaveLoadSystem::instance && !SaveLoadSystem::instance->loadFinished);
    TaskUIManager::instance->totalTaskCount = 40;
    TaskUIManager::instance->SetCurrentTaskNumber(12);
    // The two inputs take different routes: 20 is below the total, and 40 equals it and would run
    // the level end. Both must be refused before the task number changes, or progress would be
    // lost when the boot level loads.
    for (const char* typed : {"20", "40"}) { // a plain jump and the level end
        LogCapture log;
        Menu().SetTaskNumberText(typed);
        Menu()._SetTaskNumber();
        EXPECT_TRUE(log.Contains("<color=red>Save blocked! Load not finished! </color>")) << typed;
        EXPECT_TRUE(log.ContainsFragment("Task jump refused")) << typed;
        EXPECT_EQ(TaskUIManager::instance->currentTaskNumber(), 12) << typed;
        EXPECT_FALSE(engine::SceneManager::loadPending()) << typed << ": no boot level over unsaved progress";
    }
    EXPECT_EQ(LoadingStartedEvents(*world.kit), 0);
    // One more frame would carry out a load that had been requested after all.
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
}

// Sets up one observer for each effect of the level end: a disabled bag that must become enabled,
// a tutorial step that counts its trigger, and a listener on the menu's own event. The jump then
// has to cause each of them exactly once, save the total as the current task and leave for the
// boot level.
TEST_F(DebugMenuTest, EnteringTheTotalRunsTheWholeLevelEnd) {
    Enter("Level_1");
    TaskUIManager::instance->totalTaskCount = 40;
    TaskUIManager::instance->SetCurrentTaskNumber(12);
    SoftBag& bag = engine::GameObject::Create("Bag").AddComponent<SoftBag>();
    // Starts off, so that finding it enabled afterwards proves the level end did it.
    bag.SetEnabled(false);
    engine::GameObject::Create("Celebrities").AddComponent<CelebrityWorkController>().softbag = &bag;
    TutorialManager& tutorial = engine::GameObject::Create("Tutorial").AddComponent<TutorialManager>();
    int hints = 0;
    tutorial.tutorialSteps.resize(1);
    // The step is found by this key; the counter shows that the level end triggered it.
    tutorial.tutorialSteps[0].stepKey = "celeb_cat_tut_2";
    tutorial.tutorialSteps[0].onTutorialTrigger.AddListener([&] { ++hints; });
    int levelEnds = 0;
    Menu().OnLevelEndBtnClick.AddListener([&] { ++levelEnds; });
    // Both keys are read before the jump, while the level they belong to is active.
    const std::string taskKey = TaskUIManager::GetKey();
    const std::string bagKey = SoftBag::Key();

    Menu().SetTaskNumberText("40");
    Menu()._SetTaskNumber();
    EXPECT_EQ(TaskUIManager::instance->currentTaskNumber(), 40);
    EXPECT_EQ(hints, 1);
    EXPECT_TRUE(bag.enabled()) << "the cash bag is forced open";
    EXPECT_EQ(PlayerPrefs::GetInt(bagKey, -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledCinema_3", 0), 1) << "the closed cinema of highest priority opens";
    // Only one cinema is opened per level end, so the other closed one must not even get a key.
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_2"));
    EXPECT_EQ(levelEnds, 1);
    EXPECT_EQ(PlayerPrefs::GetInt(taskKey, -1), 40);
    EXPECT_EQ(LoadingStartedEvents(*world.kit), 1);
    world.engine.Step(1 / 60.f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex, 0);
}

// Same level and total as the test above, but with a prestige level of 1 and the end handler
// called directly. The task still goes to 40 and the load still starts; only the unlocking of
// another cinema is left out.
TEST_F(DebugMenuTest, LevelEndOfARebuiltCinemaOpensNoOtherCinema) {
    Enter("Level_1");
    TaskUIManager::instance->totalTaskCount = 40;
    PrestigeLevelManager::prestigeLevel = 1;
    Menu().GetToLevelEnd();
    EXPECT_EQ(TaskUIManager::instance->currentTaskNumber(), 40);
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledCinema_3"));
    EXPECT_EQ(LoadingStartedEvents(*world.kit), 1);
}

TEST_F(DebugMenuTest, ResetLevelWipesTheLevelAndReloadsIt) {
    Enter("Level_1");
    TaskUIManager::instance->SetCurrentTaskNumber(7);
    // Saving is blocked until the load has finished, which Enter has waited for.
    SaveLoadSystem::instance->TrySave();
    // Proves that the key exists first; without this, its absence after the reset would show
    // nothing.
    ASSERT_EQ(PlayerPrefs::GetInt(TaskUIManager::GetKey(), -1), 7);
    Menu().ResetLevel();
    // The reload needs frames to run, and the key must still be absent once the level is back.
    world.engine.RunFrames(3);
    EXPECT_FALSE(PlayerPrefs::HasKey(TaskUIManager::GetKey()));
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name, "Level_1");
    EXPECT_EQ(LoadingStartedEvents(*world.kit), 1);
}

// Find returns null for an inactive object, so it serves here as the test for being shown. The
// button's visibility is decided when the menu starts, which is why the switch is turned on and
// another level entered before the button is looked for.
TEST_F(DebugMenuTest, StartShowsTheDebugButtonWithTheFrameRateSwitchAndTheFirstPage) {
    Enter("Level_1");
    EXPECT_EQ(engine::GameObject::Find("menuBtn"), nullptr) << "ShowFPS is off";
    EXPECT_TRUE(engine::GameObject::Find("page0"));
    EXPECT_FALSE(engine::GameObject::Find("page1"));
    struct Step {
        bool forward;
        const char* shown;
    } steps[] = {{true, "page1"}, {true, "page2"}, {true, "page0"}, {false, "page2"}, {false, "page1"}};
    // Paging wraps at both ends: forward from page2 comes to page0, and back from page0 comes to
    // page2. The inner loop also checks that the other two pages are hidden after each step.
    for (const Step& s : steps) {
        Menu()._SwitchPage(s.forward);
        for (const char* page : {"page0", "page1", "page2"}) {
            EXPECT_EQ(engine::GameObject::Find(page) != nullptr, std::string(page) == s.shown) << page;
        }
    }

    engine::AssetDatabase::Find<Other::VelmoraDebug::DebugConsoleSO>("DebugSettings")->SetShowFPS(true);
    world.EnterLevel("Level_2");
    engine::GameObject* button = engine::GameObject::Find("menuBtn");
    ASSERT_TRUE(button);
    // Goes through the onClick entry in the level data instead of calling the handler, so the
    // binding by method name is covered too.
    EXPECT_TRUE(button->GetComponent<engine::Button>()->Press());
    EXPECT_TRUE(engine::GameObject::Find("DebugMenu")) << "the level's button opens the menu";
    EXPECT_EQ(Label("economy"), "100%") << "and refreshes it";
}

TEST_F(DebugMenuTest, SwitchesFollowTheSettingsAssetAtEveryRead) {
    Enter("Level_1");
    auto* settings = engine::AssetDatabase::Find<Other::VelmoraDebug::DebugConsoleSO>("DebugSettings");
    // The same reference is read before and after each change, so a value copied when the menu
    // started would fail here.
    const DebugManager& menu = Menu();
    EXPECT_FALSE(menu.RemoveRewardedAds);
    settings->SetRemoveRewardedAds(true);
    settings->SetDontPauseOnLostFocus(true);
    EXPECT_TRUE(menu.RemoveRewardedAds) << "a change to the asset counts at the next read";
    EXPECT_TRUE(menu.DontPauseOnLostFocus);
    EXPECT_FALSE(menu.RemoveInterAndBannerAds);
    EXPECT_FALSE(menu.FastProgress);
    settings->SetRemoveRewardedAds(false);
    EXPECT_FALSE(menu.RemoveRewardedAds);

    // A manager without settings, switched on from code.
    DebugManager& bare = engine::GameObject::Create("Bare").AddComponent<DebugManager>();
    // With no settings asset assigned, the switch reads false until code assigns it, and then
    // gives back the assigned value.
    EXPECT_FALSE(bare.ShowFPS);
    bare.ShowFPS = true;
    EXPECT_TRUE(bare.ShowFPS);
}

// The keys need both the editor flag and fast progress, so each condition is tried alone before
// both together. Only the last case pays: 10000 cash and 10 gems from the two keys.
TEST_F(DebugMenuTest, DeveloperKeysWorkOnlyInTheEditorWithFastProgress) {
    Enter("Level_1");
    auto* settings = engine::AssetDatabase::Find<Other::VelmoraDebug::DebugConsoleSO>("DebugSettings");
    const int cash = EconomicManager::GetCashAmount();
    struct Case {
        bool fast, editor;
        int cashGained;
    } cases[] = {{true, false, 0}, {false, true, 0}, {true, true, 10000}};
    // Runs on across the cases, since cash from an earlier case stays in the wallet. Gems are read
    // afresh in each case instead.
    int expected = cash;
    for (const Case& c : cases) {
        settings->SetFastProgress(c.fast);
        engine::Application::isEditor = c.editor;
        const int gems = EconomicManager::gemsAmount();
        // Taps are only queued here and reach the menu in the frame stepped below.
        engine::InputInjector::TapKey(engine::KeyCode::T);
        engine::InputInjector::TapKey(engine::KeyCode::R);
        world.engine.Step(1 / 60.f);
        expected += c.cashGained;
        EXPECT_EQ(EconomicManager::GetCashAmount(), expected);
        EXPECT_EQ(EconomicManager::gemsAmount(), gems + (c.cashGained ? 10 : 0));
    }
}

// Compares the menu's own action table with the methods registered for level data. An action added
// to the table but not registered would work through Run and yet could not be wired to a button in
// a level file.
TEST_F(DebugMenuTest, EveryHandlerCanBeBoundInLevelData) {
    const engine::TypeInfo* info = engine::TypeRegistry::Find("DebugManager");
    ASSERT_NE(info, nullptr);
    std::vector<std::string> bindable;
    for (const engine::MethodInfo& method : info->methods)
        bindable.push_back(method.name);
    for (const DebugManager::Action& action : DebugManager::Actions()) {
        EXPECT_NE(std::find(bindable.begin(), bindable.end(), action.name), bindable.end()) << action.name;
    }
    // Checked by name because it takes a direction and isn't looked for through the table.
    EXPECT_NE(std::find(bindable.begin(), bindable.end(), "_SwitchPage"), bindable.end());
    Enter("Level_1");
    // An unknown name is reported by the return value, which is what lets the balance test assert
    // on Run.
    EXPECT_FALSE(Menu().Run("NoSuchButton"));
}
