/*
 * Runs the wheel, capacity, celebrity and bag boosters in a simulated level and checks what they
 * change, how long they last, what each payment reports and who holds the game's pause. A test
 * builds its own BoosterWorld, enters the level, opens a panel or starts a booster, then steps
 * time and reads the result. The table cases carry their actions as functions, because the
 * boosters they reach through static accessors exist only once the level is entered. Payment
 * reports are flattened to text lines by Summary and compared in order.
 */
#include "tests/game/player/BoosterFixture.h"

#include "game/state/EconomicManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/Locale.h"
#include "game/venue/CelebrityWorkController.h"
#include "platform/kit/ScriptedKit.h"
#include "platform/present/Animator.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/Text.h"

#include <functional>

using boostertest::BoosterWorld;

namespace {

// What the reports say, one line per event: the name and the fields that tell them apart.
std::vector<std::string> Summary(const BoosterWorld& w) {
    std::vector<std::string> out;
    // Keeps the order of the calls, so comparing two lists also checks which report came first. An
    // advert offer becomes "rvOffer SpeedBooster", for example, while rvClicked, rvWatched and
    // rvAvailable stand as bare names.
    for (const engine::KitCall& e : w.Events()) {
        std::string line = e.name;
        if (e.name == "popupAction")
            line += " " + BoosterWorld::Text(e, "popupName") + " " + BoosterWorld::Text(e, "popupOpenType") +
                    " " + BoosterWorld::Text(e, "entryPoint") + " " + BoosterWorld::Text(e, "popupResult");
        else if (e.name == "spentTransaction" || e.name == "incomeTransaction")
            line += " " + BoosterWorld::Text(e, "amount") + " " + BoosterWorld::Text(e, "currencyName") +
                    " " + BoosterWorld::Text(e, "category") + " " + BoosterWorld::Text(e, "source");
        else if (e.name == "rvOffer")
            line += " " + BoosterWorld::Text(e, "rvType");
        else if (e.name != "rvClicked" && e.name != "rvWatched" && e.name != "rvAvailable")
            continue; // the level's own reports
        out.push_back(line);
    }
    return out;
}

void Gems(int amount) {
    // Empties the balance first, so the test has exactly the given amount whatever the player held
    // before.
    EconomicManager::TryTake(CurrencyType::gems, EconomicManager::gemsAmount());
    EconomicManager::AddCurrency(CurrencyType::gems, amount);
}

} // namespace

// ---- effects ----

struct EffectCase {
    const char* name;
    int storedCapacity;
    float storedSpeed;
    // Run by the test after Enter and after the stored values are set, not when the table is
    // built.
    std::function<void()> start;
    int boostedCapacity;
    float boostedSpeed;
    float effectSeconds;
};

class BoosterEffects : public ::testing::TestWithParam<EffectCase> {};

TEST_P(BoosterEffects, StoredValuesToBoostedAndBack) {
    const EffectCase& c = GetParam();
    BoosterWorld w;
    w.Enter();
    // The stored values go in before the booster starts, because the boosted ones are worked out
    // from them: a capacity of 3 becomes 6, one of 5 becomes 10.
    w.stats().SetCapacity(c.storedCapacity);
    w.stats().SetSpeed(c.storedSpeed);
    c.start();
    w.Frames(1);
    EXPECT_EQ(w.carry(), c.boostedCapacity);
    EXPECT_FLOAT_EQ(w.moveSpeed(), c.boostedSpeed);
    // For a 60 s effect this checks at about 59 s, still boosted, and then at about 60.5 s, when
    // the stored values must be back.
    w.Seconds(c.effectSeconds - 1.0f);
    EXPECT_EQ(w.carry(), c.boostedCapacity) << "still running";
    w.Seconds(1.5f);
    EXPECT_EQ(w.carry(), c.storedCapacity);
    EXPECT_FLOAT_EQ(w.moveSpeed(), c.storedSpeed);
}

// Two capacity rows are needed to tell doubling from adding: 3 to 6 fits both 3 x 2 and 3 + 3, but
// 5 to 10 fits only the doubling. The celebrity booster triples the capacity, 3 to 9. The ride
// leaves the capacity alone and doubles the speed, 4.1 to 8.2. The untouched value is checked in
// each row too.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterEffects,
    ::testing::Values(
        EffectCase{"CapacityThreeToSix", 3, 4.1f, [] { BoosterWorld::cap().ActivateBooster(); }, 6, 4.1f, 60},
        EffectCase{"CapacityFiveToTen", 5, 4.1f, [] { BoosterWorld::cap().ActivateBooster(); }, 10, 4.1f, 60},
        EffectCase{"CelebrityThreeToNine", 3, 4.1f, [] { BoosterWorld::celeb()._ActivateBooster(); }, 9, 4.1f,
                   60},
        EffectCase{"RideDoublesTheSpeed", 3, 4.1f, [] { BoosterWorld::wheel()._ActivateBooster(); }, 3, 8.2f,
                   60}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Boosters, TheRideMountsTheWheelAndDismountsAtItsEnd) {
    BoosterWorld w;
    w.Enter({"Booster__MonoWheel"});
    int starts = 0, ends = 0;
    w.wheel().OnBoosterStart.AddListener([&starts] { ++starts; });
    w.wheel().OnBoosterEnd.AddListener([&ends] { ++ends; });
    // The wheel is made ready and offered at a zone first, so that the ride has an offer to
    // withdraw.
    w.wheel().SetWheelReady();
    w.Offer("ZoneA");
    w.wheel()._ActivateBooster();
    EXPECT_TRUE(w.Object("Wheel").activeSelf());
    EXPECT_TRUE(w.Get<engine::Animator>("Body").GetBool("Monobike"));
    EXPECT_FALSE(w.Object("WheelOnMap").activeSelf()) << "a reward's ride takes the wheel off the map";
    EXPECT_FALSE(w.wheel().wheelReady);
    EXPECT_EQ(w.Get<DailyEventTracker>("Daily").CountedAmount(DailyTaskType::UsedBoostersAmount), 1);
    w.Seconds(30.0f);
    EXPECT_TRUE(w.Object("WheelTimer").activeSelf());
    // 30 s of the 60 s ride give 0.5; the tolerance covers the frames around the start.
    EXPECT_NEAR(w.wheel().activeTimeProgress, 0.5f, 0.02f);
    w.Seconds(31.0f);
    EXPECT_FALSE(w.wheel().isWheelActive);
    EXPECT_FALSE(w.Object("Wheel").activeSelf());
    EXPECT_FALSE(w.Get<engine::Animator>("Body").GetBool("Monobike"));
    EXPECT_FALSE(w.Object("WheelTimer").activeSelf());
    // Exactly one of each: neither the frames of the ride nor the time after its end may fire the
    // events again.
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
}

TEST(Boosters, TheHorseStickEndsTheRideForGood) {
    BoosterWorld w;
    w.Enter({"Booster__MonoWheel"});
    w.stats().SetSpeed(4.1f);
    w.wheel()._ActivateBooster();
    w.Seconds(10.0f);
    w.wheel().DisableMonoWheel();
    // Checked without stepping a frame, so the speed has to be restored inside DisableMonoWheel
    // itself and not by a later update or by the ride's timer, which has 50 s left.
    EXPECT_FLOAT_EQ(w.moveSpeed(), 4.1f) << "the speed comes back at once";
    EXPECT_FALSE(w.stats().speedBoosterActive);
    EXPECT_FALSE(w.Object("Wheel").activeSelf());
    EXPECT_FALSE(w.Get<engine::Animator>("Body").GetBool("Monobike"));
    EXPECT_FALSE(w.Object("WheelTimer").activeSelf());
    EXPECT_FALSE(w.wheel().enabled());
    // The same two calls that offer the wheel in the test above must have no effect once the
    // component is disabled.
    w.wheel().SetWheelReady();
    w.Offer("ZoneA");
    EXPECT_FALSE(w.Object("WheelOnMap").activeSelf()) << "never offered again";
    w.wheel().Save();
    // The default of -1 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MonoWheel::Key(), -1), 0);
}

struct LabelCase {
    const char* name;
    float remaining;
    const char* minutes;
    const char* seconds;
};

class CountdownLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(CountdownLabels, WholeMinutesAndSecondsOfTheRemainingTime) {
    const LabelCase& c = GetParam();
    BoosterWorld w;
    w.Enter({"Booster__MonoWheel"});
    // Built from the same two translated texts that follow the minutes and the seconds, so the
    // check does not depend on the language. For 30.25 s it reads 0, the first text, a space, 30
    // and the second text.
    const std::string expected =
        std::string(c.minutes) + Locale::TranslatedText(340) + " " + c.seconds + Locale::TranslatedText(341);
    // The timer counts up from 0 to 60, so the remaining time is set as its complement: 30.25 s
    // left means 29.75 s gone. ShowDurationSlider writes the label at once, so no frame is needed
    // here.
    w.wheel().wheelTimerActive = 60.0f - c.remaining;
    w.wheel().ShowDurationSlider(true);
    EXPECT_EQ(w.Get<engine::Text>("WheelTimer").text, expected) << "the ride";

    w.celeb()._ActivateBooster();
    // This label is written by the booster's own frame, so the timer starts one frame early. For a
    // full minute it starts at -1/60 and reaches 0, which shows 1 and 00.
    w.celeb().activeTimer = 60.0f - c.remaining - 1.0f / 60.0f; // the next frame adds one
    w.Frames(1);
    EXPECT_EQ(w.Get<engine::Text>("CelebTimer").text, expected) << "the celebrity booster";
}

// The seconds are cut, not rounded: 59.5 shows 59 and 0.6 shows 00. They have two digits, the
// minutes one.
INSTANTIATE_TEST_SUITE_P(Boosters, CountdownLabels,
                         ::testing::Values(LabelCase{"JustBelowAMinute", 59.5f, "0", "59"},
                                           LabelCase{"HalfWay", 30.25f, "0", "30"},
                                           LabelCase{"LastSecond", 0.6f, "0", "00"},
                                           LabelCase{"FullMinute", 60.0f, "1", "00"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Boosters, TheCelebrityBoosterMakesTheSigningASureWin) {
    BoosterWorld w;
    w.Enter();
    // A low starting chance makes the change to 100 visible. It is expected right after the
    // activation, before any frame has run.
    w.Get<CelebrityWorkController>("Signing").randomWinChance = 12;
    w.celeb()._ActivateBooster();
    EXPECT_EQ(w.Get<CelebrityWorkController>("Signing").randomWinChance, 100);
    EXPECT_FALSE(w.Object("CelebButton").activeSelf());
    EXPECT_FALSE(w.Object("CelebOffer").activeSelf());
    EXPECT_TRUE(w.celeb().IsBoosterActive);
    w.Seconds(61.0f);
    EXPECT_FALSE(w.celeb().IsBoosterActive);
    EXPECT_FALSE(w.Object("CelebTimer").activeSelf());
}

TEST(Boosters, SmokeOnlyAboveHalfAUnitPerSecond) {
    BoosterWorld w(R"(, {"id": "smoke", "name": "Smoke", "components": [{"type": "ParticleSystem"},
        {"type": "MonobikeSmoke", "fields": {"moveSmoke": {"$ref": "smoke"}, "playerController": {"$ref": "player"}}}]})");
    w.Enter();
    engine::Transform& player = w.Object("Player").transform();
    // Moves the player by speed x 0.02 in each step of 0.02 s, so the given speed is in units per
    // second: 0.4 means 0.008 per step. Only the position is set, so the smoke has to work the
    // speed out from the distance covered.
    auto move = [&](float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            player.SetPosition(player.position() + engine::Vector3(speed * 0.02f, 0, 0));
            w.world.engine.Step(0.02f);
        }
    };
    const engine::ParticleSystem& smoke = w.Get<engine::ParticleSystem>("Smoke");
    move(0.4f, 5);
    EXPECT_FALSE(smoke.isPlaying());
    move(1.0f, 5);
    EXPECT_TRUE(smoke.isPlaying());
    // Slower than the step before but still over 0.5, so the smoke must not stop merely because
    // the player slows down.
    move(0.6f, 5);
    EXPECT_TRUE(smoke.isPlaying()) << "keeps playing above the limit";
    move(0.0f, 5);
    EXPECT_FALSE(smoke.isPlaying());
}

// ---- payments ----

struct PaymentCase {
    const char* name;
    // The panel is opened and the payment made in two separate functions, so that the test can
    // check the pause and drop the opening's reports in between.
    std::function<void()> open;
    std::function<void()> pay;
    std::vector<std::string> events; // after the opening
    // Whether opening the panel pauses the game. After the payment the game must be running in
    // both cases.
    bool pausedOpen;
};

class BoosterPayments : public ::testing::TestWithParam<PaymentCase> {};

TEST_P(BoosterPayments, ReportsSpendingAndThePause) {
    const PaymentCase& c = GetParam();
    BoosterWorld w;
    w.Enter({"Booster__MonoWheel", "Booster__SoftBag"});
    // Enough for the dearest row of each currency: 5 gems and 10 film tickets.
    Gems(20);
    EconomicManager::AddCurrency(CurrencyType::filmTickets, 40);
    // Set before the payment, because the advert rows ask for an advert at once and are granted
    // the reward only on a successful answer.
    w.world.kit->SetRewardedReady(true);
    w.world.kit->SetRewardedAnswer(engine::AdResult::Success);
    ASSERT_FALSE(w.paused());
    c.open();
    EXPECT_EQ(w.paused(), c.pausedOpen);
    // Drops what opening the panel reported, so the expected lists hold only what the payment
    // causes.
    w.ClearEvents();
    c.pay();
    w.Frames(2); // the advert's answer
    EXPECT_EQ(Summary(w), c.events);
    EXPECT_FALSE(w.paused()) << "every way out resumes";
}

namespace {

// The strings ending in a space are completed with the result, such as accepted_used_Gems. The
// others are the whole report of the panel closing by itself, which follows each accepted payment
// here. The celebrity booster reports under boosterCapacity.
const std::string kMonoOpen = "popupAction boosterMonoWheel requiredClick windowUI ";
const std::string kMonoAuto = "popupAction boosterMonoWheel auto automatic close";
const std::string kCelebPick = "popupAction boosterCapacity requiredClick windowUI ";
const std::string kCelebAuto = "popupAction boosterCapacity auto automatic close";
const std::string kBagPick = "popupAction boosterSoftBag requiredClick windowUI ";
const std::string kBagAuto = "popupAction boosterSoftBag auto automatic close";

// Presses whichever price button is named, the film ticket one as well as the gems one. The press
// makes the debit.
void PressGems(const std::string& button) {
    BoosterWorld::Get<HardCurrencyButton>(button)._OnClick();
}

} // namespace

// The order within each list matters and differs between boosters. The ride reports the spending
// or the advert first and the panel's two reports after it, while the celebrity and bag boosters
// report the panel first. With a ticket, rvWatched comes last for all three. The bag also reports
// its 1000 greenCash as income, under RV when an advert paid and under boosters otherwise.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BoosterPayments,
    ::testing::Values(PaymentCase{"RideGems",
                                  [] { BoosterWorld::wheel()._ShowPanelUI(); },
                                  [] { BoosterWorld::wheel()._UseBoosterCrystals(); },
                                  {"spentTransaction 5 gems boosters MonoWheel",
                                   kMonoOpen + "accepted_used_Gems", kMonoAuto},
                                  true},
                      PaymentCase{"RideFilmTickets",
                                  [] { BoosterWorld::wheel()._ShowPanelUI(); },
                                  [] { BoosterWorld::wheel()._UseBoosterFilmTickets(); },
                                  {"spentTransaction 10 filmTickets boosters MonoWheel",
                                   kMonoOpen + "accepted_used_FilmTickets", kMonoAuto},
                                  true},
                      PaymentCase{"RideAdvert",
                                  [] { BoosterWorld::wheel()._ShowPanelUI(); },
                                  [] { BoosterWorld::wheel()._TryRewardAds(false); },
                                  {"rvClicked", "rvOffer SpeedBooster", "rvWatched",
                                   kMonoOpen + "accepted_used_Ads", kMonoAuto},
                                  true},
                      PaymentCase{"RideTicket",
                                  [] { BoosterWorld::wheel()._ShowPanelUI(); },
                                  [] { BoosterWorld::wheel()._TryRewardAds(true); },
                                  {"spentTransaction 1 coupons boosters MonoWheel",
                                   kMonoOpen + "accepted_used_Tickets", kMonoAuto, "rvWatched"},
                                  true},
                      // The price button's debit is what is reported: 4 gems, 4 x 2 film tickets.
                      PaymentCase{"CelebrityGems",
                                  [] { BoosterWorld::celeb()._ShowPanelUI(); },
                                  [] {
                                      // The press has to come first: the reward call reports the
                                      // amount that the button took.
                                      PressGems("CelebGems");
                                      BoosterWorld::celeb()._TakeRewardGems();
                                  },
                                  {kCelebPick + "accepted_used_Gems", kCelebAuto,
                                   "spentTransaction 4 gems boosters Capacity"},
                                  true},
                      PaymentCase{"CelebrityFilmTickets",
                                  [] { BoosterWorld::celeb()._ShowPanelUI(); },
                                  [] {
                                      // The same pair of steps with the film ticket button: 8 of
                                      // the 40 tickets are taken.
                                      PressGems("CelebTickets");
                                      BoosterWorld::celeb()._TakeRewardFilmTickets();
                                  },
                                  {kCelebPick + "accepted_used_FilmTickets", kCelebAuto,
                                   "spentTransaction 8 filmTickets boosters Capacity"},
                                  true},
                      PaymentCase{"CelebrityAdvert",
                                  [] { BoosterWorld::celeb()._ShowPanelUI(); },
                                  [] { BoosterWorld::celeb()._TryRewardAds(false); },
                                  {kCelebPick + "accepted_used_Ads", kCelebAuto, "rvClicked",
                                   "rvOffer CapacityBooster", "rvWatched"},
                                  true},
                      PaymentCase{"CelebrityTicket",
                                  [] { BoosterWorld::celeb()._ShowPanelUI(); },
                                  [] { BoosterWorld::celeb()._TryRewardAds(true); },
                                  {kCelebPick + "accepted_used_Tickets", kCelebAuto,
                                   "spentTransaction 1 coupons boosters Capacity", "rvWatched"},
                                  true},
                      PaymentCase{"CelebrityFree",
                                  [] { BoosterWorld::celeb()._ShowPanelUI(); },
                                  [] { BoosterWorld::celeb()._TakeRewardFree(); },
                                  {kCelebPick + "accepted_used_Free", kCelebAuto},
                                  true},
                      PaymentCase{"BagGems",
                                  [] { BoosterWorld::bag()._ShowPanelUI(); },
                                  [] { BoosterWorld::bag()._TakeRewardCrystal(); },
                                  {kBagPick + "accepted_used_Gems", kBagAuto,
                                   "spentTransaction 5 gems boosters SoftBag",
                                   "incomeTransaction 1000 greenCash boosters SoftBag"},
                                  true},
                      PaymentCase{"BagFilmTickets",
                                  [] { BoosterWorld::bag()._ShowPanelUI(); },
                                  [] { BoosterWorld::bag()._TakeRewardFilmTickets(); },
                                  {kBagPick + "accepted_used_FilmTickets", kBagAuto,
                                   "spentTransaction 10 filmTickets boosters SoftBag",
                                   "incomeTransaction 1000 greenCash boosters SoftBag"},
                                  true},
                      PaymentCase{"BagAdvert",
                                  [] { BoosterWorld::bag()._ShowPanelUI(); },
                                  [] { BoosterWorld::bag()._TryRewardAds(false); },
                                  {kBagPick + "accepted_used_Ads", kBagAuto, "rvClicked", "rvOffer SoftBag",
                                   "rvWatched", "incomeTransaction 1000 greenCash RV SoftBag"},
                                  true},
                      PaymentCase{"BagTicket",
                                  [] { BoosterWorld::bag()._ShowPanelUI(); },
                                  [] { BoosterWorld::bag()._TryRewardAds(true); },
                                  {kBagPick + "accepted_used_Tickets", kBagAuto,
                                   "spentTransaction 1 coupons boosters SoftBag",
                                   "incomeTransaction 1000 greenCash boosters SoftBag", "rvWatched"},
                                  true},
                      // The capacity booster's panel neither pauses nor reports; it takes the gems itself.
                      PaymentCase{"CapacityGems",
                                  [] { BoosterWorld::cap()._ShowPanelUI(); },
                                  [] { BoosterWorld::cap()._TakeRewardCrystal(); },
                                  {},
                                  false},
                      PaymentCase{"CapacityAdvert",
                                  [] { BoosterWorld::cap()._ShowPanelUI(); },
                                  [] { BoosterWorld::cap()._TryRewardAds(false); },
                                  {"rvOffer CapacityBooster"},
                                  false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Boosters, GemsTakenAndEffectsStartedByEachPayment) {
    BoosterWorld w;
    w.Enter();
    // Enough for one payment of 5 but not for two: 7 - 5 leaves 2 for the second attempt.
    Gems(7);
    w.cap()._ShowPanelUI();
    w.cap()._TakeRewardCrystal();
    EXPECT_EQ(EconomicManager::gemsAmount(), 2);
    EXPECT_TRUE(w.cap().IsCapBoosterActive);
    EXPECT_FALSE(w.Object("CapPanel").activeSelf());

    // Ends the first effect by hand, so that a flag found set after the second attempt could only
    // come from that attempt.
    w.cap().IsCapBoosterActive = false;
    w.cap()._ShowPanelUI();
    w.cap()._TakeRewardCrystal(); // 2 gems: short
    EXPECT_EQ(EconomicManager::gemsAmount(), 2);
    EXPECT_FALSE(w.cap().IsCapBoosterActive);
    // A payment that falls short changes nothing: the gems stay, no effect starts and the player
    // can still choose another way to pay.
    EXPECT_TRUE(w.Object("CapPanel").activeSelf()) << "the panel stays open";
}

// ---- the mends ----

TEST(Boosters, TheEndOfARideLeavesAnotherPanelsPauseAlone) {
    BoosterWorld w;
    w.Enter({"Booster__MonoWheel", "Booster__SoftBag"});
    // Started without opening the wheel's panel, so this ride holds no pause of its own. The 59 s
    // bring it close to its end before the bag's panel opens.
    w.wheel()._ActivateBooster();
    w.Seconds(59.0f);
    w.bag()._ShowPanelUI(); // pauses the game
    ASSERT_TRUE(w.paused());
    // Paused game time: the ride cannot end by itself; end it as its frame would.
    w.wheel().SetMonoWheelActive(false);
    EXPECT_TRUE(w.paused()) << "the bag's panel still holds the game";
    // Only the panel that took the pause gives it back, which shows that the ride's end neither
    // released it nor added another.
    w.bag()._HidePanelUI();
    EXPECT_FALSE(w.paused());
}

TEST(Boosters, ARewardWithNoPanelOpenKeepsAPauseItDidNotTake) {
    BoosterWorld w;
    w.Enter({"Booster__SoftBag"});
    w.bag()._ShowPanelUI();
    ASSERT_TRUE(w.paused());
    // Both boosters start while the bag's panel is open and their own panels are closed. They must
    // take effect at once, yet leave the pause to the bag.
    w.celeb()._ActivateBooster();
    w.wheel()._ActivateBooster();
    EXPECT_TRUE(w.paused());
    EXPECT_TRUE(w.celeb().IsBoosterActive);
    EXPECT_TRUE(w.wheel().isWheelActive);
}

TEST(Boosters, AnAdvertForOneCapacityBoosterStartsOnlyThatOne) {
    BoosterWorld w;
    w.Enter({"Booster__CapBooster"});
    w.world.kit->SetRewardedReady(true);
    w.world.kit->SetRewardedAnswer(engine::AdResult::Success);
    // Both capacity boosters offer their adverts under the same type, CapacityBooster, so an
    // answer could reach the wrong one. The test goes both ways: first the celebrity booster asks
    // and the other must stay off, then the roles are swapped.
    w.celeb()._ShowPanelUI();
    w.celeb()._TryRewardAds(false);
    w.Frames(2);
    EXPECT_TRUE(w.celeb().IsBoosterActive);
    EXPECT_FALSE(w.cap().IsCapBoosterActive);

    // Cleared by hand, so that the second advert would be seen if it started this booster again.
    w.celeb().IsBoosterActive = false;
    w.cap()._ShowPanelUI();
    w.cap()._TryRewardAds(false);
    w.Frames(2);
    EXPECT_TRUE(w.cap().IsCapBoosterActive);
    EXPECT_FALSE(w.celeb().IsBoosterActive);
    EXPECT_FALSE(w.paused());
}

TEST(Boosters, AnAdvertThatIsNotReadyGrantsNothing) {
    BoosterWorld w;
    w.Enter({"Booster__MonoWheel"});
    // Set before the panel opens, so the press finds no advert to show.
    w.world.kit->SetRewardedReady(false);
    w.wheel()._ShowPanelUI();
    w.wheel()._TryRewardAds(false);
    w.Frames(2);
    EXPECT_FALSE(w.wheel().isWheelActive);
    // The failed try still closes the panel and releases the pause, so the player is not left in a
    // stopped game without a reward.
    EXPECT_FALSE(w.paused());
    EXPECT_FALSE(w.Object("WheelPanel").activeSelf());
}
