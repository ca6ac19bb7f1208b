// The season's windows on a fixture cinema: the first start through preview, tutorial and gift,
// the reopen after the last automatic offer, the pass window's claims on closing, the premium
// offer around the discount time, the crown after a purchase, the tab analytics; and the event
// shop's offer blocks.

#include "GC_Fixture.h"

#include "../ui/KitEvents.h"
#include "game/events/GC_Block_SoftBag_UI.h"
#include "game/events/GC_CurrencyUI.h"
#include "game/events/GC_Data_Pass.h"
#include "game/events/GC_Discount_Block_Controller.h"
#include "game/events/GC_Pass_Tab.h"
#include "game/events/GC_Pass_Tutorial.h"
#include "game/state/CurrencyData.h"
#include "game/state/EconomicManager.h"
#include "game/state/RemoteControlGenericCollectables.h"
#include "game/ui/ButtonVASK.h"
#include "game/ui/PopUpsManager.h"
#include "game/ui/ProjectilesUI.h"
#include "game/ui/TabButton.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Files.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <utility>

using namespace gctest;

namespace {

// A one-element JSON array holding the window from 1 January to 1 February 2027. The tests that
// use it don't set the clock, so they count on the fixture's own time falling inside that month.
const std::string kJanuary = "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]";

// The window objects the manager points at, appended to the fixture cinema.
const char* kWindowObjects = R"(,
  {"id": "resources", "name": "Resources", "components": [{"type": "CanvasGroup"}]},
  {"id": "preview", "name": "Preview", "active": false},
  {"id": "tutorial", "name": "Tutorial", "active": false},
  {"id": "gift", "name": "Gift", "parent": "tutorial"},
  {"id": "okButton", "name": "OkButton", "parent": "tutorial", "active": false},
  {"id": "panel", "name": "Panel", "active": false},
  {"id": "full", "name": "PremiumFull", "active": false, "components": [{"type": "ButtonVASK"}]},
  {"id": "discounted", "name": "PremiumDiscounted", "active": false, "components": [{"type": "ButtonVASK"}]},
  {"id": "sign", "name": "DiscountSign", "active": false},
  {"id": "block", "name": "OfferBlock", "components": [{"type": "GC_Discount_Block_Controller",
     "fields": {"_buttons": [{"$ref": "blockFull"}, {"$ref": "blockDiscounted"}]}}]},
  {"id": "blockFull", "name": "BlockFull", "parent": "block", "components": [{"type": "ButtonVASK"}]},
  {"id": "blockDiscounted", "name": "BlockDiscounted", "parent": "block", "active": false,
     "components": [{"type": "ButtonVASK"}]},
  {"id": "buy", "name": "BuyPremium"},
  {"id": "crown", "name": "Crown", "active": false},
  {"id": "popUps", "name": "PopUps", "components": [{"type": "PopUpsManager", "fields": {"delayBeforeShow": 0.5}}]},
  {"id": "tabs", "name": "PassTabs", "components": [{"type": "TabsSystem.TabController"}]}]})";

// The counter's parent, the landing points of flying icons and the event shop's holders.
const char* kShopFields = R"({"gcCurrencyUIPrefab": {"$template": "CurrencyCounterEvent"},
  "blockExchangePrefab": {"$template": "BlockExchange"}, "blockIAPPrefab": {"$template": "BlockIAP"},
  "currencyUIParent": {"$ref": "counters"}, "gcBlockExchangeDummy": {"$ref": "exchange"},
  "gcBlockIAPDummy": {"$ref": "iap"}, )";
// Like kWindowObjects, this text starts with a comma and ends with the closing brackets it
// replaces. It can therefore be spliced in after the window objects, and the result is still valid
// JSON. The two holders start hidden, so seeing them shown later proves that the season turned
// them on.
const char* kShopObjects = R"(,
  {"id": "flights", "name": "Flights", "components": [{"type": "ProjectilesUI"}]},
  {"id": "counters", "name": "Counters"},
  {"id": "exchange", "name": "ExchangeHolder", "active": false},
  {"id": "iap", "name": "IapHolder", "active": false}]})";

// Base of the window tests. It builds a cinema, hands the manager its windows, and lets a test
// read the outcome by object name or from the recorded analytics. Stored keys survive a second
// EnterWithWindows, so calling it again within one test plays the next start of the level for the
// same player.
class WindowsTest : public PassTest {
protected:
    // Must be set before EnterWithWindows, which reads it while it puts the level text together.
    bool shopObjects = false; // the level also holds the counter and shop fixtures
    // Enters the fixture cinema with the window objects wired into its manager.
    void EnterWithWindows(const std::vector<std::string>& events) {
        // The last "]}" closes the object list, so replacing it appends objects. The leading comma
        // of the added text needs a list that already has an entry. If the marker were missing,
        // rfind would return npos and replace would throw, so a changed fixture layout shows up at
        // once.
        std::string level = PassLevel(events, 0);
        level.replace(level.rfind("]}"), 2, kWindowObjects);
        if (shopObjects) {
            const std::string fields = R"("fields": {)";
            // Puts the shop's fields at the front of the component whose first field is
            // "currencyDatas". The search covers both pieces but only the "fields": { part is
            // replaced. kShopFields brings its own opening brace and ends in a comma, so
            // "currencyDatas" follows on as the next field.
            level.replace(level.find(fields + R"("currencyDatas")"), fields.size(),
                          R"("fields": )" + std::string(kShopFields));
            level.replace(level.rfind("]}"), 2, kShopObjects);
        }
        world.WriteLevel("Level_1", level);
        world.EnterLevel("Level_1");
        // The manager's references are set by hand after the level is entered, because the objects
        // they point at exist only from then on.
        GC_Pass_Manager& pass = Pass();
        pass._playerPosition = engine::Ref<engine::Transform>(&Obj("PlayerPos").transform());
        pass._resourcesGroup =
            engine::Ref<engine::CanvasGroup>(Obj("Resources").GetComponent<engine::CanvasGroup>());
        pass._gcPassPreview = engine::Ref<engine::GameObject>(&Obj("Preview"));
        // The tutorial's component is added here since its JSON entry has none. The components
        // fetched with GetComponent have to be listed in kWindowObjects instead.
        pass._gcPassTutorial =
            engine::Ref<GC_Pass_Tutorial>(&Obj("Tutorial").AddComponent<GC_Pass_Tutorial>());
        pass._tutFreeRewardHolder = engine::Ref<engine::GameObject>(&Obj("Gift"));
        pass._tutOkBtnHolder = engine::Ref<engine::GameObject>(&Obj("OkButton"));
        pass._gcEventPanel = engine::Ref<engine::GameObject>(&Obj("Panel"));
        // The order matters: full price at index 0, discounted at index 1, the same as in the
        // offer block's _buttons. Swapped entries would make the premium test see the wrong
        // button.
        pass._buttonsClicks = {engine::Ref<ButtonVASK>(Obj("PremiumFull").GetComponent<ButtonVASK>()),
                               engine::Ref<ButtonVASK>(Obj("PremiumDiscounted").GetComponent<ButtonVASK>())};
        pass._popUpBlocks = {engine::Ref<GC_Discount_Block_Controller>(
            Obj("OfferBlock").GetComponent<GC_Discount_Block_Controller>())};
        pass._discountSign = engine::Ref<engine::GameObject>(&Obj("DiscountSign"));
        pass.buyButton = engine::Ref<engine::GameObject>(&Obj("BuyPremium"));
        pass.crownSprite = engine::Ref<engine::GameObject>(&Obj("Crown"));
        pass._popUpsManager = engine::Ref<PopUpsManager>(Obj("PopUps").GetComponent<PopUpsManager>());
        pass._tabController =
            engine::Ref<TabsSystem::TabController>(Obj("PassTabs").GetComponent<TabsSystem::TabController>());
        // Time runs only after the references are set, so that work done in these two seconds
        // finds its windows. The tests look at the started season right after this returns.
        Run(2.0f);
    }
    // An object of the running level by name, shown or hidden.
    static engine::GameObject& Obj(const std::string& name) {
        // Takes the first match, so names have to be unique among the objects a test asks for.
        // Objects already marked for destruction are skipped, since they can still be in the list
        // until they are really removed.
        for (const auto& go : engine::Engine::TryCurrent()->world().objects())
            if (!go->destroyRequested() && go->name() == name) return *go;
        // A miss fails the test without stopping it. The new empty object is there so that the
        // caller still gets a valid reference.
        ADD_FAILURE() << "no object " << name;
        return engine::GameObject::Create(name);
    }
    // Reads the object's own flag and not its parent's. Gift and OkButton can therefore count as
    // shown while the tutorial above them is hidden.
    bool Shown(const std::string& name) const { return Obj(name).activeSelf(); }
    float ResourcesAlpha() const { return Obj("Resources").GetComponent<engine::CanvasGroup>()->alpha; }
    // popupResult of every "popupAction" of that popup, in order.
    std::vector<std::string> Popups(const std::string& popupName) const {
        // The kit's record grows until ClearCalls, so the list spans every level entered since
        // then. Tests that loop over cases clear it first.
        std::vector<std::string> out;
        for (const auto& call : kitevents::Events(*world.kit, "popupAction"))
            if (kitevents::Param(call, "popupName") == popupName)
                out.push_back(kitevents::Param(call, "popupResult"));
        return out;
    }
    size_t EventCount(const std::string& name) const { return kitevents::Events(*world.kit, name).size(); }
};

TEST_F(WindowsTest, FirstSeasonStartRunsPreviewTutorialAndGiftOnce) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    EnterWithWindows({"Alien"});
    ASSERT_TRUE(Pass()._eventStarted);
    EXPECT_TRUE(Shown("Preview"));
    // The resource bar is faded out while the preview and tutorial are up. It comes back to 1 when
    // the first parts are taken, before the tutorial is closed.
    EXPECT_EQ(ResourcesAlpha(), 0.0f);
    EXPECT_EQ(Popups("gcEventOffer_preview"), std::vector<std::string>{"open"});

    Pass()._ClosePreview();
    EXPECT_FALSE(Shown("Preview"));
    // The key is stored on closing, and it is what keeps the preview from opening at the next
    // start.
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_preview"));
    EXPECT_TRUE(Shown("Tutorial")); // opened by itself after the preview
    EXPECT_EQ(Popups("gcEventOffer_tutorial"), std::vector<std::string>{"open"});

    // The balance is compared with its value just before the call, so the check holds whatever the
    // player started with. The tutorial's gift is one item.
    const int items = Balance(CurrencyType::item_alienattack);
    Pass()._GetFirstPartsFromTutorial();
    EXPECT_EQ(Balance(CurrencyType::item_alienattack), items + 1);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_tutorial"));
    EXPECT_EQ(ResourcesAlpha(), 1.0f);
    EXPECT_FALSE(Shown("Gift"));
    EXPECT_FALSE(Shown("OkButton"));
    Run(0.6f); // the OK button follows the gift after half a second
    EXPECT_TRUE(Shown("OkButton"));

    Pass()._CloseTutorial();
    EXPECT_FALSE(Shown("Tutorial"));
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_camFocusTut"));
    // The activation is reported by the time the tutorial is first closed, and the count has to
    // stay at one through the second round below.
    EXPECT_EQ(EventCount("event_activated"), 1u);
    // Opening and closing the tutorial again by hand reports no second activation.
    Pass()._OpenTutorial();
    Pass()._CloseTutorial();
    EXPECT_EQ(EventCount("event_activated"), 1u);
    // The first open and close pair is the automatic showing, the second the one by hand. Unlike
    // the activation, the popup results are reported both times.
    EXPECT_EQ(Popups("gcEventOffer_tutorial"), (std::vector<std::string>{"open", "close", "open", "close"}));

    // The next level start opens neither window.
    EnterWithWindows({"Alien"});
    EXPECT_FALSE(Shown("Preview"));
    EXPECT_FALSE(Shown("Tutorial"));
}

// The signal is sent twice per case. After an automatic opening the count is 2: one from the start
// and one from the first signal, with the second adding nothing. With the preview key stored
// beforehand there was no automatic opening, so neither signal opens it and the count stays 0.
TEST_F(WindowsTest, TheLastOfferReopensThePreviewOncePerAutomaticOpening) {
    struct Case {
        const char* name;
        bool previewSeen; // K "_preview" stored before the start: no automatic opening
        int expectedOpens;
    };
    for (const Case& c : {Case{"automatic", false, 2}, Case{"seen before", true, 0}}) {
        SCOPED_TRACE(c.name);
        // Both stores are emptied before the season loads. Without ClearCalls the second case
        // would count the two openings of the first.
        engine::PlayerPrefs::DeleteAll();
        world.kit->ClearCalls();
        LoadEvent("Alien", "AlienAttack", kJanuary);
        if (c.previewSeen) engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_preview", 1);
        EnterWithWindows({"Alien"});
        PopUpsManager& popUps = *Obj("PopUps").GetComponent<PopUpsManager>();
        popUps.OnLastOffferShow.Invoke();
        popUps.OnLastOffferShow.Invoke();
        std::vector<std::string> opens;
        for (const std::string& result : Popups("gcEventOffer_preview"))
            if (result == "open") opens.push_back(result);
        EXPECT_EQ(static_cast<int>(opens.size()), c.expectedOpens);
    }
}

// The discount begins 24 hours after the season's start, or after 10 minutes when the event is
// forced on. The cases sit one minute apart around each limit: 1439 minutes still gives the full
// price and 1440 the discount, and likewise 9 and 10.
TEST_F(WindowsTest, PremiumOfferShowsTheDiscountedButtonFromTheDiscountTime) {
    struct Case {
        const char* name;
        bool forced;
        int minutesAfterStart;
        bool discount;
    };
    const Case cases[] = {
        {"normal, 23 h 59 in", false, 24 * 60 - 1, false},
        {"normal, 24 h in", false, 24 * 60, true},
        {"forced, 9 min in", true, 9, false},
        {"forced, 10 min in", true, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        world.kit->ClearCalls();
        // The clock is put exactly on the window's opening, so minutesAfterStart counts from the
        // start of the season. That is why this test has its own window from 10 January instead of
        // kJanuary.
        SetNow(At(2027, 1, 10, 0, 0));
        LoadEvent("Alien", "AlienAttack", "[" + Window(DateJson(2027, 1, 10), DateJson(2027, 2, 1)) + "]");
        // Set between loading the event and entering the level, so that the start already sees it.
        // It is written in both the forced and the normal cases, leaving nothing over from the
        // case before.
        engine::AssetDatabase::Find<GC_Data>("Alien")->RemoteControl()->IsForceEnableEvent = c.forced;
        EnterWithWindows({"Alien"});
        ASSERT_TRUE(Pass().IsGcEventReady());
        // The season has already started at full price here. The premium window therefore has to
        // judge the discount when it opens, and can't rely on what the start worked out.
        engine::Clock::Advance(c.minutesAfterStart * 60.0);

        Pass()._OpenPremiumPass();
        EXPECT_EQ(Shown("PremiumFull"), !c.discount);
        EXPECT_EQ(Shown("PremiumDiscounted"), c.discount);
        Pass().InitButtons(); // the start's set-up at this time
        EXPECT_EQ(Shown("DiscountSign"), c.discount);
        EXPECT_EQ(Shown("BlockFull"), !c.discount);
        EXPECT_EQ(Shown("BlockDiscounted"), c.discount);

        // Closing hides both buttons, whichever of them was on show.
        Pass()._ClosePremiumPass();
        EXPECT_FALSE(Shown("PremiumFull"));
        EXPECT_FALSE(Shown("PremiumDiscounted"));
        EXPECT_EQ(Popups("gcEventOffer_buyPremium"), (std::vector<std::string>{"open", "close"}));
    }
}

TEST_F(WindowsTest, APurchaseSwapsTheBuyButtonForTheCrown) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    EnterWithWindows({"Alien"});
    ASSERT_TRUE(Shown("BuyPremium"));
    // The swap is delayed: the buy button is still there after 0.3 seconds and gone by 0.5, with
    // the crown in its place.
    Pass().DelayRemoveBuyButton();
    Run(0.3f);
    EXPECT_TRUE(Shown("BuyPremium"));
    Run(0.2f);
    EXPECT_FALSE(Shown("BuyPremium"));
    EXPECT_TRUE(Shown("Crown"));

    // A season started with the premium key shows the crown at once.
    EnterWithWindows({"Alien"});
    // The buy button is back because DelayRemoveBuyButton changes only what is shown. At a start
    // it is the stored premium key that decides between button and crown, and this player has none
    // yet.
    EXPECT_TRUE(Shown("BuyPremium"));
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_premium", 1);
    EnterWithWindows({"Alien"});
    EXPECT_FALSE(Shown("BuyPremium"));
    EXPECT_TRUE(Shown("Crown"));
}

TEST_F(WindowsTest, PassWindowAndItsTabsReportTheirAnalytics) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    // With this key stored the preview doesn't open by itself, which leaves the pass window as the
    // one under test.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_preview", 1);
    EnterWithWindows({"Alien"});
    // Turned on by hand so that the check below can show that opening the panel clears it.
    Obj("RedSign").SetActive(true);
    Pass()._OpenEventPanel();
    EXPECT_TRUE(Shown("Panel"));
    EXPECT_FALSE(Shown("RedSign"));

    struct Case {
        int index;
        std::vector<std::string> pass, leaderboard; // results added by the selection
    };
    // Index 0 is the pass and 1 the leaderboard: moving between them closes one and opens the
    // other. Index 2 belongs to neither and reports nothing. The order of the cases matters, since
    // the window opens on the pass and each selection starts from the tab before it.
    const Case cases[] = {{1, {"close"}, {"open"}}, {0, {"open"}, {"close"}}, {2, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        // The lists are cumulative, so their lengths are noted first and only what this selection
        // added is compared.
        const size_t passBefore = Popups("gcEventOffer_pass").size();
        const size_t boardBefore = Popups("gcEventOffer_leaderboard").size();
        // Raises the controller's event directly, so the manager's listener is tested without a
        // real tab switch.
        Pass()._tabController->OnTabSelected.Invoke(c.index);
        const std::vector<std::string> pass = Popups("gcEventOffer_pass");
        const std::vector<std::string> board = Popups("gcEventOffer_leaderboard");
        EXPECT_EQ(std::vector<std::string>(pass.begin() + static_cast<long>(passBefore), pass.end()), c.pass);
        EXPECT_EQ(std::vector<std::string>(board.begin() + static_cast<long>(boardBefore), board.end()),
                  c.leaderboard);
    }
    Pass()._CloseEventPanel();
    EXPECT_FALSE(Shown("Panel"));
    EXPECT_EQ(Popups("gcEventOffer_pass").front(), "open");
    EXPECT_EQ(Popups("gcEventOffer_pass").back(), "close");
    EXPECT_EQ(Popups("gcEventOffer_leaderboard").back(), "close");
}

TEST_F(WindowsTest, TheSeasonBuildsItsCounterAndShopBlocksOnceAndTheEndRemovesTheCounter) {
    std::ifstream shop(engine::Files::DataPath() + "/assets/GC_Shop_AlienAttack.json");
    // The shop's data is read from the game's asset folder, and is loaded before the event whose
    // _gcDataShop field names it.
    Load(std::string(std::istreambuf_iterator<char>(shop), {}));
    LoadEvent("Alien", "AlienAttack", kJanuary, R"(, "_gcDataShop": {"$asset": "GC_Shop_AlienAttack"})");
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_preview", 1);
    shopObjects = true;
    EnterWithWindows({"Alien"});
    ASSERT_TRUE(Pass()._eventStarted);
    // Looks the parent up anew at each call and counts its children, which is how a second or a
    // removed counter shows.
    const auto counters = [] { return Obj("Counters").transform().childCount(); };
    ASSERT_EQ(counters(), 1);
    CurrencyUI* counter = Pass()._currencyUI.get();
    ASSERT_NE(counter, nullptr);
    EXPECT_NE(dynamic_cast<GC_CurrencyUI*>(counter), nullptr); // the event counter template
    // Compares addresses: the counter must be bound to the event's own item currency, not to a
    // copy of it.
    EXPECT_EQ(counter->data.get(), engine::AssetDatabase::Find<GC_Data>("Alien")->ItemCurrency());
    ProjectilesUI& icons = *Obj("Flights").GetComponent<ProjectilesUI>();
    // The counter is also where the item's flying icons land. This entry has to go when the
    // counter does, or later icons would aim at a destroyed object.
    EXPECT_EQ(icons.FindTarget(CurrencyType::item_alienattack), counter->RectTransform());
    EXPECT_TRUE(Shown("ExchangeHolder"));
    EXPECT_TRUE(Shown("IapHolder"));
    EXPECT_EQ(Obj("ExchangeHolder").transform().childCount(), 1);
    EXPECT_EQ(Obj("IapHolder").transform().childCount(), 1);

    Pass().InitOverlayUI(); // built once per season
    EXPECT_EQ(counters(), 1);
    EXPECT_EQ(Obj("ExchangeHolder").transform().childCount(), 1);

    Pass().StopEvent();
    // Destruction is carried out later than it is asked for, so some time has to pass before the
    // child count drops.
    Run(0.1f);
    EXPECT_EQ(counters(), 0);
    EXPECT_EQ(icons.FindTarget(CurrencyType::item_alienattack), nullptr);
}

// Closing the pass window: bought levels' untaken rewards once, premium ones with the key, and
// nothing again after the level is entered again.
class WindowsClaimTest : public WindowsTest {
protected:
    // One tab per fixture level, as the pass window's list holds them, each cell's button
    // granting its reward like a tap.
    void BuildTabs() {
        GC_Data_Pass* data = engine::AssetDatabase::Find<GC_Data_Pass>("Pass_Alien");
        for (GC_Data_Pass_Core& core : data->coreList) {
            engine::GameObject& tabObject = engine::GameObject::Create("Tab" + std::to_string(core.level));
            GC_Pass_Tab& tab = tabObject.AddComponent<GC_Pass_Tab>();
            tab._level = core.level;
            // Taken once, when the tab is built. A premium pass bought afterwards doesn't change
            // it by itself, which is the state the test below creates before its third closing.
            tab.paid = Pass().IsGC_PassPremiumPurchased();
            for (bool paid : {false, true}) {
                engine::GameObject& cellObject = engine::GameObject::Create(paid ? "Paid" : "Free");
                cellObject.transform().SetParent(&tabObject.transform());
                GC_Pass_Button& cell = cellObject.AddComponent<GC_Pass_Button>();
                engine::Button& button = cellObject.AddComponent<engine::Button>();
                cell._rewardButton = engine::Ref<engine::Button>(&button);
                // Points into the asset's own list, so coreList must not be resized while the tabs
                // are in use.
                GC_Reward* reward = paid ? &core.rewardPaid : &core.rewardFree;
                // The listener outlives this loop, so it takes the level by value.
                const int level = core.level;
                // The manager is looked up when the button is clicked, not when the tab is built.
                // ApplyReward gets the level counted from one: level 0 is passed as 1, though its
                // stored key ends in 0, as in RewColFree0.
                button.onClick.AddListener([reward, level, paid] {
                    GC_Pass_Manager::instance->ApplyReward(reward, level + 1, paid);
                });
                (paid ? tab._gcPassButtonPaid : tab._gcPassButtonFree) = engine::Ref<GC_Pass_Button>(&cell);
            }
            // Tabs are added in the order of coreList, which is what lets the test take index 0 as
            // level 0.
            Pass()._gcPassTabs.push_back(engine::Ref<GC_Pass_Tab>(&tab));
        }
    }
    void EnterAndBuild() {
        EnterWithWindows({"Alien"});
        // Drops tabs the start may have listed, so closing works on the ones built here. The level
        // must be entered first, as it provides the manager and the world the new objects go into.
        Pass()._gcPassTabs.clear();
        BuildTabs();
    }
    // Gems first, coupons second. In level 0 the free reward is gems and the premium one coupons,
    // so the pair tells which of the two was granted.
    static std::pair<int, int> Rewards() {
        return {Balance(CurrencyType::gems), Balance(CurrencyType::coupons)};
    }
};

TEST_F(WindowsClaimTest, ClosingGrantsBoughtLevelsOnceAndPremiumOnlyWithTheKey) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    // With the preview and tutorial keys stored, neither window opens, and the rewards are the
    // only change to follow.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_preview", 1);
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_tutorial", 1);
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_level", 1); // level 0 bought, 1 and 2 not
    EnterAndBuild();
    ASSERT_EQ(Pass().CurrentLevel(), 1);
    const auto [gems, coupons] = Rewards();

    Pass()._CloseEventPanel();
    EXPECT_EQ(Rewards(), std::make_pair(gems + 5, coupons)); // level 0's free gems only
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColFree0"));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColPaid0"));
    // A claimed cell is hidden as well as paid out. The second closing below then finds nothing
    // left to grant.
    EXPECT_FALSE(Pass()._gcPassTabs[0]->_gcPassButtonFree->gameObject().activeSelf());
    Pass()._CloseEventPanel();
    EXPECT_EQ(Rewards(), std::make_pair(gems + 5, coupons));

    // The premium pass bought later: closing grants level 0's premium reward, once.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_premium", 1);
    Pass()._CloseEventPanel();
    // The unchanged gems show that the free reward isn't paid again along with the premium one.
    // The coupons need only have grown, as their exact amount isn't fixed here.
    const std::pair<int, int> withPremium = Rewards();
    EXPECT_EQ(withPremium.first, gems + 5);
    EXPECT_GT(withPremium.second, coupons);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("GC_EVENT_AlienAttack_RewColPaid0"));

    // The level entered again: its fresh tabs find the keys and grant nothing.
    EnterAndBuild();
    // Read after the level is entered again, so that anything the start itself changes isn't
    // mistaken for a reward from closing.
    const std::pair<int, int> reloaded = Rewards();
    Pass()._CloseEventPanel();
    EXPECT_EQ(Rewards(), reloaded);
    EXPECT_FALSE(Pass()._gcPassTabs[0]->isRewardCollectedFree); // skipped by its key, not by its flag
}

// ---- the event shop's offer blocks ----

class OfferBlockTest : public PassTest {
protected:
    // A block named `name` with `count` buttons, all shown.
    GC_Discount_Block_Controller& Block(const std::string& name, int count) {
        // The block and its buttons are made in code, so a level must be running. The position in
        // _buttons gives the meaning: 0 is the full price, 1 the discount and 2 the video offer.
        engine::GameObject& object = engine::GameObject::Create(name);
        GC_Discount_Block_Controller& block = object.AddComponent<GC_Discount_Block_Controller>();
        for (int i = 0; i < count; ++i) {
            engine::GameObject& child = engine::GameObject::Create("Button" + std::to_string(i));
            child.transform().SetParent(&object.transform());
            block._buttons.push_back(engine::Ref<ButtonVASK>(&child.AddComponent<ButtonVASK>()));
        }
        return block;
    }
    // One flag per button in the order of _buttons, so a whole layout can be compared in a single
    // check.
    static std::vector<bool> ShownButtons(const GC_Discount_Block_Controller& block) {
        std::vector<bool> shown;
        for (const engine::Ref<ButtonVASK>& button : block._buttons)
            shown.push_back(button->gameObject().activeSelf());
        return shown;
    }
};

TEST_F(OfferBlockTest, LayoutsShowOneButtonEach) {
    // An empty level is enough: it gives the blocks a world to be created in.
    world.WriteLevel("Level_1", R"({"objects": []})");
    world.EnterLevel("Level_1");
    using Apply = void (GC_Discount_Block_Controller::*)();
    struct Case {
        const char* name;
        int buttons;
        Apply apply;
        std::vector<bool> shown;
        const char* log; // a line the call writes, or ""
    };
    // With three buttons the layouts pick index 0, 1 and 2 in turn. A discount asked of a block
    // with one button leaves that button shown, since there is no index 1 to switch to.
    const Case cases[] = {
        {"full price of three",
         3,
         &GC_Discount_Block_Controller::ApplyWithoutDiscountUI,
         {true, false, false},
         ""},
        {"discount of three",
         3,
         &GC_Discount_Block_Controller::ApplyDiscountUI,
         {false, true, false},
         "<color=red>[GC_Discount_Block_Controller] ApplyDiscountUI: _block = Third</color>"},
        {"video of three", 3, &GC_Discount_Block_Controller::ApplyDiscountVidUI, {false, false, true}, ""},
        {"discount of one",
         1,
         &GC_Discount_Block_Controller::ApplyDiscountUI,
         {true},
         "<color=red>[GC_Discount_Block_Controller] Object name contains Clone: Block(Clone)</color>"},
        // A block without the asked-for button keeps its full-price button and says so.
        {"video of two",
         2,
         &GC_Discount_Block_Controller::ApplyDiscountVidUI,
         {true, false},
         "[GC_Discount_Block_Controller] Block(Clone) has no button 2; the full-price button is shown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh block for each case starts with all its buttons shown, so the hidden ones are
        // the work of the call. The name carries "(Clone)" because two of the expected log lines
        // quote it.
        GC_Discount_Block_Controller& block = Block("Block(Clone)", c.buttons);
        // Set to a known value because the discount's log line prints it.
        block._block = DiscountBlockPosition::Third;
        // Capturing starts after the block is set up, just before the call, so the line looked for
        // comes from the layout call.
        engine::LogCapture log;
        (block.*c.apply)();
        EXPECT_EQ(ShownButtons(block), c.shown);
        // An empty string means that the log isn't checked, not that the call must stay silent.
        if (*c.log) {
            EXPECT_TRUE(log.Contains(c.log));
        }
    }
}

TEST_F(OfferBlockTest, SoftBagBlockShowsTheBagsItemsWithTheItemIcon) {
    LoadEvent("Alien", "AlienAttack", kJanuary);
    world.WriteLevel("Level_1", R"({"objects": [
      {"id": "tasks", "name": "Tasks", "components": [{"type": "TaskUIManager"}]},
      {"id": "block", "name": "Block", "components": [{"type": "GC_Block_SoftBag_UI",
         "fields": {"_gcRewardAmountText": {"$ref": "amount"}, "_gcRewardImage": {"$ref": "icon"}}}]},
      {"id": "amount", "name": "Amount", "parent": "block", "components": [{"type": "Text"}]},
      {"id": "icon", "name": "Icon", "parent": "block", "components": [{"type": "Image"}]}]})");
    world.EnterLevel("Level_1");
    // The task manager's instance comes from the level's Tasks object, so the number can be set
    // only after entering. It is set before Init, which fills in the amount and the icon.
    TaskUIManager::instance->SetCurrentTaskNumber(50);
    const GC_Data_Pass& pass = *engine::AssetDatabase::Find<GC_Data_Pass>("Pass_Alien");
    Object("Block").GetComponent<GC_Block_SoftBag_UI>()->Init(pass);
    EXPECT_EQ(Object("Amount").GetComponent<engine::Text>()->text, "+2");
    // The icon is the one the pass's item uses for its flying icons, compared as the same sprite.
    EXPECT_EQ(Object("Icon").GetComponent<engine::Image>()->sprite, pass.item->ProjectileIcon());
}

} // namespace
