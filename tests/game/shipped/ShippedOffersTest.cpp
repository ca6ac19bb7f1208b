// The shipped cinema's offer pop-ups: every offer is there with its window, and a day after the
// first launch the premium offer's button shows its countdown and opens and closes its window.

#include "tests/game/shipped/ShippedGame.h"

#include "game/ui/PopUp.h"
#include "platform/core/Find.h"
#include "platform/core/Transform.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using shippedtest::ShippedGame;

namespace {

// The argument true takes in inactive objects as well, which matters because an offer must be
// found while its window is closed. The first match wins, and a type with no pop-up gives null.
PopUp* OfferOf(OfferType type) {
    for (PopUp* popUp : engine::FindObjectsOfType<PopUp>(true))
        if (popUp->offerType == type) return popUp;
    return nullptr;
}

// The click goes through the event system at the centre of the object's screen rectangle instead
// of calling a handler. A failed ASSERT leaves this helper alone; the calling test runs on.
void ClickOn(engine::GameObject& object) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&object.transform());
    ASSERT_NE(rect, nullptr) << object.name();
    engine::EventSystem::Of().Click(rect->ScreenRect().center());
}

class ShippedOffers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::SetUtcOffsetMinutes(0);
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2024, 5, 2, 11, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
    }
};

TEST_F(ShippedOffers, ADayAfterTheFirstLaunchThePremiumOfferCountsDownAndOpens) {
    // Capturing starts before the game is made, so errors logged during start-up are seen by the
    // loop below too.
    engine::LogCapture log;
    ShippedGame game("offers");
    // Written month first and before the cinema is entered: 1 May 10:00 is 25 hours before the
    // fixed clock's 2 May 11:00.
    engine::PlayerPrefs::SetString(PopUp::FirstLaunchKey, "05/01/2024 10:00:00");
    game.EnterFirstCinema();
    game.SkipIntro();
    game.engine.RunRealSeconds(3.5f);
    for (const auto& e : log.Entries())
        EXPECT_NE(e.type, engine::LogType::Error) << e.text;

    for (OfferType type :
         {OfferType::premiumPackOffer, OfferType::noAdsOffer, OfferType::cashCollectorOffer,
          OfferType::starterPackOffer, OfferType::gcEventOffer, OfferType::filmFestivalEventOffer,
          OfferType::offlineIncome, OfferType::weWorkHard}) {
        const PopUp* offer = OfferOf(type);
        // The lookups after this loop dereference OfferOf without a test of their own, so the
        // types they use must stay in this list.
        ASSERT_NE(offer, nullptr) << static_cast<int>(type);
        EXPECT_FALSE(offer->IsOpen()) << static_cast<int>(type);
    }

    PopUp& premium = *OfferOf(OfferType::premiumPackOffer);
    // The cycle starts 24 hours after the first launch, at 10:00. The clock says 11:00, one hour
    // in, and the slider's maximum of 8 * 3600 seconds is the eight-hour window, which leaves the
    // "7h 00m" expected on the button and in the window.
    EXPECT_EQ(engine::PlayerPrefs::GetString("OfferCycleStart_premiumPackOffer"), "05/02/2024 10:00:00");
    ASSERT_TRUE(premium.offerUIBtnHolder && premium.offerUIBtnHolder->activeInHierarchy());
    EXPECT_EQ(premium.countdownBtnText->text, "7h 00m");
    // activeSelf reads the button's own switch, so a hidden parent cannot make these two checks
    // pass.
    EXPECT_FALSE(OfferOf(OfferType::starterPackOffer)->offerUIBtnHolder->activeSelf()) << "task 0";
    EXPECT_FALSE(OfferOf(OfferType::gcEventOffer)->offerUIBtnHolder->activeSelf()) << "no event";

    ClickOn(*premium.offerUIBtnHolder);
    game.engine.RunRealSeconds(1.5f);
    ASSERT_TRUE(premium.IsOpen());
    EXPECT_EQ(premium.countdownText->text, "7h 00m");
    EXPECT_TRUE(premium.countdownSlider->gameObject().activeInHierarchy());
    EXPECT_FLOAT_EQ(premium.countdownSlider->maxValue(), 8 * 3600.0f);

    engine::Transform* close = premium.offerUIHolder->transform().Find("Panel/CloseButton");
    ASSERT_NE(close, nullptr);
    ClickOn(close->gameObject());
    game.engine.RunRealSeconds(1.5f);
    EXPECT_FALSE(premium.IsOpen());
    EXPECT_TRUE(premium.offerUIBtnHolder->activeSelf()) << "back at the next countdown pass";
}

} // namespace
