// The celebrity card catalogue on a small level: its stored record and keys, loads of short, long
// and unreadable records, page and total rewards (paid once), a won visit while locked and
// unlocked, a rare card bought with gems or film tickets, the data wipe and the window's page
// handling.

#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include "game/state/CashDependLooks.h"
#include "game/state/EconomicManager.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SceneData.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityCatalogExtras.h"
#include "game/venue/CelebrityUI.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/level/AssetDatabase.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <string>

using engine::PlayerPrefs;
using kitevents::Events;
using kitevents::Param;

namespace {

// Page 1: Ann, Bob (common); page 2: Cat (rare), Dan (common). Page 1 pays 2 reference prices of
// level cash and 5 gems, page 2 30 domination credits; the whole catalogue 50 gems.
void LoadCelebrities() {
    using gametest::GameWorld;
    // Each row gives name, id and rarity. The asset's own name has the prefix Cel_, so asset
    // lookups use Cel_Ann, card objects are named Ann and saved records say ann. Every card costs
    // 4 gems to open.
    const char* entries[][3] = {
        {"Ann", "ann", "common"}, {"Bob", "bob", "common"}, {"Cat", "cat", "rare"}, {"Dan", "dan", "common"}};
    for (const auto& e : entries)
        GameWorld::LoadAsset(std::string(R"({"type": "CelebrityData", "name": "Cel_)") + e[0] +
                             R"(", "fields": {"name": ")" + e[0] + R"(", "id": ")" + e[1] +
                             R"(", "celebrityRarity": ")" + e[2] + R"(", "OpenGemsPrice": 4}})");
}

// The text starts with a comma because it is appended to a list of level objects that already has
// entries. The flag decides whether the catalogue starts unlocked.
std::string CatalogObjects(bool active) {
    return std::string(R"(,
      {"id": "tutorial", "name": "Tutorial", "components": [{"type": "TutorialManager", "fields": {"tutorialSteps": [
         {"stepKey": "celeb_cat_tut"}, {"stepKey": "celeb_cat_tut_2"}]}}]},
      {"id": "card", "name": "CardTemplate", "active": false, "components": [{"type": "CelebrityUI", "fields": {
         "newTagLabel": {"$ref": "cardTag"}, "openBtnCanvasGroup": {"$ref": "cardBuy"}}}]},
      {"id": "cardTag", "name": "Tag", "parent": "card", "active": false},
      {"id": "cardBuy", "name": "Buy", "parent": "card"},
      {"id": "panel", "name": "CatalogWindow", "active": false},
      {"id": "grid0", "name": "Grid0", "parent": "panel"},
      {"id": "grid1", "name": "Grid1", "parent": "panel"},
      {"id": "pageSlider", "name": "PageSlider", "parent": "panel", "components": [{"type": "Slider", "fields": {"maxValue": 100}}]},
      {"id": "pageText", "name": "PageText", "parent": "panel", "components": [{"type": "Text"}]},
      {"id": "totalSlider", "name": "TotalSlider", "parent": "panel", "components": [{"type": "Slider"}]},
      {"id": "totalText", "name": "TotalText", "parent": "panel", "components": [{"type": "Text"}]},
      {"id": "pageClaim", "name": "PageClaim", "parent": "panel", "components": [{"type": "Button"}]},
      {"id": "totalClaim", "name": "TotalClaim", "parent": "panel", "components": [{"type": "Button"}]},
      {"id": "btn", "name": "CatalogButton", "active": false},
      {"id": "btnLocked", "name": "CatalogButtonLocked", "active": false},
      {"id": "redSign", "name": "RedSign", "active": false},
      {"id": "cashIcons", "name": "CashIcons", "components": [{"type": "CashDependObject"}]},
      {"id": "catalog", "name": "Catalog", "components": [{"type": "CelebrityCatalog", "fields": {
         "isActive": )") +
           (active ? "true" : "false") + R"(, "totalRewardGems": 50,
         "celebrityUIPrefab": {"$ref": "card"}, "celebrityPanel": {"$ref": "panel"},
         "catalogBtn": {"$ref": "btn"}, "catalogBtnLocked": {"$ref": "btnLocked"}, "buttonRedSign": {"$ref": "redSign"},
         "pageProgressSlider": {"$ref": "pageSlider"}, "pageProgressText": {"$ref": "pageText"},
         "totalProgressSlider": {"$ref": "totalSlider"}, "totalProgressText": {"$ref": "totalText"},
         "pageRewardButtonClaim": {"$ref": "pageClaim"}, "totalRewardButtonClaim": {"$ref": "totalClaim"},
         "cashDependObject": {"$ref": "cashIcons"},
         "celebritiesPages": [
           {"celebrities": [{"$asset": "Cel_Ann"}, {"$asset": "Cel_Bob"}], "grid": {"$ref": "grid0"},
            "rewards": [{"type": "universalCash", "cashMultiplier": 2}, {"type": "gems", "amount": 5}]},
           {"celebrities": [{"$asset": "Cel_Cat"}, {"$asset": "Cel_Dan"}], "grid": {"$ref": "grid1"},
            "rewards": [{"type": "dominationCredits", "amount": 30}]}]}}]})";
}

// Returns the same object the catalogue's pages refer to, so setting isOpen on it changes the
// catalogue directly. The result is null when no such asset is loaded.
CelebrityData* Celebrity(const std::string& name) {
    return dynamic_cast<CelebrityData*>(engine::AssetDatabase::Find("Cel_" + name));
}

// Each test enters the level itself through Enter, since some need the catalogue locked from the
// start.
class CatalogLevel : public ::testing::Test {
protected:
    void Enter(bool active = true) {
        // The cards are loaded first because the level's pages refer to them by asset name.
        LoadCelebrities();
        world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(economytest::CurrencyManagerObject() +
                                                                     CatalogObjects(active)));
        world.EnterCleanly("Level_1");
        catalog = CelebrityCatalog::instance.get();
        // A failed ASSERT in a helper only leaves the helper; the test body would go on with a
        // null catalogue.
        ASSERT_NE(catalog, nullptr);
        // Calls recorded while the level was being entered are dropped, so the event counts in the
        // tests start from zero.
        world.kit->ClearCalls();
    }

    // Opens the cards by setting their flags, without the reports, tags and window that
    // OpenCelebrity brings. The flags alone do not refresh the finished state, the sliders or the
    // claim buttons, hence the update afterwards.
    void OpenAllOfPage(int page) {
        for (const auto& c : catalog->celebritiesPages[static_cast<size_t>(page)].celebrities)
            c->isOpen = true;
        catalog->UpdateUI();
    }
    // The claim buttons press only inside the shown window.
    engine::Button* Claim(const char* name) {
        catalog->celebrityPanel->SetActive(true);
        // Every name other than PageClaim gives the button of the total reward.
        return std::string(name) == "PageClaim" ? catalog->pageRewardButtonClaim.get()
                                                : catalog->totalRewardButtonClaim.get();
    }
    // Looks through the cards of all pages by object name, which is the celebrity's name. Gives
    // null when no card matches.
    CelebrityUI* Card(const std::string& name) const {
        for (const auto& page : catalog->celebritiesPages)
            for (const auto& card : page.celebritiesUI)
                if (card && card->gameObject().name() == name) return card.get();
        return nullptr;
    }

    screenstest::ScreensWorld world;
    CelebrityCatalog* catalog = nullptr;
};

TEST_F(CatalogLevel, SaveWritesTheIndentedRecordAndUnsuffixedKeysAndFlushes) {
    Enter();
    // One card, one page reward, the total reward and one button are set and their counterparts
    // left alone, so each saved value can be told from its neighbour.
    Celebrity("Bob")->isOpen = true;
    catalog->celebritiesPages[1].isRewardTaken = true;
    catalog->isTotalRewardTaken = true;
    catalog->catalogBtn->SetActive(true);
    catalog->Save();
    // Save also writes the preferences out, so nothing is left pending that a crash could lose.
    EXPECT_FALSE(PlayerPrefs::HasUnsavedChanges());
    const std::string text = PlayerPrefs::GetString("celebrityCatalogNew");
    // The expected text is parsed and written again with an indent of four, so the comparison
    // covers key order and spacing as well as the values.
    const std::string expected = nlohmann::ordered_json::parse(R"({"items": [
        {"celebrityDataArray": [{"id": "ann", "isOpen": false}, {"id": "bob", "isOpen": true}], "isRewardTaken": false},
        {"celebrityDataArray": [{"id": "cat", "isOpen": false}, {"id": "dan", "isOpen": false}], "isRewardTaken": true}]})")
                                     .dump(4);
    EXPECT_EQ(text, expected);
    // The fallback of -1 separates a key that is missing from one that holds 0, which matters for
    // the locked button below.
    EXPECT_EQ(PlayerPrefs::GetInt("celebrityCatalogTotalRewardTaken", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("celebrityCatalogBtnNormal", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("celebrityCatalogBtnInactive", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("celebrityCatalogNewIsActive", -1), 1);
    EXPECT_TRUE(CelebrityCatalog::IsCelebrityOpen());

    // Round trip: closed in memory, opened again by the load.
    Celebrity("Bob")->isOpen = false;
    // The page flag and the active flag are turned back in memory too, so that the values checked
    // after the load can only come from the preferences.
    catalog->celebritiesPages[1].isRewardTaken = false;
    catalog->isActive = false;
    catalog->Load();
    EXPECT_TRUE(Celebrity("Bob")->isOpen);
    EXPECT_FALSE(Celebrity("Ann")->isOpen);
    EXPECT_TRUE(catalog->celebritiesPages[1].isRewardTaken);
    EXPECT_TRUE(catalog->isActive);

    // The wipe must remove all five keys; one left behind would bring part of the old progress
    // back on the next load.
    catalog->ResetSave();
    for (const char* key :
         {"celebrityCatalogNew", "celebrityCatalogTotalRewardTaken", "celebrityCatalogBtnNormal",
          "celebrityCatalogBtnInactive", "celebrityCatalogNewIsActive"})
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key;
    EXPECT_FALSE(CelebrityCatalog::IsCelebrityOpen());
}

// The last four fields are what the load should leave behind. Bob is opened before the load and
// Ann is closed, so Ann false with Bob true means that the record changed neither card.
struct RecordCase {
    const char* name;
    const char* record;
    bool annOpen, bobOpen, page1Taken, logsError;
};

class CatalogLoad : public CatalogLevel, public ::testing::WithParamInterface<RecordCase> {};

TEST_P(CatalogLoad, TakesWhatMatchesAndLeavesTheRest) {
    Enter();
    Celebrity("Bob")->isOpen = true; // as the asset holds it before the load
    PlayerPrefs::SetString("celebrityCatalogNew", GetParam().record);
    // Capturing starts just before the load, so errors from entering the level are not counted.
    engine::LogCapture logs;
    catalog->Load();
    EXPECT_EQ(Celebrity("Ann")->isOpen, GetParam().annOpen);
    EXPECT_EQ(Celebrity("Bob")->isOpen, GetParam().bobOpen);
    EXPECT_EQ(catalog->celebritiesPages[0].isRewardTaken, GetParam().page1Taken);
    // Only whether an error was logged matters, not how many there were.
    EXPECT_EQ(logs.CountOfType(engine::LogType::Error) > 0, GetParam().logsError);
}

// Cards are matched by id, not by position. In the second case zed is skipped, Bob is closed
// although listed second, and the entry for Ann has no effect because it belongs to a third page
// the catalogue lacks. In the first case Bob is not mentioned and stays open. Text that cannot be
// parsed and fields of the wrong type are logged as errors and change nothing; an empty list
// changes nothing and is no error.
INSTANTIATE_TEST_SUITE_P(
    Records, CatalogLoad,
    ::testing::Values(
        RecordCase{
            "FewerCardsThanThePage",
            R"({"items": [{"celebrityDataArray": [{"id": "ann", "isOpen": true}], "isRewardTaken": true}]})",
            true, true, true, false},
        RecordCase{
            "ExtraPagesAndUnknownIds",
            R"({"items": [{"celebrityDataArray": [{"id": "zed", "isOpen": true}, {"id": "bob", "isOpen": false}], "isRewardTaken": false},
                     {"celebrityDataArray": []}, {"celebrityDataArray": [{"id": "ann", "isOpen": true}], "isRewardTaken": true}]})",
            false, false, false, false},
        RecordCase{"Unreadable", "{\"items\": [", false, true, false, true},
        RecordCase{"WrongShape", R"({"items": [{"celebrityDataArray": [{"id": 7, "isOpen": "yes"}]}]})",
                   false, true, false, true},
        RecordCase{"NoItems", R"({"items": []})", false, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogLevel, PageRewardsPayOnceInCashAtTheReferencePriceAndInOtherCurrencies) {
    Enter();
    // Cash rewards are counted in reference prices, so the test needs a price monitor with a known
    // result: 2 * 2500 = 5000.
    PriceMonitor& prices = engine::GameObject::Create("Prices").AddComponent<PriceMonitor>();
    prices.minAllowedValue = 2500; // the reference price of a level without zones is its lower bound
    world.Frames(1);
    // Amounts are compared with these starting values, so the test does not depend on how much
    // money the level begins with.
    const int cash = EconomicManager::GetCashAmount(), gems = EconomicManager::gemsAmount();
    const int credits = EconomicManager::dominationCreditsAmount();

    // Unfinished: neither the button nor a direct call pays.
    EXPECT_FALSE(Claim("PageClaim")->gameObject().activeSelf());
    // The call pays for the page being shown, page 0 at this point, and must check for itself that
    // the page is finished, since a hidden button does not stop direct calls.
    catalog->TakePageReward();
    EXPECT_EQ(EconomicManager::gemsAmount(), gems);

    OpenAllOfPage(0);
    EXPECT_TRUE(Claim("PageClaim")->gameObject().activeSelf());
    // The red sign goes on when a reward is waiting and off again once it is claimed.
    EXPECT_TRUE(catalog->buttonRedSign->activeSelf());
    EXPECT_TRUE(Claim("PageClaim")->Press());
    EXPECT_EQ(EconomicManager::GetCashAmount(), cash + 5000);
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 5);
    EXPECT_FALSE(Claim("PageClaim")->gameObject().activeSelf());
    EXPECT_FALSE(catalog->buttonRedSign->activeSelf());
    const auto incomes = Events(*world.kit, "incomeTransaction");
    // The page has two rewards and each is reported on its own, in the order of the page's list,
    // so the cash comes first.
    ASSERT_EQ(incomes.size(), 2u);
    EXPECT_EQ(Param(incomes[0], "currencyName"), "greenCash");
    EXPECT_EQ(Param(incomes[0], "amount"), "5000");

    // A second claim (a second tap or a stray call) pays nothing.
    catalog->TakePageReward();
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 5);

    // The page has to be shown before claiming. With page 0 still shown the call would meet a
    // reward already paid and the credits would not change.
    catalog->_ShowPage(1);
    OpenAllOfPage(1);
    catalog->TakePageReward();
    EXPECT_EQ(EconomicManager::dominationCreditsAmount(), credits + 30);
}

TEST_F(CatalogLevel, TheTotalRewardPaysOnceWhenEveryPageIsFinished) {
    Enter();
    const int gems = EconomicManager::gemsAmount();
    // Only one of two pages is finished, so the direct call that follows must pay nothing.
    OpenAllOfPage(0);
    catalog->TakeTotalReward();
    EXPECT_EQ(EconomicManager::gemsAmount(), gems);
    EXPECT_FALSE(Claim("TotalClaim")->gameObject().activeSelf());
    // Finishing the last page makes the total reward ready. The page rewards have not been
    // claimed, so the total does not depend on them.
    OpenAllOfPage(1);
    EXPECT_TRUE(catalog->isTotalRewardReady);
    EXPECT_TRUE(Claim("TotalClaim")->Press());
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 50);
    // The second call finds the reward marked as taken and leaves the gems alone.
    catalog->TakeTotalReward();
    EXPECT_EQ(EconomicManager::gemsAmount(), gems + 50);
    EXPECT_TRUE(catalog->isTotalRewardTaken);
    EXPECT_FALSE(Claim("TotalClaim")->gameObject().activeSelf());
    EXPECT_EQ(catalog->totalProgressText->text, "4/4");
}

TEST_F(CatalogLevel, AWonVisitWhileLockedOpensNothingButShowsTheLockedButtonLater) {
    Enter(false);
    // The visit is won, yet with the catalogue locked the card stays closed and no item is
    // reported.
    catalog->OpenCelebrity(Celebrity("Ann"), true);
    EXPECT_FALSE(Celebrity("Ann")->isOpen);
    EXPECT_FALSE(catalog->celebrityPanel->activeSelf());
    // After 240 frames the button is still hidden, and 40 frames later it is shown. The delay
    // therefore ends between 4 and about 4.7 seconds, and the tutorial key is written by then, not
    // at the visit.
    world.Frames(4 * 60);
    EXPECT_FALSE(catalog->catalogBtnLocked->activeSelf());
    EXPECT_FALSE(PlayerPrefs::HasKey("celeb_cat_tut"));
    world.Frames(40);
    EXPECT_TRUE(catalog->catalogBtnLocked->activeSelf());
    EXPECT_EQ(PlayerPrefs::GetInt("celeb_cat_tut"), 1);
    EXPECT_TRUE(Events(*world.kit, "itemTransaction").empty());
}

TEST_F(CatalogLevel, AWonVisitWhileUnlockedOpensTheCardTagsItAndOpensTheWindow) {
    Enter(true);
    // Dan is on the second page while the first is shown, so the window has to turn to the right
    // page by itself.
    catalog->OpenCelebrity(Celebrity("Dan"), true);
    EXPECT_TRUE(Celebrity("Dan")->isOpen);
    EXPECT_EQ(catalog->newOpenedCelebrity.get(), Celebrity("Dan"));
    EXPECT_TRUE(catalog->celebrityPanel->activeSelf());
    EXPECT_EQ(catalog->curPage, 1); // the page holding the card
    EXPECT_EQ(PlayerPrefs::GetInt("celeb_cat_tut_2"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("celebrity_first_opened"), 1);
    EXPECT_TRUE(catalog->catalogBtn->activeSelf());
    CelebrityUI* card = Card("Dan");
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->TagShown());
    // Dan is one open card of two. The slider runs to 100, so the same progress reads as 50.
    EXPECT_EQ(catalog->pageProgressText->text, "1/2");
    EXPECT_FLOAT_EQ(catalog->pageProgressSlider->value(), 50.0f);
    const auto items = Events(*world.kit, "itemTransaction");
    ASSERT_EQ(items.size(), 1u);
    // The report names the kind of card: a common one is regular, while the rare card in the
    // purchase test is Special.
    EXPECT_EQ(Param(items[0], "itemSubType"), "StarCard_regular");
    EXPECT_EQ(Param(items[0], "itemName"), "Dan");

    // A lost visit opens nothing; a won visit of an open card only reports.
    catalog->OpenCelebrity(Celebrity("Ann"), false);
    EXPECT_FALSE(Celebrity("Ann")->isOpen);
    catalog->OpenCelebrity(Celebrity("Dan"), true);
    // One report comes from opening Dan and one from the repeated win. The lost visit of Ann added
    // none.
    EXPECT_EQ(Events(*world.kit, "itemTransaction").size(), 2u);

    // The new tag lasts only until the window closes; closing also forgets which card was opened
    // last.
    catalog->_CloseCatalog();
    EXPECT_FALSE(card->TagShown());
    EXPECT_FALSE(catalog->newOpenedCelebrity);
}

// A level kind with the currency and amount its purchase should report. Amounts are text because
// event parameters are compared as strings.
struct BuyCase {
    const char* name;
    bool eventLevel;
    const char* currency;
    const char* amount;
};

class CatalogBuy : public CatalogLevel, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(CatalogBuy, ARareCardBoughtOpensAndReportsItsPrice) {
    Enter();
    CelebrityUI* cat = Card("Cat");
    ASSERT_NE(cat, nullptr);
    EXPECT_TRUE(cat->openBtnCanvasGroup->activeSelf());
    // The button must belong to this card and not to the template. A reference still pointing at
    // the template would make all cards switch one shared button.
    EXPECT_EQ(cat->openBtnCanvasGroup->transform().parent(), &cat->transform()); // the copy's own
    // Dan is closed too but common, and common cards are not for sale, so the buy button stays
    // hidden.
    EXPECT_FALSE(Card("Dan")->openBtnCanvasGroup->activeSelf());
    // The level is marked as an event level after it was entered, which is early enough because
    // the currency is chosen at the purchase.
    if (GetParam().eventLevel)
        dynamic_cast<SceneData*>(engine::AssetDatabase::Find("Scene_1"))->IsEventScene = true;
    cat->UnlockCelebrity();
    EXPECT_TRUE(Celebrity("Cat")->isOpen);
    EXPECT_FALSE(cat->openBtnCanvasGroup->activeSelf());
    const auto spent = Events(*world.kit, "spentTransaction");
    // The single spent report is read by index below, so a wrong count has to end the test here.
    ASSERT_EQ(spent.size(), 1u);
    EXPECT_EQ(Param(spent[0], "currencyName"), GetParam().currency);
    EXPECT_EQ(Param(spent[0], "amount"), GetParam().amount);
    const auto items = Events(*world.kit, "itemTransaction");
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(Param(items[0], "itemSubType"), "StarCard_Special");
}

// All cards have a gem price of 4. The cinema charges it as it is, and the event level takes film
// tickets at twice the number, 8.
INSTANTIATE_TEST_SUITE_P(Levels, CatalogBuy,
                         ::testing::Values(BuyCase{"Cinema", false, "gems", "4"},
                                           BuyCase{"EventLevel", true, "filmTickets", "8"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatalogLevel, LockAllClosesEveryCardAndUnpaysEveryPage) {
    Enter();
    OpenAllOfPage(0);
    // Marks the page as paid without claiming, so no currency changes hands and the wipe alone is
    // tested.
    catalog->celebritiesPages[0].isRewardTaken = true;
    catalog->LockAll();
    for (const char* name : {"Ann", "Bob", "Cat", "Dan"})
        EXPECT_FALSE(Celebrity(name)->isOpen) << name;
    EXPECT_FALSE(catalog->celebritiesPages[0].isRewardTaken);
    // The finished state and the total label are brought up to date by the wipe itself; the test
    // does not call UpdateUI.
    EXPECT_FALSE(catalog->celebritiesPages[0].isFinished);
    EXPECT_EQ(catalog->totalProgressText->text, "0/4");
}

TEST_F(CatalogLevel, PagesOutOfRangeAndEmptyPagesAreHandled) {
    Enter();
    engine::LogCapture logs;
    // The catalogue has pages 0 and 1, so 2 and -1 are just outside on either side. Each is
    // refused with one warning and the shown page stays.
    catalog->_ShowPage(2);
    catalog->_ShowPage(-1);
    EXPECT_EQ(catalog->curPage, 0);
    EXPECT_EQ(logs.CountOfType(engine::LogType::Warning), 2);
    // The new page makes index 2 valid, so the call refused before now works.
    catalog->celebritiesPages.push_back(CelebritiesPage{});
    catalog->_ShowPage(2);
    EXPECT_EQ(catalog->pageProgressText->text, "0/0");
    // A page without cards has no share to work out; the slider must read 0 instead of the result
    // of dividing by zero.
    EXPECT_FLOAT_EQ(catalog->pageProgressSlider->value(), 0.0f);

    // A celebrity no page holds opens the window on the page shown.
    world.LoadAsset(
        R"({"type": "CelebrityData", "name": "Cel_Eve", "fields": {"name": "Eve", "id": "eve"}})");
    catalog->OpenCelebrity(Celebrity("Eve"), true);
    EXPECT_TRUE(catalog->celebrityPanel->activeSelf());
    // The search for Eve finds no page, so the empty page shown before remains.
    EXPECT_EQ(catalog->curPage, 2);
}

TEST_F(CatalogLevel, HeadsUpNoticesFollowTheArrivalAndTheLeave) {
    Enter();
    engine::GameObject& holder = engine::GameObject::Create("ComeHolder");
    // The text is a child because the catalogue switches the text's parent on and off, not the
    // text itself.
    engine::GameObject& come = engine::GameObject::Create("Come", &holder.transform());
    catalog->celebrityTimeComing = engine::Ref<engine::Text>(&come.AddComponent<engine::Text>());
    engine::GameObject& icon = engine::GameObject::Create("Arrived");
    catalog->celebrityArrivedIcon = engine::Ref<engine::GameObject>(icon);
    // The arrival shows the icon and hides the countdown. The two take turns: setting a time
    // brings the countdown back, and the start of signing takes the icon away.
    catalog->CelebritySpawned(Celebrity("Ann"));
    EXPECT_TRUE(icon.activeSelf());
    EXPECT_FALSE(holder.activeSelf());
    catalog->SetTimerCelebrityCome(75.0f);
    EXPECT_TRUE(holder.activeSelf());
    catalog->CelebrityStartSign();
    EXPECT_FALSE(icon.activeSelf());
}

TEST_F(CatalogLevel, TheFirstTwoCelebritiesComeInOrderWhileTheCatalogueIsUnlocked) {
    Enter(false);
    auto& firstTwo = engine::GameObject::Create("FirstTwo").AddComponent<CelebrityCatalogFirstTwo>();
    firstTwo.firstCelebrity = engine::Ref<CelebrityData>(Celebrity("Ann"));
    firstTwo.secondCelebrity = engine::Ref<CelebrityData>(Celebrity("Bob"));
    // Both celebrities are set and closed, so the locked catalogue is the only thing that keeps
    // this from being ready.
    EXPECT_FALSE(firstTwo.isReady()); // locked

    auto& tutorial = engine::GameObject::Create("CatalogTutorial").AddComponent<CelebrityCatalogTutorial>();
    tutorial.tutorialLocked = engine::Ref<engine::GameObject>(engine::GameObject::Create("LockedFace"));
    tutorial.tutorialLocked->SetActive(false);
    tutorial._ShowLockedCatalog();
    EXPECT_TRUE(tutorial.tutorialLocked->activeSelf());
    // This step does more than swap the pictures: it also unlocks the catalogue, which the rest of
    // the test needs.
    tutorial._ShowUnlockedCatalog();
    EXPECT_FALSE(tutorial.tutorialLocked->activeSelf());
    EXPECT_TRUE(catalog->isActive);

    EXPECT_TRUE(firstTwo.isReady());
    // Asking does not use the celebrity up. Ann is given until her card is open, then Bob, and
    // with both open there is nobody left and the answer is null.
    EXPECT_EQ(firstTwo.GetCelebrity(), Celebrity("Ann"));
    Celebrity("Ann")->isOpen = true;
    EXPECT_EQ(firstTwo.GetCelebrity(), Celebrity("Bob"));
    Celebrity("Bob")->isOpen = true;
    EXPECT_FALSE(firstTwo.isReady());
    EXPECT_EQ(firstTwo.GetCelebrity(), nullptr);
}

TEST(CelebrityArrivalSave, TheBoughtFlagIsKeptPerLevelUnderTheRebuiltSuffix) {
    // This test builds its own small level, since it needs the arrivals controller and none of the
    // catalogue.
    screenstest::ScreensWorld world;
    world.WriteLevel("Level_1", gametest::GameWorld::CinemaLevel(R"(,
      {"id": "arrivals", "name": "Arrivals", "components": [{"type": "CelebrityAIController"}]})"));
    world.EnterCleanly("Level_1");
    CelebrityAIController* controller = CelebrityAIController::instance.get();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->purchased); // absent reads as not bought
    controller->SetPurchased(true);
    controller->Save();
    // The cinema has not been rebuilt yet, so the key ends right after the underscore.
    EXPECT_EQ(PlayerPrefs::GetInt("CelebAICtrl_", -1), 1);

    // This number is what makes the cinema count as rebuilt: level 1 with the value 2 gives the
    // suffix Rebuild_Level1_2. The key is worked out at each use, so the same controller switches
    // to it at once.
    PlayerPrefs::SetInt("PrestigeLevel1", 2);
    EXPECT_EQ(controller->SaveKey(), "CelebAICtrl_Rebuild_Level1_2");
    // The flag is still true in memory. The new key is absent, and the load must set it to false
    // instead of leaving the old value.
    controller->Load();
    EXPECT_FALSE(controller->purchased); // the rebuilt cinema has not bought it
    controller->SetPurchased(true);
    controller->Save();
    EXPECT_EQ(PlayerPrefs::GetInt("CelebAICtrl_Rebuild_Level1_2", -1), 1);
    // The wipe removes the key of the current rebuild only; the flag saved before the rebuild
    // stays.
    controller->ResetSave();
    EXPECT_FALSE(PlayerPrefs::HasKey("CelebAICtrl_Rebuild_Level1_2"));
    EXPECT_TRUE(PlayerPrefs::HasKey("CelebAICtrl_"));
}

} // namespace
