// A celebrity visit in the window, played the way a player plays it in the shipped first cinema:
// the area bought by standing on its zone, posters carried from the stack to the table, the
// results window's paid completion, the collect, and the summon window's coupon. The windows'
// price buttons must read (icon and price) where the player clicks them. Screenshots of both
// windows go to the test's temporary folder.

#include "tests/window/ShippedViewFixture.h"

#include "game/player/BuildingZone.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerController.h"
#include "game/state/CashStack.h"
#include "game/state/EconomicManager.h"
#include "game/ui/CinemaSketch.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/window/Window.h"
#include "tools/debug/DebugManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

namespace {

class CelebrityVisitView : public windowtest::ShippedView {
protected:
    void SetUp() override { Open("celebrity-window"); }

    // Draws every few frames only; the fixture's own Play draws each one.
    void Play(float seconds) {
        PlayUntil([] { return false; }, seconds);
    }
    void StandAt(const std::string& name) {
        engine::GameObject* spot = shippedtest::ShippedGame::Find(name);
        ASSERT_NE(spot, nullptr) << name;
        PlayerController::instance->transform().SetPosition(spot->transform().position());
    }
    // A spot of the floor with no zone, giver or receiver.
    void StandAside() { PlayerController::instance->transform().SetPosition(engine::Vector3(-1, 0, 3)); }
    void Shot(const std::string& file) {
        window_.Draw();
        const std::string path = ::testing::TempDir() + file;
        EXPECT_TRUE(window_.SaveScreenshot(path)) << path;
    }
    // The button's middle takes the click (nothing covers it) and it shows its currency's icon
    // and its price in the window.
    void ExpectReadable(const std::string& button, const std::string& icon, const std::string& price) {
        SCOPED_TRACE(button);
        engine::GameObject* object = shippedtest::ShippedGame::Find(button);
        ASSERT_NE(object, nullptr);
        ASSERT_TRUE(object->activeInHierarchy());
        auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform());
        ASSERT_NE(rect, nullptr);
        const auto hits = engine::EventSystem::Of().RaycastAll(rect->ScreenRect().center());
        ASSERT_FALSE(hits.empty());
        EXPECT_EQ(hits.front().gameObject.get(), object) << "nothing covers the button";
        const engine::Transform* mark = object->transform().Find("Icon");
        ASSERT_NE(mark, nullptr);
        const auto* image = mark->gameObject().GetComponent<engine::Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, icon);
        EXPECT_TRUE(Drawn(price)) << AllDrawn();
    }
    void Click(const std::string& button) {
        engine::GameObject* object = shippedtest::ShippedGame::Find(button);
        ASSERT_NE(object, nullptr) << button;
        auto* rect = dynamic_cast<engine::RectTransform*>(&object->transform());
        ASSERT_NE(rect, nullptr);
        engine::EventSystem::Of().Click(rect->ScreenRect().center());
    }
};

TEST_F(CelebrityVisitView, AVisitPlayedInTheWindowPaysAndSummonsThroughItsPriceButtons) {
    game_->SkipIntro();
    ASSERT_TRUE(DebugManager::instance);
    DebugManager::instance->RemoveInterAndBannerAds = true; // no interstitial over the windows
    CelebrityAIController& arrivals = *CelebrityAIController::instance;
    CelebrityWorkController& work = *CelebrityWorkController::instance;
    EconomicManager::AddCurrency(EconomicManager::GetCashType(), 600, false);
    EconomicManager::AddCurrency(CurrencyType::filmTickets, 100, false);
    EconomicManager::AddCurrency(CurrencyType::gems, 100, false);
    EconomicManager::AddCurrency(CurrencyType::coupons, 2, false);

    // The player pays for the area by standing on its zone; the first visit comes at once.
    StandAt("Zone_CelebrityArea");
    ASSERT_TRUE(PlayUntil([&] { return arrivals.purchased; }, 30.0f));
    StandAside();
    ASSERT_TRUE(PlayUntil([&] { return arrivals.IsCelebritySpawned(); }, 5.0f));
    auto* star = arrivals.celebrityCurrent->GetComponent<CelebrityAI>();
    ASSERT_NE(star, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return star->curCelebrityState == CelebrityState::Sits; }, 30.0f));

    Shot("celebrity_room.png");
    // Posters carried from the stack to the table, twice; then the table runs dry.
    for (int trip = 0; trip < 2; ++trip) {
        StandAt("CelebrityPosterStack");
        Play(2.0f);
        StandAt("CelebrityPosterTable");
        Play(2.0f);
    }
    StandAside();
    engine::GameObject* results = shippedtest::ShippedGame::Find("CelebrityResultsWindow");
    ASSERT_NE(results, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return results->activeSelf(); }, 120.0f)) << "signed " << work.curItemsCount;
    Play(0.5f);
    Shot("celebrity_results.png");
    ExpectReadable("TicketAddPosters", "currency_coupons", "1");
    ExpectReadable("GemsAddPosters", "currency_gems", std::to_string(work.gemsButton_AddPosters->Price()));
    ExpectReadable("FilmTicketsAddPosters", "currency_filmTickets",
                   std::to_string(work.filmTickets_AddPosters->Price()));

    // The film tickets complete the visit to its top limit.
    const int tickets = EconomicManager::GetBalanceByType(CurrencyType::filmTickets);
    Click("FilmTicketsAddPosters");
    Play(1.0f);
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::filmTickets),
              tickets - work.filmTickets_AddPosters->Price());
    EXPECT_TRUE(work.prolong);
    EXPECT_EQ(work.ProlongType, CurrencyType::filmTickets);
    // Once the completed posters are signed the visit closes by itself and pays its top tier.
    ItemReceiver& table =
        *shippedtest::ShippedGame::Find("CelebrityPosterTable")->GetComponent<ItemReceiver>();
    CashStack& pile = *shippedtest::ShippedGame::Find("CashStack_Celebrity")->GetComponent<CashStack>();
    const int pileBefore = pile.cashAmount;
    const int top = work.rewardThirdLevel;
    ASSERT_TRUE(PlayUntil([&] { return star->curCelebrityState == CelebrityState::WalkToExit; }, 120.0f))
        << "signed " << work.curItemsCount << " of " << work.rewardThirdLimit << ", on the table "
        << table.itemAmount << ", state " << static_cast<int>(star->curCelebrityState);
    EXPECT_TRUE(PlayUntil([&] { return pile.cashAmount >= pileBefore + top; }, 3.0f))
        << "the top tier's cash, " << top << ", comes into the pile";
    ASSERT_TRUE(PlayUntil([&] { return !arrivals.IsCelebritySpawned(); }, 60.0f)) << "the celebrity leaves";

    // The win opened the celebrity's card in the catalogue; the player closes it.
    engine::GameObject* catalogue = shippedtest::ShippedGame::Find("CelebrityCatalogWindow");
    ASSERT_NE(catalogue, nullptr);
    if (catalogue->activeSelf()) {
        engine::Transform* close = catalogue->transform().Find("Close");
        ASSERT_NE(close, nullptr);
        auto* rect = dynamic_cast<engine::RectTransform*>(close);
        ASSERT_NE(rect, nullptr);
        engine::EventSystem::Of().Click(rect->ScreenRect().center());
        Play(0.5f);
        EXPECT_FALSE(catalogue->activeSelf());
    }

    // The summon spot comes once it has gone; standing on it opens the summon window.
    engine::GameObject* spot = shippedtest::ShippedGame::Find("CelebritySummonSpot");
    ASSERT_NE(spot, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return spot->activeSelf(); }, 30.0f));
    StandAt("CelebritySummonSpot");
    engine::GameObject* summon = shippedtest::ShippedGame::Find("CelebritySummonWindow");
    ASSERT_NE(summon, nullptr);
    ASSERT_TRUE(PlayUntil([&] { return summon->activeSelf(); }, 3.0f));
    Play(0.5f);
    Shot("celebrity_summon.png");
    ExpectReadable("TicketCall", "currency_coupons", "1");
    ExpectReadable("GemsCall", "currency_gems", std::to_string(work.gemsButton_CallCelebrity->Price()));
    ExpectReadable("FilmTicketsCall", "currency_filmTickets",
                   std::to_string(work.filmTickets_CallCelebrity->Price()));

    // A coupon brings the next celebrity at once.
    const int coupons = EconomicManager::GetBalanceByType(CurrencyType::coupons);
    StandAside();
    Click("TicketCall");
    EXPECT_TRUE(PlayUntil([&] { return arrivals.IsCelebritySpawned(); }, 5.0f));
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::coupons), coupons - 1);
    EXPECT_FALSE(summon->activeSelf());

    // The poster carrier, hired on its zone, keeps the signing table stocked.
    EconomicManager::AddCurrency(EconomicManager::GetCashType(), 400, false);
    engine::GameObject* carrier = shippedtest::ShippedGame::Find("Posterman");
    ASSERT_NE(carrier, nullptr);
    Play(1.0f);
    Shot("celebrity_hire_zone.png");
    StandAt("Zone_HirePosterman");
    ASSERT_TRUE(PlayUntil([&] { return carrier->activeInHierarchy(); }, 30.0f));
    StandAside();
    const int stocked = table.curAmount;
    EXPECT_TRUE(PlayUntil([&] { return table.curAmount > stocked; }, 40.0f))
        << "on the table " << table.curAmount;
    Shot("celebrity_posterman.png");
}

} // namespace
