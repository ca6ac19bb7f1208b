// The shipped daily offer blocks: in the first cinema a watched advert pays one portion through
// the block's own reward trigger and nothing else, and every cinema wires both blocks' adverts.

#include "game/state/EconomicManager.h"
#include "game/ui/GetDailyOffer.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "game/ui/ShopUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/services/Files.h"
#include "platform/ui/Text.h"
#include "tests/game/shipped/ShippedGame.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

using shippedtest::ShippedGame;

namespace {

std::string TextOf(const std::string& name) {
    engine::GameObject* object = ShippedGame::Find(name);
    return object ? object->GetComponent<engine::Text>()->text : "<none>";
}

TEST(ShippedDailyOffer, AWatchedAdvertPaysOnePortionOfItsBlock) {
    ShippedGame game("daily-offer");
    game.EnterFirstCinema();
    game.OpenShop();
    game.ScrollShopToEnd();
    GetDailyOffer& gems = *ShippedGame::Find("DailyOfferGems")->GetComponent<GetDailyOffer>();
    GetDailyOffer& cash = *ShippedGame::Find("DailyOfferCash")->GetComponent<GetDailyOffer>();
    EXPECT_EQ(TextOf("DailyOfferGemsPortions"), "3/3");
    // Compared with the block's own field instead of a fixed number, so a retuned offer does not
    // break the test.
    EXPECT_EQ(TextOf("DailyOfferGemsValue"), "$" + std::to_string(gems.offerCurrencyValue));
    EXPECT_GT(cash.offerCurrencyValue, 0) << "sized from the reference price at the first opening";
    EXPECT_FALSE(TextOf("DailyOfferGemsCountdown").empty());

    // Empties the coupon balance, so a coupon cannot pay for the clicks below.
    EconomicManager::TryTakeCoupons(EconomicManager::couponsAmount());
    // Read right before the click, so gems granted earlier do not count. With 20 gems and a
    // portion of 5 the balance must be 25; 30 would mean a double payment.
    const int gemsBefore = EconomicManager::gemsAmount();
    game.Click("DailyOfferGemsAdvert", 4.0f);
    EXPECT_EQ(EconomicManager::gemsAmount(), gemsBefore + gems.offerCurrencyValue)
        << "one portion, nothing more";
    EXPECT_EQ(TextOf("DailyOfferGemsPortions"), "2/3");
    EXPECT_FALSE(gems.shopBtnRedSign->activeSelf());

    // Copied before the click, so the check holds to the amount on offer at that moment even if
    // the block changes its value afterwards.
    const int portion = cash.offerCurrencyValue;
    const int cashBefore = EconomicManager::GetCashAmount();
    game.Click("DailyOfferCashAdvert", 4.0f);
    EXPECT_EQ(EconomicManager::GetCashAmount(), cashBefore + portion);
    EXPECT_EQ(TextOf("DailyOfferCashPortions"), "2/3");
    // The gems block went from 3 to 2 on its own advert; 1 here would mean the cash advert used up
    // a gems portion too.
    EXPECT_EQ(gems.offersCurAmount, 2) << "the cash advert pays the cash block only";
}

// The level files: the blocks sit in the shop and the reward triggers of both types call them.
TEST(ShippedDailyOffer, EveryCinemaWiresBothBlocksToTheirAdverts) {
    for (const char* level : {"Level_1", "Level_2", "Level_3"}) {
        SCOPED_TRACE(level);
        std::ifstream file(engine::Files::FindDataPath(std::nullopt) + "/levels/" + level + ".json");
        const nlohmann::json data = nlohmann::json::parse(file);
        int blocks = 0;
        int gemsCalls = 0;
        int cashCalls = 0;
        for (const auto& object : data["objects"]) {
            // The default empty array lets objects without components pass through the loop.
            for (const auto& component : object.value("components", nlohmann::json::array())) {
                const std::string type = component.value("type", "");
                if (type == "GetDailyOffer") ++blocks;
                if (type != "RewardedAdvTrigger") continue;
                const auto& fields = component["fields"];
                for (const auto& call : fields.value("OnShowSuccess", nlohmann::json::array())) {
                    const std::string reward = fields.value("RewardedAdsType", "");
                    const bool daily = call.value("component", "") == "GetDailyOffer" &&
                                       call.value("method", "") == "_AdsGetOffer";
                    // A call with the wrong component, method or target fails here with its JSON
                    // printed, yet is still counted; a missing or doubled call shows only in the
                    // totals.
                    if (reward == "DailyOfferGems") {
                        EXPECT_TRUE(daily && call.value("target", "") == "dof_gems") << call.dump();
                        ++gemsCalls;
                    }
                    if (reward == "DailyOfferCash") {
                        EXPECT_TRUE(daily && call.value("target", "") == "dof_cash") << call.dump();
                        ++cashCalls;
                    }
                }
            }
        }
        EXPECT_EQ(blocks, 2);
        // Exactly one call per reward: none would leave the advert unpaid, two would pay two
        // portions.
        EXPECT_EQ(gemsCalls, 1);
        EXPECT_EQ(cashCalls, 1);
    }
}

} // namespace
