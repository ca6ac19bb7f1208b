// The shop opened from its button: first and later openings with their events, stored keys and
// analytics, the starter pack's showing, closing, and the small shop widgets (the coupon button,
// the block reordering and the pack preview).

#include "game/state/EconomicManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/CustomOrderShop.h"
#include "game/ui/GetFreeButton.h"
#include "game/ui/IAPPreview.h"
#include "game/ui/ShopUIManager.h"
#include "game/ui/TicketsBtn.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/LevelLoader.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/present/VideoPlayer.h"
#include "platform/ui/Text.h"
#include "tests/game/ui/KitEvents.h"
#include "tests/game/ui/ScreensFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

namespace {

using engine::PlayerPrefs;
using screenstest::NoteCall;
using screenstest::TestEventLog;

// The shop with its button, a starter pack and its open events wired to the log.
std::string ShopObjects() {
    // The text from CurrencyManagerObject brings its own leading comma, as the fixtures that
    // append it straight after an object show. This string therefore continues an object list that
    // is already open and cannot begin one.
    return economytest::CurrencyManagerObject() + R"(,
      {"id": "log", "name": "Log", "components": [{"type": "TestEventLog"}]},
      {"id": "window", "name": "ShopWindow", "active": false, "components": [{"type": "Animator", "fields": {"states": ["Idle", "Pop"]}}]},
      {"id": "starter", "name": "StarterPack", "parent": "window"},
      {"id": "button", "name": "ShopButton"},
      {"id": "shop", "name": "Shop", "components": [{"type": "ShopUIManager", "fields": {
         "shopUIHolder": {"$ref": "window"}, "shopUIAnim": {"$ref": "window"}, "shopBtn": {"$ref": "button"},
         "starterPack": {"$ref": "starter"},
         "OnShopOpen": )" +
           NoteCall("open") + R"(, "OnVeryFirstShopOpen": )" + NoteCall("first") + "}}]}";
}

// Tests in this fixture may enter several levels in a row. Stored keys and the notes in
// TestEventLog outlive a level, so what one opening leaves behind is what the next one starts
// from.
class ShopOpening : public ::testing::Test {
protected:
    // Writes the same shop into all four levels and then enters the one asked for, so only the
    // level's name can make two cases differ. It clears no stored keys: a second call within a
    // test sees what the first visit saved.
    void Enter(const std::string& level) {
        for (const char* name : {"Level_1", "Level_2", "Level_3", "Festival"})
            world.WriteLevel(name, world.CinemaLevel(ShopObjects()));
        world.EnterCleanly(level);
    }
    // Looked up on each call and not kept, because Enter changes the level that the shop and its
    // window live in. Fetch it again after every Enter.
    static ShopUIManager& Shop() { return *ShopUIManager::instance; }
    static engine::GameObject& Window() { return *Shop().shopUIHolder; }
    // Gives the logged event names in call order since the last ClearCalls, so comparing the whole
    // list also catches an extra event or a swapped pair.
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        for (const auto& call : world.kit->CallsOf(engine::KitCallKind::LogEvent))
            names.push_back(call.name);
        return names;
    }

    screenstest::ScreensWorld world;
};

// Follows one device through three openings. The steps build on each other: the first opening
// shows the button, the second finds it showing and stores the unlock, and the new level reads
// that unlock back.
TEST_F(ShopOpening, TheFirstOpeningEverRaisesItsOwnEventAndLaterOnesTheOpenEvent) {
    Enter("Level_1");
    EXPECT_FALSE(Shop().shopBtn->activeSelf()) << "locked on a new device";
    // Drops whatever was logged while the level was entered, so the exact list compared below
    // holds the opening's events alone.
    world.kit->ClearCalls();
    Shop()._ShowShopUI();
    EXPECT_TRUE(Window().activeSelf());
    EXPECT_EQ(Shop().shopUIAnim->GetCurrentStateName(), "Pop");
    EXPECT_TRUE(Shop().shopBtn->activeSelf()) << "the buttons show once the shop is open";
    // The unlock key depends on the button's state at the moment of the press, before the opening
    // turns the button on. If the button were shown first and tested afterwards, this first
    // opening would already store the key.
    EXPECT_FALSE(PlayerPrefs::HasKey("EnabledShopButton")) << "the button was hidden when pressed";
    EXPECT_EQ(PlayerPrefs::GetInt("first_shop_opened", 0), 1);
    // The very first opening raises its own event in place of the ordinary one, not in addition to
    // it.
    EXPECT_EQ(TestEventLog::notes, std::vector<std::string>{"first"});
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"popupAction", "shopEntered"}));
    const auto entered = kitevents::Events(*world.kit, "shopEntered");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(kitevents::Param(entered[0], "shopSource"), "MainShop_ButtonClick");

    int closed = 0;
    // OnCloseShopUI is static, so a listener left on it would outlive this test and write to a
    // local counter that no longer exists. The id is kept so that the listener can be removed
    // right after the close.
    const engine::ListenerId listener = ShopUIManager::OnCloseShopUI.AddListener([&closed] { ++closed; });
    world.kit->ClearCalls();
    Shop()._CloseShopUI();
    ShopUIManager::OnCloseShopUI.RemoveListener(listener);
    EXPECT_FALSE(Window().activeSelf());
    EXPECT_EQ(closed, 1);
    // Closing logs the popup event but no second shopEntered, which belongs to openings.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"popupAction"});

    // The same call now meets a visible button, left on by the first opening, and so takes the
    // storing path. The notes were not cleared, so the list grows from "first" to "first", "open".
    Shop()._ShowShopUI();
    EXPECT_EQ(PlayerPrefs::GetInt("EnabledShopButton", 0), 1) << "pressed while showing: stored";
    EXPECT_TRUE(Shop().isShopActive);
    EXPECT_EQ(TestEventLog::notes, (std::vector<std::string>{"first", "open"}));

    // Another level: the first opening is long past.
    Enter("Level_2");
    // Read before any opening in this level: the button can only be showing because of the key
    // stored during the second opening in Level_1.
    EXPECT_TRUE(Shop().shopBtn->activeSelf()) << "unlocked, so shown at the start";
    Shop()._ShowShopUI();
    // The stored first_shop_opened keeps the "first" note from coming again after the level
    // change.
    EXPECT_EQ(TestEventLog::notes, (std::vector<std::string>{"first", "open", "open"}));
}

// One row of the starter pack table: the level and task to stand in, whether the pack is already
// bought, and whether it should then show.
struct StarterCase {
    const char* name;
    const char* level;
    int task;
    bool purchased;
    bool shown;
};

// Three conditions must hold together: the level is Level_1, the task lies in 10 to 29 with both
// ends included, and the pack is not bought. Rows 9/10 and 29/30 pin the two edges. The remaining
// rows use task 15, well inside the range, so only the level or the purchase can hide the pack.
TEST_F(ShopOpening, TheStarterPackShowsInTheFirstCinemaFromTaskTenToTwentyNine) {
    const StarterCase cases[] = {
        {"task 9", "Level_1", 9, false, false},          {"task 10", "Level_1", 10, false, true},
        {"task 29", "Level_1", 29, false, true},         {"task 30", "Level_1", 30, false, false},
        {"another cinema", "Level_2", 15, false, false}, {"bought", "Level_1", 15, true, false},
        {"event level", "Festival", 15, false, false},
    };
    for (const StarterCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored keys survive Enter. Without this delete, the purchase of the "bought" row would
        // carry into the "event level" row, which would then pass because of the purchase and not
        // because of its level.
        PlayerPrefs::DeleteKey("StartPack_purchased");
        if (c.purchased) PlayerPrefs::SetInt("StartPack_purchased", 1);
        Enter(c.level);
        // Set after Enter because the number goes to the TaskUIManager instance of the level just
        // entered.
        TaskUIManager::instance->SetCurrentTaskNumber(c.task);
        EXPECT_EQ(ShopUIManager::IsStarterPackAvailable(), c.shown);
        Shop()._ShowShopUI();
        // The pack is a child of the window, and activeSelf reads the pack's own flag. The answer
        // is therefore the pack's and does not merely follow the window being open.
        EXPECT_EQ(Shop().starterPack->activeSelf(), c.shown);
        Shop()._CloseShopUI();
    }
}

// ---- the coupon button ----

class ShopWidgets : public ::testing::Test {
protected:
    // Loads the widgets as an additive level. The references to "ads" and "ticket" stand before
    // the objects they name, so this relies on the loader resolving references across the whole
    // list.
    void SetUp() override {
        std::string error;
        const std::string level =
            R"({"objects": [{"id": "root", "name": "Root"})" + economytest::CurrencyManagerObject() + R"(,
          {"id": "free", "name": "Free", "components": [{"type": "GetFreeButton", "fields": {"adsBtn": {"$ref": "ads"}, "ticketBtn": {"$ref": "ticket"}}}]},
          {"id": "ads", "name": "Ads", "parent": "free"},
          {"id": "ticket", "name": "Ticket", "parent": "free"},
          {"id": "price", "name": "Price", "components": [{"type": "Text"}]},
          {"id": "coupon", "name": "Coupon", "components": [{"type": "TicketsBtn", "fields": {"needCoupons": 3,
             "needText": {"$ref": "price"}, "myGetFreeButton": {"$ref": "free"}}}]}]})";
        ASSERT_TRUE(engine::LevelLoader::LoadAdditive(level, "widgets", error, &ids)) << error;
        // A frame passes before any press, so the widgets have gone through their start-up and the
        // price text is already written when a test reads it.
        world.Frames(1);
        button = ids.at("coupon")->GetComponent<TicketsBtn>();
        button->OnClick.AddListener([this] { ++clicks; });
    }
    // Moves the balance to the wanted amount by adding or taking the difference through the
    // manager's own calls. With 0 coupons left and 3 wanted it adds 3; from 3 to 2 it takes 1; an
    // equal amount makes no call at all.
    static void SetCoupons(int amount) {
        const int delta = amount - EconomicManager::couponsAmount();
        if (delta > 0) EconomicManager::AddCurrency(CurrencyType::coupons, delta);
        if (delta < 0) {
            // A failed assertion here leaves only this helper, not the calling test. The loop
            // would go on with a wrong balance, and the row's own balance check would then fail
            // too.
            ASSERT_TRUE(EconomicManager::TryTakeCoupons(-delta));
        }
    }

    screenstest::ScreensWorld world;
    std::unordered_map<std::string, engine::GameObject*> ids;
    TicketsBtn* button = nullptr;
    int clicks = 0;
};

// One press of the coupon button, which costs 3. In every row ticketShown agrees with balanceAfter
// being above zero: the ticket button shows while a coupon is left, even if 2 are too few for this
// price, and the ads button shows at zero.
struct CouponCase {
    const char* name;
    bool moreConditions; // the form that leaves the debit to its handler
    int balance;
    bool raised;
    int balanceAfter;
    bool ticketShown; // the free-button pair after the press
};

// The plain click both checks and pays: 5 becomes 2, and 3 becomes 0. The other form raises the
// click at 3 but leaves 3, since its handler has to take the coupons. When the balance is short,
// both forms stay silent and take nothing.
TEST_F(ShopWidgets, TheCouponButtonRaisesItsClickOnlyWhenThePlayerHasTheCoupons) {
    EXPECT_EQ(ids.at("price")->GetComponent<engine::Text>()->text, "3") << "the price shows once enabled";
    const CouponCase cases[] = {
        {"takes the coupons", false, 5, true, 2, true},
        {"too few", false, 2, false, 2, true},
        {"exactly enough, all gone", false, 3, true, 0, false},
        {"checks without taking", true, 3, true, 3, true},
        {"checks and is short", true, 2, false, 2, true},
        {"none at all", true, 0, false, 0, false},
    };
    for (const CouponCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetCoupons(c.balance);
        // The listener from SetUp counts across the whole test, so each row starts again from
        // zero.
        clicks = 0;
        // The pair starts in the opposite state, so the refresh is seen.
        ids.at("ticket")->SetActive(!c.ticketShown);
        // Both forms refresh the free-button pair even when the press is refused: in the "too few"
        // row the ticket button was just hidden and must be back afterwards.
        if (c.moreConditions) {
            button->_OnClickWithMoreConditions();
        } else {
            button->_OnClick();
        }
        EXPECT_EQ(clicks, c.raised ? 1 : 0);
        EXPECT_EQ(EconomicManager::couponsAmount(), c.balanceAfter);
        EXPECT_EQ(ids.at("ticket")->activeSelf(), c.ticketShown);
        EXPECT_EQ(ids.at("ads")->activeSelf(), !c.ticketShown);
    }
}

// ---- block order and pack preview ----

TEST_F(ShopWidgets, ABlockOrderWithAStrangerIsRefusedWholeAndAGoodOneIsApplied) {
    // The blocks start as A, B, C in sibling order. Each call below works on the arrangement left
    // by the one before.
    engine::GameObject& holder = engine::GameObject::Create("Blocks");
    std::vector<engine::GameObject*> blocks;
    for (const char* name : {"A", "B", "C"}) {
        engine::GameObject& block = engine::GameObject::Create(name);
        block.transform().SetParent(&holder.transform());
        blocks.push_back(&block);
    }
    engine::GameObject& stranger = engine::GameObject::Create("Stranger");
    CustomOrderShop& order = holder.AddComponent<CustomOrderShop>();
    order.defaultOrder = {blocks[0], blocks[1], blocks[2]};
    // The bad entry sits at index 1, after a valid C. If entries were moved while being checked, C
    // would already be in front when the stranger is found; the unchanged "ABC" shows that the
    // list is checked in full first.
    order.newOrder = {blocks[2], &stranger, blocks[0]};
    // Joins the children's names in sibling order, so an arrangement reads as one short string.
    auto names = [&holder] {
        std::string out;
        for (int i = 0; i < holder.transform().childCount(); ++i)
            out += holder.transform().GetChild(i).gameObject().name();
        return out;
    };
    // Must exist before the refused call, whose message it has to catch.
    engine::LogCapture log;
    order.NewOrder();
    EXPECT_EQ(names(), "ABC");
    EXPECT_TRUE(log.ContainsFragment("newOrder entry 1 is not a direct child"));
    // A list may leave blocks out: the listed ones go to the front in their order and the rest
    // follow. C and A are named, B is not, giving "CAB".
    order.newOrder = {blocks[2], blocks[0]};
    order.NewOrder();
    EXPECT_EQ(names(), "CAB");
    order.newOrder = {blocks[1], {}};
    order.NewOrder();
    EXPECT_EQ(names(), "CAB") << "an empty entry refuses the list too";
    // Starts from "CAB", so a return to "ABC" needs a real move.
    order.DefaultOrder();
    EXPECT_EQ(names(), "ABC");
}

TEST_F(ShopWidgets, APreviewPlaysItsVideoOnlyWhenThePlayerIsPrepared) {
    engine::GameObject& window = engine::GameObject::Create("Preview");
    // Hidden beforehand, so that finding it active later is the preview's doing.
    window.SetActive(false);
    engine::Animator& anim = window.AddComponent<engine::Animator>();
    engine::GameObject& screen = engine::GameObject::Create("Screen");
    engine::VideoPlayer& player = screen.AddComponent<engine::VideoPlayer>();
    IAPPreview& preview = engine::GameObject::Create("Pack").AddComponent<IAPPreview>();
    preview.iapPreviewHolder = &window;
    preview.iapPreviewAnim = &anim;
    preview.myVideoPlayer = &player;
    preview.myVideoClip = "pack_video";
    // With the player unprepared, the call still shows the window and hands over the clip; only
    // the playing is held back.
    preview._ShowPreview();
    EXPECT_TRUE(window.activeSelf());
    EXPECT_EQ(player.clip, "pack_video");
    EXPECT_FALSE(player.isPlaying()) << "not prepared: the window shows without video";
    player.clipLength = 5.0f;
    // Preparing is not finished when this call returns. The frames below have to pass first, and
    // the assertion after them stops the test if they were too few.
    player.Prepare();
    world.Frames(12); // its preparing time
    ASSERT_TRUE(player.isPrepared());
    // Preparedness is looked at on each call, so the same preview now plays, although its window
    // is already open.
    preview._ShowPreview();
    EXPECT_TRUE(player.isPlaying());
}

} // namespace
