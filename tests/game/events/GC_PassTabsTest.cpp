// The pass window's widgets: the bars, the tab list with its locks, edge, cover and claims, the
// tutorial pages and gift cell, the scroll to the current tab, and the window rebuilt at the
// next level start or by a second season on the same level.

#include "GC_Fixture.h"

#include "game/events/GC_Pass_Slider.h"
#include "game/events/GC_Pass_Tab.h"
#include "game/events/GC_Pass_Tutorial.h"
#include "game/events/ScrollToCurrentItem.h"
#include "game/state/EconomicManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace gctest;

namespace {

// These tests splice the window's objects into the fixture level as JSON text, enter that level,
// then drive the pass through its own methods and read back widget fields, balances and
// PlayerPrefs keys. The bar, cover and scroll tests skip the window and build their widgets by
// hand. Saved progress is written before the level is entered, because entering is what builds the
// tabs from it. A second entry builds new objects, so tabs and pages have to be looked up again
// after it. The two date windows overlap from 20 January to 1 February, which the two-season test
// depends on.
const std::string kJanuary = "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]";
const std::string kFebruary = "[" + Window(DateJson(2027, 1, 20), DateJson(2027, 3, 1)) + "]";

// The pass window of the fixture level: an inactive tab template, the tab list, the edge of the
// first level, the cover and the tutorial with its page template and gift cell.
const char* kWindowObjects = R"(,
  {"id": "tabTemplate", "name": "TabTemplate", "active": false, "transform": {"type": "RectTransform"},
   "components": [{"type": "GC_Pass_Tab", "fields": {"_levelText": {"$ref": "tabLevel"},
     "_gcPassButtonFree": {"$ref": "tabFree"}, "_gcPassButtonPaid": {"$ref": "tabPaid"},
     "lockSpritePaid": {"$ref": "tabLockPaid"}, "lockSpriteTab": {"$ref": "tabLock"},
     "rewardCollectedMarkFree": {"$ref": "tabMarkFree"}, "rewardCollectedMarkPaid": {"$ref": "tabMarkPaid"},
     "edgeSprite": {"$ref": "tabEdge"}, "yellowVertLine": {"$ref": "tabLine"}}}]},
  {"id": "tabLevel", "name": "Level", "parent": "tabTemplate", "components": [{"type": "Text"}]},
  {"id": "tabFree", "name": "Free", "parent": "tabTemplate", "components": [{"type": "GC_Pass_Button",
     "fields": {"_rewardButton": {"$ref": "tabFreeButton"}, "_rewardCountText": {"$ref": "tabFreeCount"},
                "_rewardImage": {"$ref": "tabFreeImage"}}}]},
  {"id": "tabFreeButton", "name": "Button", "parent": "tabFree", "active": false,
   "components": [{"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]},
  {"id": "tabFreeCount", "name": "Count", "parent": "tabFree", "components": [{"type": "Text"}]},
  {"id": "tabFreeImage", "name": "Icon", "parent": "tabFree", "components": [{"type": "Image"}]},
  {"id": "tabPaid", "name": "Paid", "parent": "tabTemplate", "components": [{"type": "GC_Pass_Button",
     "fields": {"_rewardButton": {"$ref": "tabPaidButton"}, "_rewardCountText": {"$ref": "tabPaidCount"}}}]},
  {"id": "tabPaidButton", "name": "Button", "parent": "tabPaid", "active": false,
   "components": [{"type": "Image"}, {"type": "Button", "fields": {"interactable": false}}]},
  {"id": "tabPaidCount", "name": "Count", "parent": "tabPaid", "components": [{"type": "Text"}]},
  {"id": "tabLockPaid", "name": "LockPaid", "parent": "tabTemplate", "active": false,
   "components": [{"type": "Animator", "fields": {"states": ["Idle", "Unlock"]}}]},
  {"id": "tabLock", "name": "Lock", "parent": "tabTemplate", "active": false},
  {"id": "tabMarkFree", "name": "MarkFree", "parent": "tabTemplate", "active": false},
  {"id": "tabMarkPaid", "name": "MarkPaid", "parent": "tabTemplate", "active": false},
  {"id": "tabEdge", "name": "Edge", "parent": "tabTemplate", "active": false},
  {"id": "tabLine", "name": "Line", "parent": "tabTemplate"},
  {"id": "tabList", "name": "TabList", "transform": {"type": "RectTransform"}},
  {"id": "firstEdge", "name": "FirstEdge", "active": false},
  {"id": "pageTemplate", "name": "PageTemplate", "active": false, "components": [{"type": "GC_Pass_Tutorial_Tab",
     "fields": {"_tabImage": {"$ref": "pageImage"}, "_arrowImage": {"$ref": "pageArrow"},
                "_descriptionText": {"$ref": "pageText"}}}]},
  {"id": "pageImage", "name": "Image", "parent": "pageTemplate", "components": [{"type": "Image"}]},
  {"id": "pageArrow", "name": "Arrow", "parent": "pageTemplate", "components": [{"type": "Image"}]},
  {"id": "pageText", "name": "Text", "parent": "pageTemplate", "components": [{"type": "Text"}]},
  {"id": "tutorial", "name": "Tutorial", "components": [{"type": "GC_Pass_Tutorial", "fields": {
     "_tabTemplate": {"$ref": "pageTemplate"}, "_tabParent": {"$ref": "pages"},
     "_gcTutorialFreeRewardHolder": {"$ref": "gift"}}}]},
  {"id": "pages", "name": "Pages", "parent": "tutorial"},
  {"id": "gift", "name": "Gift", "parent": "tutorial", "components": [{"type": "GC_Tutorial_FreeRewardHolder",
     "fields": {"_currencyAmountText": {"$ref": "giftText"}, "_okButtonHolder": {"$ref": "okHolder"}}}]},
  {"id": "giftText", "name": "Amount", "parent": "gift", "components": [{"type": "Text"}]},
  {"id": "okHolder", "name": "OkHolder", "parent": "tutorial", "active": false})";

// Starts with a comma because it is appended after a field that already exists in the pass
// component. The ids refer to objects in kWindowObjects, so the two strings have to change
// together.
const char* kWindowFields =
    R"(, "_gcPassTabTemplate": {"$ref": "tabTemplate"}, "_gcPassTabParent": {"$ref": "tabList"},
   "edgeForFirstLvl": {"$ref": "firstEdge"}, "_gcPassTutorial": {"$ref": "tutorial"})";

// Makes two text edits to the level that PassLevel returns. The first keeps the red sign field and
// adds the window fields behind it. The second has a replace length of zero, so it inserts the
// window objects in front of the hook object and removes nothing. Both search strings must match
// the fixture's text exactly, line break and indentation included: a failed find gives npos, and
// replace then throws std::out_of_range.
std::string WindowLevel(const std::vector<std::string>& events) {
    std::string level = PassLevel(events, 0);
    const std::string fields = R"("eventButtonRedSign": {"$ref": "redSign"})";
    level.replace(level.find(fields), fields.size(), fields + kWindowFields);
    const std::string hook = R"(,
      {"id": "hook")";
    level.replace(level.find(hook), 0, kWindowObjects);
    return level;
}

// Two tutorial pages for the events of these tests.
void LoadTutorial() {
    // Tests call this before loading an event with kWithTutorial, whose field refers to this asset
    // by the name Tutorial_Test. Two records are the smallest number that shows both a page with a
    // following page and a last page.
    Load(R"({"type": "GC_Data_Tutorial", "name": "Tutorial_Test", "fields": {"_arrowTutorialSprite": "arrow",
        "_tutorialFlow": [{"_sprite": "page_a", "_localId": 1}, {"_sprite": "page_b", "_localId": 2}]}})");
}

// Extra event field for LoadEvent, again with a leading comma so that it can follow the fields
// already there.
const std::string kWithTutorial = R"(, "_gcDataTutorial": {"$asset": "Tutorial_Test"})";

// Adds the window level and short readers for tab state to the general pass fixture. The readers
// go through the pass's current tab list on every call, so they stay valid after the window has
// been rebuilt, while a tab reference kept by a test does not.
class PassTabsTest : public PassTest {
protected:
    // Writes the level, enters it and runs two seconds so that the start sequence can finish
    // before anything is checked. It may be called twice in a test: saved keys and balances carry
    // over, while the level's objects are made anew. The player position is wired after the entry
    // because PlayerPos belongs to the level just entered.
    void EnterWindow(const std::vector<std::string>& events) {
        world.WriteLevel("Level_1", WindowLevel(events));
        world.EnterLevel("Level_1");
        Pass()._playerPosition = engine::Ref<engine::Transform>(&Object("PlayerPos").transform());
        Run(2.0f);
    }
    // Uses at, so a tab index beyond the list throws instead of reading past its end.
    GC_Pass_Tab& Tab(int i) const { return *Pass()._gcPassTabs.at(static_cast<size_t>(i)); }
    // An empty reference counts as not shown. activeSelf looks at the object's own switch and
    // ignores its parents, so the result does not depend on whether the window itself is visible.
    static bool Shown(const engine::Ref<engine::GameObject>& object) {
        return object && object->activeSelf();
    }
    static engine::Button& FreeButton(const GC_Pass_Tab& tab) {
        return *tab._gcPassButtonFree->RewardButton();
    }
    static engine::Button& PaidButton(const GC_Pass_Tab& tab) {
        return *tab._gcPassButtonPaid->RewardButton();
    }
    // Both conditions are needed because the template starts its reward buttons inactive and not
    // interactable; offering a reward has to switch on both.
    static bool Available(const engine::Button& button) {
        return button.interactable && button.gameObject().activeSelf();
    }
    // One letter per tab: 'L' locked, 'E' edge, 'P' premium lock, 'F' free button available.
    std::string States(char what) const {
        // Gives a compact picture in tab order, which makes a failed comparison easy to read: with
        // one level bought out of three, 'L' gives ".LL" and 'E' gives ".E.". A letter without a
        // case yields dots only.
        std::string out;
        for (size_t i = 0; i < Pass()._gcPassTabs.size(); ++i) {
            const GC_Pass_Tab& tab = Tab(static_cast<int>(i));
            bool on = false;
            switch (what) {
            case 'L':
                on = Shown(tab.lockSpriteTab);
                break;
            case 'E':
                on = Shown(tab.edgeSprite);
                break;
            case 'P':
                on = Shown(tab.lockSpritePaid);
                break;
            case 'F':
                on = Available(FreeButton(tab));
                break;
            }
            out += on ? what : '.';
        }
        return out;
    }
};

// ---- bars ----

struct BarCase {
    // One move of a bar whose maximum is 30. The text and completion expected here belong to the
    // moment after the given seconds, not to the end of the move.
    const char* name;
    bool shown;
    int from;
    int to;
    float seconds; // run after the move starts
    const char* text;
    bool completed;
};

class PassBar : public PassTest, public ::testing::WithParamInterface<BarCase> {};

// The move lasts 0.5 s. Going from 4 to 10, the bar is halfway after 0.25 s, so the text reads
// 7/30 and the callback has not run. Going down, or being hidden, has to give the final text and
// the callback with zero seconds run.
TEST_P(PassBar, MovesUpOverTimeDownAtOnceAndHiddenAtOnce) {
    Enter({});
    const BarCase& c = GetParam();
    engine::GameObject& parent = engine::GameObject::Create("BarParent");
    engine::GameObject& object = engine::GameObject::Create("Bar");
    object.transform().SetParent(&parent.transform());
    GC_Pass_Slider& bar = object.AddComponent<GC_Pass_Slider>();
    bar._slider = &object.AddComponent<engine::Slider>();
    bar._progressText = &engine::GameObject::Create("Progress").AddComponent<engine::Text>();
    bar._secondText = &engine::GameObject::Create("Second").AddComponent<engine::Text>();
    bar._slider->SetMaxValue(30);
    bar._slider->SetValue(static_cast<float>(c.from));
    // The parent is switched off rather than the bar, so the hidden case covers a bar that is
    // active itself but invisible through its hierarchy. It comes after the start value is set, so
    // the bar begins at that value in every case.
    parent.SetActive(c.shown);

    int completions = 0;
    GC_Pass_SliderData data;
    data.currentProgress = c.to;
    data.maxProgress = 30;
    data.secondProgress = 4;
    bar.UpdateSlider(data, 0.5f, [&completions] { ++completions; });
    Run(c.seconds);
    EXPECT_EQ(bar._progressText->text, c.text);
    EXPECT_EQ(bar._secondText->text, "4");
    EXPECT_EQ(completions, c.completed ? 1 : 0);
    // One more second is longer than the whole move. Each case must now rest on its target with
    // exactly one completion, which also catches a callback that fires a second time at the end.
    Run(1.0f);
    EXPECT_FLOAT_EQ(bar._slider->value(), static_cast<float>(c.to));
    EXPECT_EQ(completions, 1);
}

INSTANTIATE_TEST_SUITE_P(Pass, PassBar,
                         ::testing::Values(BarCase{"UpHalfway", true, 4, 10, 0.25f, "7/30", false},
                                           BarCase{"UpToTheEnd", true, 4, 10, 0.6f, "10/30", true},
                                           BarCase{"DownAtOnce", true, 10, 4, 0.0f, "4/30", true},
                                           BarCase{"HiddenAtOnce", false, 4, 10, 0.0f, "10/30", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Covers a bar that is given a new target while still moving. The older callback must run at the
// moment of replacement and not again later, and the newer move is allowed to have no callback.
TEST_F(PassTest, SetMaxFillsTheBarAndWritesMaxAndANewerMoveCompletesTheOlder) {
    Enter({});
    engine::GameObject& object = engine::GameObject::Create("Bar");
    GC_Pass_Slider& bar = object.AddComponent<GC_Pass_Slider>();
    bar._slider = &object.AddComponent<engine::Slider>();
    bar._progressText = &engine::GameObject::Create("Progress").AddComponent<engine::Text>();
    // The maximum of 12 differs from both targets, 10 and 11, so a final value of 12 can only come
    // from SetMax.
    bar._slider->SetMaxValue(12);
    int first = 0;
    bar.SmoothUpdateSlider(10, 0.5f, [&first] { ++first; });
    Run(0.1f);
    bar.SmoothUpdateSlider(11, 0.5f, nullptr);
    EXPECT_EQ(first, 1); // nobody waits forever for a replaced move
    // The first call comes while the move to 11 is still running. The second follows after a
    // second, when the 0.5 s move has had time to end, so the final check holds whatever that move
    // wrote in between.
    bar.SetMax();
    Run(1.0f);
    bar.SetMax();
    EXPECT_FLOAT_EQ(bar._slider->value(), 12);
    EXPECT_EQ(bar._progressText->text, "max");
    EXPECT_EQ(first, 1);
}

// ---- cover ----

struct CoverCase {
    // The expected numbers follow from reached = min(level + 1, tabs): the height is (tabs -
    // reached) * tabHeight and y is -reached * tabHeight. Ten tabs of 120 at level 3 give reached
    // = 4, so 6 * 120 = 720 and -480. With all 3 tabs of 100 bought, reached stays at 3, which
    // gives height 0 and y -300 instead of a negative height.
    const char* name;
    int tabs;
    float tabHeight;
    int level;
    float height;
    float y;
};

class PassCover : public PassTest, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(PassCover, CoversTheTabsAboveTheReachedOnes) {
    Enter({});
    const CoverCase& c = GetParam();
    // The tabs carry just a level number and have no widgets, so the calculation under test has to
    // work from the list, the tab height and the current level.
    for (int level = 0; level < c.tabs; ++level) {
        GC_Pass_Tab& tab = engine::GameObject::Create("Tab").AddComponent<GC_Pass_Tab>();
        tab._level = level;
        Pass()._gcPassTabs.emplace_back(&tab);
    }
    engine::RectTransform& cover = engine::RectTransform::Create("Cover");
    // The starting height of 50 and y of 0 match none of the expected results, so a cover that was
    // never updated fails every case.
    cover.sizeDelta = {300, 50};
    cover.anchoredPosition = {25, 0};
    Pass().sliderCover = &cover;
    Pass()._tabHeight = c.tabHeight;
    Pass()._currentLevel = c.level;
    Pass().UpdateSliderCoverPosition();
    EXPECT_FLOAT_EQ(cover.rect().height, c.height);
    EXPECT_FLOAT_EQ(cover.anchoredPosition.y, c.y);
    EXPECT_FLOAT_EQ(cover.rect().width, 300); // width and x stay
    EXPECT_FLOAT_EQ(cover.anchoredPosition.x, 25);
}

INSTANTIATE_TEST_SUITE_P(Pass, PassCover,
                         ::testing::Values(CoverCase{"TenTabsLevelThree", 10, 120, 3, 720, -480},
                                           CoverCase{"FirstLevel", 10, 120, 0, 1080, -120},
                                           CoverCase{"AllBought", 3, 100, 3, 0, -300}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- tab states ----

struct TabCase {
    // The strings use the States format, one character per tab. The edge is expected on the first
    // locked tab, and the separate edge for the first level is expected just while nothing has
    // been bought.
    const char* name;
    int storedLevel; // -1: a new season
    bool premium;
    const char* locked;
    const char* edge;
    const char* premiumLock;
    bool firstEdge;
};

class PassTabStates : public PassTabsTest, public ::testing::WithParamInterface<TabCase> {};

// The saved keys have to be written before EnterWindow, since the tabs take their state while the
// window is built. A new season is represented by leaving the level key out altogether, not by
// storing zero.
TEST_P(PassTabStates, LocksAndEdgeFollowTheBoughtLevels) {
    const TabCase& c = GetParam();
    LoadEvent("Alien", "AlienAttack", kJanuary);
    if (c.storedLevel >= 0) engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_level", c.storedLevel);
    if (c.premium) engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_premium", 1);
    EnterWindow({"Alien"});
    ASSERT_EQ(Pass()._gcPassTabs.size(), 3u);
    EXPECT_EQ(States('L'), c.locked);
    EXPECT_EQ(States('E'), c.edge);
    EXPECT_EQ(States('P'), c.premiumLock);
    EXPECT_EQ(Pass().edgeForFirstLvl->activeSelf(), c.firstEdge);
    // The label is one higher than the tab's index, so index 2 shows 3. The free reward of index 1
    // is 6, while index 0 grants 5 in the claim test below.
    EXPECT_EQ(Tab(2)._levelText->text, "3");
    EXPECT_EQ(Tab(1)._gcPassButtonFree->_rewardCountText->text, "6");
}

INSTANTIATE_TEST_SUITE_P(Pass, PassTabStates,
                         ::testing::Values(TabCase{"NewSeason", -1, false, "LLL", "E..", "PPP", true},
                                           TabCase{"NewSeasonPremium", -1, true, "LLL", "E..", "...", true},
                                           TabCase{"OneBought", 1, false, ".LL", ".E.", "PPP", false},
                                           TabCase{"OneBoughtPremium", 1, true, ".LL", ".E.", "...", false},
                                           // the last entry costs nothing: the start buys it
                                           TabCase{"LastLevelTakesItsFreeStep", 2, true, "...", "...", "...",
                                                   false},
                                           TabCase{"AllBought", 3, false, "...", "...", "PPP", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Follows one free reward from locked to claimed. Buying the first level moves the edge from tab 0
// to tab 1 and makes tab 0's button available; the claim then hides that button, shows the mark
// and saves a key that ends in the zero-based tab index.
TEST_F(PassTabsTest, ALevelUpUnlocksTheTabAndOffersItsFreeRewardOnce) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    EnterWindow({"Alien"});
    EXPECT_EQ(States('F'), "...");
    ASSERT_TRUE(Pass().CheckAndUpdateLevel(true));
    EXPECT_EQ(States('L'), ".LL");
    EXPECT_EQ(States('E'), ".E.");
    EXPECT_EQ(States('F'), "F..");
    EXPECT_FALSE(Pass().edgeForFirstLvl->activeSelf());

    // Read after the level-up, so the difference of 5 measures the claim alone, whatever the
    // level-up did to the balance.
    const int gems = Balance(CurrencyType::gems);
    FreeButton(Tab(0)).onClick.Invoke();
    FreeButton(Tab(0)).onClick.Invoke(); // the handler went with the first claim
    EXPECT_EQ(Balance(CurrencyType::gems), gems + 5);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColFree0"));
    EXPECT_FALSE(FreeButton(Tab(0)).gameObject().activeSelf());
    EXPECT_TRUE(Shown(Tab(0).rewardCollectedMarkFree));
}

// The handler is invoked directly, which reaches it even though the button is not available to a
// player. The premium check therefore has to hold inside the handler and cannot rely on the button
// being disabled.
TEST_F(PassTabsTest, ThePremiumCellGrantsOnlyInPremiumModeAndUnlocksAfterThePurchase) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    EnterWindow({"Alien"});
    Pass().CheckAndUpdateLevel(true);
    const int coupons = Balance(CurrencyType::coupons);
    PaidButton(Tab(0)).onClick.Invoke(); // without the pass: the offer opens, nothing is granted
    EXPECT_EQ(Balance(CurrencyType::coupons), coupons);
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColPaid0"));
    EXPECT_FALSE(Available(PaidButton(Tab(0))));

    // Premium mode is switched on through its saved key, without a purchase. The unlock call is
    // then followed by half a second of frames before the result is checked. The premium lock must
    // leave all three tabs, but a paid button becomes available only where the level has been
    // bought.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_premium", 1);
    Pass().DelayUnlockPaidTabs();
    Run(0.5f);
    EXPECT_TRUE(Available(PaidButton(Tab(0))));  // bought level
    EXPECT_FALSE(Available(PaidButton(Tab(1)))); // not yet
    EXPECT_EQ(States('P'), "...");
    PaidButton(Tab(0)).onClick.Invoke();
    EXPECT_EQ(Balance(CurrencyType::coupons), coupons + 1); // 1.5 truncated
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColPaid0"));
    EXPECT_TRUE(Shown(Tab(0).rewardCollectedMarkPaid));
}

// The claim has to survive through its saved key, since the tab that was clicked is gone after the
// second entry. The level is not bought again either: tab 0 is unlocked from the saved level.
TEST_F(PassTabsTest, AClaimedRewardStaysClaimedWhenTheWindowIsBuiltAgain) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    EnterWindow({"Alien"});
    Pass().CheckAndUpdateLevel(true);
    FreeButton(Tab(0)).onClick.Invoke();
    const int gems = Balance(CurrencyType::gems);

    EnterWindow({"Alien"}); // the next level start builds the window anew
    EXPECT_EQ(Balance(CurrencyType::gems), gems) << "the claimed reward is kept with its claim key";
    ASSERT_EQ(Pass()._gcPassTabs.size(), 3u);
    EXPECT_TRUE(Tab(0).isRewardCollectedFree);
    EXPECT_TRUE(Shown(Tab(0).rewardCollectedMarkFree));
    EXPECT_FALSE(FreeButton(Tab(0)).gameObject().activeSelf());
    EXPECT_EQ(FreeButton(Tab(0)).onClick.listenerCount(), 0);
    EXPECT_EQ(States('L'), ".LL");
    // Collecting whatever is still unclaimed must skip the reward already taken, otherwise the gem
    // balance would rise by another 5.
    Pass().CollectUnclaimedRewards();
    EXPECT_EQ(Balance(CurrencyType::gems), gems);
}

TEST_F(PassTabsTest, AFreeRewardWithoutCurrencyGetsNoHandlerAndLeavesItsCell) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    // The asset is changed between loading the event and entering the level, so the tabs are built
    // from a record with an empty currency. Tab 0 keeps its currency and serves as the control: it
    // must still get its one handler.
    engine::AssetDatabase::Find<GC_Data_Pass>("Pass_Alien")->coreList[1].rewardFree.currencyData = {};
    engine::LogCapture log;
    EnterWindow({"Alien"});
    EXPECT_EQ(Tab(1)._gcPassButtonFree->_rewardCountText->text, "");
    EXPECT_EQ(FreeButton(Tab(1)).onClick.listenerCount(), 0);
    EXPECT_EQ(FreeButton(Tab(0)).onClick.listenerCount(), 1);
    Pass().CheckAndUpdateLevel(true); // the refresh meets the cell again
    // At least one message is enough, because both the building of the window and the later
    // refresh come across this cell.
    EXPECT_GE(log.Count("<color=red>Реализовать скин</color>"), 1);
}

// ---- tutorial ----

TEST_F(PassTabsTest, TheTutorialShowsOnePagePerRecordAndTheGiftUntilItIsTaken) {
    LoadTutorial();
    LoadEvent("Alien", "AlienAttack", kJanuary, kWithTutorial);
    EnterWindow({"Alien"});
    // Object looks objects up by their name, "Tutorial", not by the lower-case id used for
    // references inside the level text.
    const GC_Pass_Tutorial& tutorial = *Object("Tutorial").GetComponent<GC_Pass_Tutorial>();
    ASSERT_EQ(tutorial.Pages().size(), 2u);
    EXPECT_EQ(tutorial.Pages()[0]->_tabImage->sprite, "page_a");
    EXPECT_EQ(tutorial.Pages()[0]->_arrowImage->sprite, "arrow");
    EXPECT_TRUE(tutorial.Pages()[0]->_arrowImage->enabled());
    EXPECT_FALSE(tutorial.Pages()[1]->_arrowImage->enabled()); // the last page
    const GC_Tutorial_FreeRewardHolder& gift = *tutorial._gcTutorialFreeRewardHolder;
    EXPECT_TRUE(gift.gameObject().activeSelf());
    EXPECT_FALSE(gift._okButtonHolder->activeSelf());
    EXPECT_EQ(tutorial._gcTutorialFreeRewardHolder->_currencyAmountText->text, "+1");

    // This key marks the gift as taken. The window is entered again because the gift cell is set
    // up while it is built; the expected result is the reverse of the first entry, with the cell
    // hidden and the OK button's holder shown.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_tutorial", 1);
    EnterWindow({"Alien"});
    const GC_Tutorial_FreeRewardHolder& taken =
        *Object("Tutorial").GetComponent<GC_Pass_Tutorial>()->_gcTutorialFreeRewardHolder;
    EXPECT_FALSE(taken.gameObject().activeSelf());
    EXPECT_TRUE(taken._okButtonHolder->activeSelf());
}

// ---- a second season on the same level ----

TEST_F(PassTabsTest, ASecondSeasonOnTheSameLevelReplacesTabsAndPages) {
    LoadTutorial();
    LoadEvent("Alien", "AlienAttack", kJanuary, kWithTutorial);
    GC_Data* skate = LoadEvent("Skate", "SkatingKids", kFebruary, kWithTutorial, "skatingkids");
    // Skate gets a different number of levels from Alien's three, so tabs left over from the first
    // season cannot pass for the new ones.
    skate->GCDataPass()->coreList.pop_back(); // two levels
    // On 25 January both date windows are open and Alien, listed first, becomes the current event.
    // On 2 February Alien's window has closed while Skate's lasts until 1 March.
    SetNow(At(2027, 1, 25, 12));
    EnterWindow({"Alien", "Skate"});
    ASSERT_EQ(Pass().GCDataCurrent.get()->name(), "Alien");
    ASSERT_EQ(Pass()._gcPassTabs.size(), 3u);

    SetNow(At(2027, 2, 2, 12)); // Alien is over, Skate runs on
    Run(1.1f);
    ASSERT_FALSE(Pass().IsGcEventReady());
    // Init is called without entering a level, so the same scene objects serve the second season
    // and the old tabs and pages have to be removed from their parents.
    Pass().Init();
    Run(2.0f);
    ASSERT_EQ(Pass().GCDataCurrent.get()->name(), "Skate");
    ASSERT_EQ(Pass()._gcPassTabs.size(), 2u);
    Pass().CheckAndUpdateLevel(true);
    Pass().CheckAndUpdateLevel(true);
    Run(0.1f);
    // The children in the scene are counted, not the pass's own list, which could be right while
    // old objects remain. Leftovers from Alien would give five tabs instead of two and four pages
    // instead of two.
    EXPECT_EQ(Object("TabList").transform().childCount(), 2);
    EXPECT_EQ(Object("Pages").transform().childCount(), 2);
    EXPECT_EQ(States('L'), "..");
    EXPECT_EQ(Tab(1)._gcPassButtonFree->_rewardCountText->text, "6");
}

// ---- scroll ----

TEST_F(PassTest, TheScrollBringsTheLastBoughtTabToTheTopOnceAtATime) {
    // The item is 120 high and sits at -240, so the content has to rise to 180. The second request
    // arrives after 0.2 s and must be dropped; following it to the item at -600 would carry the
    // content well past that.
    Enter({});
    engine::RectTransform& view = engine::RectTransform::Create("View");
    engine::RectTransform& content = engine::RectTransform::Create("Content", &view);
    engine::ScrollRect& scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll.content = &content;
    // Unrestricted movement lets the content travel to the goal without being held to the bounds
    // of a view whose size this test never sets.
    scroll.movementType = engine::ScrollRect::MovementType::Unrestricted;
    ScrollToCurrentItem& mover = view.gameObject().AddComponent<ScrollToCurrentItem>();
    mover.battlePass = &scroll;
    engine::RectTransform& item = engine::RectTransform::Create("Item", &content);
    item.sizeDelta = {100, 120};
    item.anchoredPosition = {0, -240};
    engine::RectTransform& other = engine::RectTransform::Create("Other", &content);
    other.anchoredPosition = {0, -600};

    mover._ScrollTo(&item);
    Run(0.2f);
    mover._ScrollTo(&other); // a running scroll is not interrupted
    Run(2.0f);
    EXPECT_FALSE(mover.lerp);
    // The tolerance of 1 allows the movement to stop close to its goal instead of exactly on it.
    EXPECT_NEAR(content.localPosition().y, 180.0f, 1.0f); // -(-240 + 120 / 2)
}

} // namespace
