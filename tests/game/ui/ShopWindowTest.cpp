// The shop window opened at a block: the not-enough-gems path of price buttons, the currency
// plus buttons, the block chosen per currency, the smooth scroll on real time, and the unlock
// that shows the shop and plus buttons.

#include "game/state/AnalyticsTypes.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/ui/CurrencyUI.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/level/LevelLoader.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "tests/game/state/EconomyFixture.h"
#include "tests/game/state/GameFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

using engine::KitCallKind;
using engine::PlayerPrefs;

// A window with a scroll view whose content holds the gems, coupons and cash blocks, a shop
// button and one plus button.
const char* kShop = R"({"objects": [
  {"id": "shopBtn", "name": "ShopButton"},
  {"id": "plus", "name": "PlusButton", "components": [{"type": "Button"}]},
  {"id": "window", "name": "ShopWindow", "active": false, "transform": {"type": "RectTransform"}},
  {"id": "view", "name": "View", "parent": "window", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [400, 800]}}},
  {"id": "content", "name": "Content", "parent": "view", "transform": {"type": "RectTransform", "fields": {"sizeDelta": [400, 3000]}}},
  {"id": "gems", "name": "Gems", "parent": "content", "transform": {"type": "RectTransform", "fields": {
     "anchoredPosition": [0, -300], "sizeDelta": [400, 200]}}},
  {"id": "coupons", "name": "Coupons", "parent": "content", "transform": {"type": "RectTransform", "fields": {
     "anchoredPosition": [0, -700], "sizeDelta": [400, 240]}}},
  {"id": "cash", "name": "Cash", "parent": "content", "transform": {"type": "RectTransform", "fields": {
     "anchoredPosition": [0, -1100], "sizeDelta": [400, 300]}}},
  {"id": "shop", "name": "Shop"})";

// The shop is built half from level text and half in code: the objects come from the text, while
// the scroll view and the shop component are added and wired in SetUp. Tests take one engine step
// before they use the shop.
class ShopWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        economytest::LoadShippedCurrencies();
        // kShop ends inside an open object list. The currency manager's text continues it with its
        // own leading comma, and the brackets added here close it.
        const std::string level = std::string(kShop) + economytest::CurrencyManagerObject() + "]}";
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(level, "fixture", error, &ids)) << error;
        view = &ids.at("view")->AddComponent<engine::ScrollRect>();
        view->content = Rect("content");
        // The fields are filled right after the component is added and before any step. The shop's
        // start-up in the first step can then find the shop and plus buttons and hide them while
        // the shop is locked.
        shop = &ids.at("shop")->AddComponent<ShopUIManager>();
        shop->shopUIHolder = ids.at("window");
        shop->shopScrollRect = view;
        shop->shopBtn = ids.at("shopBtn");
        shop->resourcesPlusBtns = {ids.at("plus")};
        shop->gemsOffers = Rect("gems");
        shop->couponsBlock = Rect("coupons");
        shop->cashBlock = Rect("cash");
    }
    // The time scale is global and some tests stop it; restoring it keeps later tests from running
    // with frozen game time.
    void TearDown() override { engine::Time::timeScale = 1.0f; }

    // An unknown id throws from at(), while an object without a RectTransform gives a null
    // pointer, which the callers do not check for.
    engine::RectTransform* Rect(const std::string& id) const {
        return ids.at(id)->GetComponent<engine::RectTransform>();
    }
    // Where the content comes to rest for a block: the block's top at the view's middle line.
    float RestFor(const std::string& id) const {
        // The top edge is half the height above the local position, given a pivot in the middle,
        // and the content moves by the opposite amount. A block at local y -300 with height 200
        // has its top at -200, so the content rests at 200.
        engine::RectTransform* block = Rect(id);
        return -(block->localPosition().y + block->rect().height * 0.5f);
    }
    float ContentY() const { return Rect("content")->localPosition().y; }
    // Runs whole frames of a sixtieth of a second. The added half rounds to the nearest frame, so
    // 0.9 gives 54 even if the float product falls slightly below it; plain truncation could lose
    // a frame.
    void Seconds(float s) {
        for (int f = 0, n = static_cast<int>(s * 60.0f + 0.5f); f < n; ++f)
            world.engine.Step(1 / 60.f);
    }
    // Collects the shopSource of each shopEntered event in order. A parameter of another type is
    // passed over, since std::get would throw on it.
    std::vector<std::string> ShopEntered() const {
        std::vector<std::string> out;
        for (const auto& call : world.kit->CallsOf(KitCallKind::LogEvent)) {
            if (call.name != "shopEntered") continue;
            for (const auto& [k, v] : call.params)
                if (k == "shopSource" && std::holds_alternative<std::string>(v))
                    out.push_back(std::get<std::string>(v));
        }
        return out;
    }

    gametest::GameWorld world;
    std::unordered_map<std::string, engine::GameObject*> ids;
    engine::ScrollRect* view = nullptr;
    ShopUIManager* shop = nullptr;
};

// Unlocking takes two steps: _EnableShop leaves the buttons as they are, and CheckToOpenShop then
// shows them. Code that unlocks the shop and skips the check would not see the buttons change.
TEST_F(ShopWindow, FirstRunShowsTheButtonsOnlyWhenUnlocked) {
    world.engine.Step(1 / 60.f);
    EXPECT_FALSE(shop->isShopActive);
    EXPECT_FALSE(ids.at("shopBtn")->activeSelf());
    EXPECT_FALSE(ids.at("plus")->activeSelf());
    shop->_EnableShop();
    EXPECT_FALSE(ids.at("shopBtn")->activeSelf()) << "shown at the next check";
    shop->CheckToOpenShop();
    EXPECT_TRUE(shop->isShopActive);
    EXPECT_TRUE(ids.at("shopBtn")->activeSelf());
    EXPECT_TRUE(ids.at("plus")->activeSelf());
}

// Starts from a locked shop. This single call opens the window, shows the button, stores the
// unlock and starts the scroll, with no earlier visit needed.
TEST_F(ShopWindow, ShortOfGemsOpensUnlocksAndScrollsToTheGemPacks) {
    world.engine.Step(1 / 60.f);
    world.kit->ClearCalls();
    HardCurrencyButton::OpenShopNotEnoughGems();
    EXPECT_TRUE(ids.at("window")->activeSelf());
    EXPECT_TRUE(ids.at("shopBtn")->activeSelf());
    EXPECT_TRUE(shop->isShopActive);
    // Unlike a plain first opening through _ShowShopUI, which stores no key while the button is
    // hidden, this path stores the unlock at once.
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledShopButton", 0), 1);
    EXPECT_EQ(ShopEntered(), std::vector<std::string>{"AddGems_ButtonClick"});
    EXPECT_EQ(world.kit->CountOf(KitCallKind::LogEvent), 2) << "shopEntered, then popupAction";
    // The scroll lands within two thirds of a second after the layout wait, on real time.
    engine::Time::timeScale = 0.0f;
    // The 54 frames cover the layout wait of 0.1 seconds and the scroll of two thirds, about 46
    // frames together, with a few to spare. With the time scale at zero, a scroll on game time
    // would not move at all.
    Seconds(0.9f);
    EXPECT_NEAR(ContentY(), RestFor("gems"), 1.0f);
    EXPECT_FALSE(shop->lerp);
}

// One currency and the block it should lead to. A null entered means that no shopEntered event is
// expected.
struct BlockCase {
    CurrencyType type;
    const char* block; // "" : the window opens without scrolling
    const char* entered;
};

// Stars have no block of their own and share the cash block and its source. Film tickets have
// neither, so the window opens where it stands and nothing is logged as entered.
TEST_F(ShopWindow, EachCurrencyOpensAtTheBlockThatSellsIt) {
    world.engine.Step(1 / 60.f);
    const BlockCase cases[] = {
        {CurrencyType::gems, "gems", "AddGems_ButtonClick"},
        {CurrencyType::coupons, "coupons", "AddCoupons_ButtonClick"},
        {CurrencyType::greenCash, "cash", "AddCash_ButtonClick"},
        {CurrencyType::stars, "cash", "AddCash_ButtonClick"},
        {CurrencyType::filmTickets, "", nullptr},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.block);
        ids.at("window")->SetActive(false);
        // Back to zero before each row. Otherwise the stars row, coming after green cash, would
        // pass without any scroll because the content already rests at the cash block.
        Rect("content")->SetLocalPosition(engine::Vector3(0, 0, 0));
        world.kit->ClearCalls();
        HardCurrencyButton::OpenShopAt(c.type);
        EXPECT_TRUE(ids.at("window")->activeSelf());
        // Long enough for the scroll to end. One still running would swallow the next row's
        // request.
        Seconds(1.0f);
        const std::string block = c.block;
        EXPECT_NEAR(ContentY(), block.empty() ? 0.0f : RestFor(block), 1.0f);
        EXPECT_EQ(ShopEntered(),
                  c.entered ? std::vector<std::string>{c.entered} : std::vector<std::string>{});
    }
}

TEST_F(ShopWindow, PlusButtonScrollsAndALaterRequestDuringTheScrollIsDropped) {
    world.engine.Step(1 / 60.f);
    engine::GameObject& counter = engine::GameObject::Create("Counter");
    CurrencyUI& ui = counter.AddComponent<CurrencyUI>();
    ui.plusButton = ids.at("plus")->GetComponent<engine::Button>();
    // Ties the button's press to a target block and an analytics source; the press below passes
    // nothing itself.
    ui.InitPlusButton(Rect("cash"), ShopEnteredSources::AddCash_ButtonClick);
    // The locked shop hid this button in the first step, so it is shown again before the press.
    ids.at("plus")->SetActive(true);
    world.kit->ClearCalls();
    ASSERT_TRUE(ui.plusButton->Press());
    EXPECT_TRUE(ids.at("window")->activeSelf());
    EXPECT_EQ(ShopEntered(), std::vector<std::string>{"AddCash_ButtonClick"}) << "after the scroll request";
    // After 12 frames the scroll is past its layout wait but well short of landing, so the next
    // request falls in the middle of it.
    Seconds(0.2f);
    // This request is dropped and not queued: a full second later the content rests at the cash
    // block and has not gone on to the gems.
    shop->_ScrollToTarget(Rect("gems"));
    Seconds(1.0f);
    EXPECT_NEAR(ContentY(), RestFor("cash"), 1.0f);
    shop->_ScrollToTarget(Rect("gems"));
    Seconds(1.0f);
    EXPECT_NEAR(ContentY(), RestFor("gems"), 1.0f) << "a request after the landing scrolls again";
}

// A currency the registry has no record of opens at the cash block, after the registry's error.
TEST_F(ShopWindow, ACurrencyWithoutARecordOpensAtTheCashBlock) {
    world.engine.Step(1 / 60.f);
    // Removed only after the first step, so start-up still saw the full registry. The check for
    // null comes first because the list may hold empty entries.
    std::erase_if(CurrencyDataManager::instance->currencyDatas,
                  [](const auto& data) { return data && data->type == CurrencyType::coupons; });
    engine::LogCapture log;
    shop->_ScrollToTarget(CurrencyType::coupons);
    Seconds(1.0f);
    EXPECT_NEAR(ContentY(), RestFor("cash"), 1.0f);
    // The source follows the block actually used, so a request for coupons is logged as cash here.
    EXPECT_EQ(ShopEntered(), std::vector<std::string>{"AddCash_ButtonClick"});
    EXPECT_TRUE(log.ContainsFragment("Invalid currency type: coupons"));
}

// The scroll on real time with the game stopped: slow at first, landing exactly within two
// thirds of a second after the layout wait, a second request during it dropped.
TEST_F(ShopWindow, ScrollAcceleratesLandsExactlyAndDropsARequestMadeDuringIt) {
    // Calls the scroll directly and measures it frame by frame, so the frame counts below matter:
    // six for the wait, then one, then two.
    world.engine.Step(1 / 60.f);
    engine::Time::timeScale = 0.0f;
    ids.at("window")->SetActive(true);
    const float start = ContentY();
    // Taken before the scroll and still valid after it, since it depends on the block's place
    // within the content and not on where the content stands.
    const float target = RestFor("cash");
    shop->_ScrollShop(Rect("cash"));
    Seconds(0.1f); // the layout wait
    Seconds(1 / 60.f);
    const float first = std::fabs(ContentY() - start);
    EXPECT_GT(first, 0.0f) << "moving once the layout is measured";
    Seconds(2 / 60.f);
    // The distance covered by the second and third moving frames together. At a constant speed of
    // 10 a frame, first would be 10 and half of this also 10, so the strict comparison below
    // passes only if the scroll speeds up.
    const float third = std::fabs(ContentY() - start) - first;
    EXPECT_LT(first, third / 2.0f) << "the first frame moves less than the next two";
    shop->_ScrollShop(Rect("gems"));
    Seconds(2.0f / 3.0f);
    EXPECT_FALSE(shop->lerp);
    // Other tests allow a difference of 1.0; this one allows only float rounding, so the scroll
    // has to end on the target itself and not just close to it.
    EXPECT_FLOAT_EQ(ContentY(), target) << "landed exactly on the first target";
}

} // namespace
