// The shipped cinema's automatic offers: a day after the first launch, at a mission that allows
// the starter and premium packs, the premium offer opens by itself ten seconds after the start
// with its countdown running; closing it ends the turn.

#include "tests/game/shipped/ShippedGame.h"

#include "game/state/OfflineIncomeScript.h"
#include "game/ui/OfferDateText.h"
#include "game/ui/PopUp.h"
#include "game/ui/PopUpsManager.h"
#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

using shippedtest::ShippedGame;

namespace {

PopUp* OfferOf(OfferType type) {
    if (!PopUpsManager::instance) return nullptr;
    for (const auto& ref : PopUpsManager::instance->popUps)
        if (PopUp* popUp = ref.get(); popUp && popUp->offerType == type) return popUp;
    return nullptr;
}

bool WindowShown(const PopUp* popUp) {
    const engine::GameObject* window = popUp ? popUp->offerUIHolder.get() : nullptr;
    return window && window->activeInHierarchy();
}

TEST(ShippedAutoOffers, ADayAfterTheFirstLaunchThePremiumOfferOpensByItself) {
    ShippedGame game("auto-offers");
    engine::PlayerPrefs::SetString("first_launch_time",
                                   OfferDateText::Format(engine::Clock::Now().AddHours(-25)));
    engine::PlayerPrefs::SetInt("current_task_number", 12);
    game.EnterFirstCinema();
    PopUp* premium = OfferOf(OfferType::premiumPackOffer);
    PopUp* starter = OfferOf(OfferType::starterPackOffer);
    ASSERT_NE(premium, nullptr);
    ASSERT_NE(starter, nullptr);
    EXPECT_FALSE(WindowShown(premium));
    ASSERT_TRUE(game.engine.RunUntil([premium] { return WindowShown(premium); }, 60 * 15));
    EXPECT_EQ(premium->_popupEntryPointCur, PopupEntryPoint::automatic);
    EXPECT_FALSE(WindowShown(starter));

    const engine::Text* countdown = premium->countdownText.get();
    ASSERT_NE(countdown, nullptr);
    const std::string before = countdown->text;
    EXPECT_FALSE(before.empty());
    engine::Clock::Advance(120.0);
    game.engine.RunRealSeconds(1.5f);
    EXPECT_NE(countdown->text, before) << "the countdown runs";

    // The starter pack is allowed too, but its own task test reads the cinema's chain, which has
    // fewer tasks: closing the premium offer ends the turn, and the offline income may open
    // on later resumes.
    ASSERT_TRUE(OfflineIncomeScript::instance);
    EXPECT_TRUE(OfflineIncomeScript::instance->isLoad);
    premium->_CloseOffer();
    EXPECT_FALSE(WindowShown(premium));
    EXPECT_FALSE(WindowShown(starter));
    EXPECT_FALSE(OfflineIncomeScript::instance->isLoad);
}

} // namespace
