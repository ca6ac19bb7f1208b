// The boss competition over a ladder of ten cells: the player's levels, the boss's start values,
// gains, catch-up, tie rule and clamp, the evening boost on the clock, cash pricing per cinema and
// rewards unlocked and claimed once across cinemas.

#include "../state/EconomyFixture.h"
#include "../state/GameFixture.h"
#include "../ui/KitEvents.h"
#include "game/events/BossCompetitionManager.h"
#include "game/events/DominanceLevelScript.h"
#include "game/state/EconomicManager.h"
#include "platform/core/Find.h"
#include "platform/device/Application.h"
#include "platform/input/InputInjector.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/Random.h"

#include <cmath>
#include <set>

using engine::PlayerPrefs;

namespace {

// Builds the level text with a ladder of the given number of cells. Cell i has the id "cell" plus
// i, a gem reward of 5 + i and two child objects as reward holders, so the second cell pays 6
// gems. With 0 cells the ladder list is empty and the rest of the level stays the same.
std::string BossLevel(int cells, int minPrice) {
    std::string objects;
    std::string refs;
    for (int i = 0; i < cells; ++i) {
        const std::string id = "cell" + std::to_string(i);
        objects += R"(, {"id": ")" + id + R"(", "name": "Cell)" + std::to_string(i + 1) +
                   R"(", "components": [
            {"type": "DominanceLevelScript", "fields": {"gemsRewardAmount": )" +
                   std::to_string(5 + i) + R"(,
              "rewardGemsHolder": {"$ref": ")" +
                   id + R"(gems"}, "rewardCashHolder": {"$ref": ")" + id + R"(cash"}}}]},
          {"id": ")" +
                   id + R"(gems", "name": "Gems", "parent": ")" + id + R"("},
          {"id": ")" +
                   id + R"(cash", "name": "Cash", "parent": ")" + id + R"("})";
        // The references are listed in cell order, so index i of the manager's list is level i +
        // 1. Only the first goes without a comma; the cell objects above each start with one,
        // since they are appended after the boss object.
        refs += std::string(refs.empty() ? "" : ", ") + R"({"$ref": ")" + id + R"("})";
    }
    // The panel and the button start inactive, so a test that finds one active knows that the
    // manager showed it. The lowest and highest allowed price are the same number, which makes
    // cash rewards exact: the tests expect three times that price, 13500 for 4500 and 6000 for
    // 2000.
    return R"({"objects": [
      {"id": "analytics", "name": "Analytics", "components": [{"type": "AnalyticController"}]},
      {"id": "scenes", "name": "Scenes", "components": [{"type": "ScenesController", "fields": {
         "remoteControlParameters": {"$asset": "RemoteControlParameters"},
         "scenesData": [{"$asset": "Scene_1"}, {"$asset": "Scene_2"}, {"$asset": "Scene_3"}],
         "scenesEventData": [{"$asset": "Scene_Festival"}]}}]},
      {"id": "save", "name": "SaveLoadSystem", "components": [{"type": "SaveLoadSystem"}]},
      {"id": "price", "name": "Price", "components": [{"type": "PriceMonitor", "fields": {"minAllowedValue": )" +
           std::to_string(minPrice) + R"(, "maxAllowedValue": )" + std::to_string(minPrice) + R"(}}]},
      {"id": "panel", "name": "BossPanel", "active": false},
      {"id": "button", "name": "BossButton", "active": false},
      {"id": "boss", "name": "Boss", "components": [{"type": "BossCompetitionManager", "fields": {
         "bossCompUI": {"$ref": "panel"}, "bossCompBtn": {"$ref": "button"},
         "dominanceLevelScripts": [)" +
           refs + R"(]}}]})" + objects + economytest::CurrencyManagerObject() + "]}";
}

// Each test enters a level itself, after it has set the stored values and the clock that the level
// start should see.
class Boss : public ::testing::Test {
protected:
    // The clock stands at 10:00, outside the evening hour, so the boost cannot add credits to
    // tests that don't ask for it. The two levels differ only in price, which shows in which
    // cinema a reward was priced.
    void SetUp() override {
        economytest::ResetWalletStatics();
        economytest::LoadShippedCurrencies();
        engine::Clock::SetUtcOffsetMinutes(0);
        SetClock(10);
        world.WriteLevel("Level_2", BossLevel(10, 4500));
        world.WriteLevel("Level_3", BossLevel(10, 2000));
        engine::Random::Seed(11);
    }
    // The clock and the wallet statics belong to the process and not to the fixture, so they are
    // put back or later tests would run at a fixed time.
    void TearDown() override {
        engine::Clock::UseSystem();
        engine::Clock::UseMachineUtcOffset();
        economytest::ResetWalletStatics();
    }
    // The parts are UTC, and with the offset of 0 from SetUp they are also the local hour and day.
    static void SetClock(int hour, int day = 2) {
        engine::Clock::SetFixed(
            *engine::DateTime::FromParts(2026, 3, day, hour, 0, 0, 0, engine::DateTimeKind::Utc));
    }
    // Looks the manager up on each call, so it follows a level change; a level must have been
    // entered first. A reference kept across EnterLevel would still point at the old level's
    // manager.
    BossCompetitionManager& M() const { return *BossCompetitionManager::Instance; }
    DominanceLevelScript& CellAt(int i) const { return *M().dominanceLevelScripts[static_cast<size_t>(i)]; }
    static int Credits() { return EconomicManager::GetBalanceByType(CurrencyType::dominationCredits); }
    static void Add(int credits) { EconomicManager::AddCurrency(CurrencyType::dominationCredits, credits); }
    void Enable() { PlayerPrefs::SetInt(BossCompetitionManager::EnabledBossCompetitionButtonKey, 1); }
    // Plays the time in frames of a thirtieth of a second, so work spread over several frames gets
    // its turns.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1 / 30.f)
            world.engine.Step(1 / 30.f);
    }

    gametest::GameWorld world;
};

} // namespace

TEST_F(Boss, CreditsGiveThePlayersLevelAndProgress) {
    world.EnterLevel("Level_2");
    struct Case {
        // The first cell takes 10 credits and the second 15. So 24 credits are level 2 with 24 -
        // 10 = 14 in the second cell, and 25 fill that cell and give level 3 with 0 in the third.
        // Past the top the level is 11, one more than there are cells, and the last cell stays
        // full at 55.
        int credits, level, cell, progress;
    } cases[] = {{0, 1, 0, 0},   {9, 1, 0, 9},  {10, 2, 1, 0},
                 {24, 2, 1, 14}, {25, 3, 2, 0}, {10000, 11, 9, 55}};
    int held = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credits);
        // The table holds totals but Add takes a difference: from 10 to 24 it adds 14. The rows
        // must therefore stay in rising order.
        Add(c.credits - held);
        held = c.credits;
        M().UpdateValues();
        EXPECT_EQ(M().charDomLevel, c.level);
        EXPECT_EQ(CellAt(c.cell).playerCurCreditsValue, static_cast<float>(c.progress));
    }
    EXPECT_EQ(CellAt(1).threshold, 15);
    EXPECT_EQ(CellAt(9).threshold, 55);
}

TEST_F(Boss, TheBossStartsBelowAPlayerWithoutCreditsAndIsThenClamped) {
    world.EnterLevel("Level_2");
    // Before enabling, credits are absorbed and the boss is frozen.
    Add(4);
    EXPECT_EQ(PlayerPrefs::GetInt(BossCompetitionManager::PlayerDomCreditsKey, -1), 4);
    EXPECT_FALSE(PlayerPrefs::HasKey(BossCompetitionManager::BossDomLevelKey));
    // Empties the wallet again, so that the start values below are those for a player with no
    // credits.
    EconomicManager::TryTake(CurrencyType::dominationCredits, 4);

    Enable();
    M().UpdateValues();
    EXPECT_EQ(M().bossDomLevel, 0);
    EXPECT_EQ(M().bossDomCreditsAccumulated, 8);

    // Over seeded draws: each gain within its factor range, never a tie after a gain, and the
    // level within one of the player's.
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        // The expected range is worked out before Add, because Add moves the boss at once. The
        // amounts run from 1 to 23: seed 1 gives 1 + 7 = 8, seed 23 gives 1 + 0 = 1.
        engine::Random::Seed(seed);
        const int add = 1 + static_cast<int>(seed * 7 % 23);
        const int bossBefore = M().bossDomCreditsAccumulated;
        // The lead counts the player's new credits against the boss's old ones. In the first round
        // that is 0 + 8 - 8 = 0, so the factor k is 1; a lead of 15 would give 2.5.
        const int lead = Credits() + add - bossBefore;
        const int pl = M().NaturalLevel(Credits() + add);
        const int bl = M().bossDomLevel;
        Add(add);
        const int gain = M().bossDomCreditsAccumulated - bossBefore;
        const float k = lead >= 1 ? 1.0f + std::min(lead / 10.0f, 3.0f) : 1.0f;
        // The range depends on the boss's old level against the player's new one: 0.8 to 1.0 below
        // it, 0.8 to 1.1 level with it, 1.0 to 1.2 above it.
        const float lo = bl < pl ? 0.8f : (bl == pl ? 0.8f : 1.0f);
        const float hi = bl < pl ? 1.0f : (bl == pl ? 1.1f : 1.2f);
        // A round without a gain is allowed and has no range to meet. Otherwise one credit of
        // slack is left on each side of the rounded bounds: in the first round 0.8 times 8 rounds
        // up to 7 and 1.0 times 8 is 8, so 6 to 9 pass.
        if (gain != 0) {
            EXPECT_GE(gain, static_cast<int>(std::ceil(lo * k * add)) - 1) << seed;
            EXPECT_LE(gain, static_cast<int>(std::ceil(hi * k * add)) + 1) << seed;
            EXPECT_NE(M().bossDomCreditsAccumulated, Credits()) << "a gain never ends in a tie";
        }
        // The level stays within 1 and 10 as well as within one of the player's. For a player past
        // the top, at level 11, both bounds are 10.
        EXPECT_GE(M().bossDomLevel, std::max(M().charDomLevel - 1, 1)) << seed;
        EXPECT_LE(M().bossDomLevel, std::min(10, M().charDomLevel + 1)) << seed;
        EXPECT_EQ(PlayerPrefs::GetInt(BossCompetitionManager::BossDomLevelKey, -1), M().bossDomLevel);
    }
}

TEST_F(Boss, TheCatchUpFactorIsCappedAtFour) {
    world.EnterLevel("Level_2");
    Enable();
    // The boss is placed at level 1 with no credits, so the lead equals the credits added next.
    // Without the cap a lead of 100 would give a factor of 11, far above the range accepted below.
    PlayerPrefs::SetInt(BossCompetitionManager::BossDomLevelKey, 1);
    PlayerPrefs::SetInt(BossCompetitionManager::BossDomCreditsKey, 0);
    Add(100); // lead 100: factor 4
    // Boss below the player: a gain of 0.8..1.0 times 4 times 100, or nothing.
    const int boss = M().bossDomCreditsAccumulated;
    EXPECT_TRUE(boss == 0 || (boss >= 320 && boss <= 400)) << boss;
}

TEST_F(Boss, TheEveningBoostComesOncePerLocalDayInsideItsHour) {
    struct Case {
        const char* name;
        int hour;
        bool enabled;
        bool alreadyToday;
        bool boosted;
    } cases[] = {
        {"18:00 enabled", 18, true, false, true},    {"18:59 is still inside", 18, true, false, true},
        {"17:00 is before", 17, true, false, false}, {"19:00 is after", 19, true, false, false},
        {"not enabled", 18, false, false, false},    {"already today", 18, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so each first clears what the last one stored, such as the
        // date of a boost already given. All values are set before EnterLevel, because the boost
        // is given at the level start.
        PlayerPrefs::DeleteAll();
        SetClock(c.hour);
        if (c.enabled) Enable();
        if (c.alreadyToday)
            PlayerPrefs::SetString(BossCompetitionManager::BossGetCreditsDateKey, "2026-03-02");
        // A known start of 2 credits lets the boost be read as the difference: 5 to 7 stored
        // credits mean a boost of 3 to 5.
        PlayerPrefs::SetInt(BossCompetitionManager::BossDomLevelKey, 1);
        PlayerPrefs::SetInt(BossCompetitionManager::BossDomCreditsKey, 2);
        world.EnterLevel("Level_2");
        const int credits = PlayerPrefs::GetInt(BossCompetitionManager::BossDomCreditsKey, 0);
        if (c.boosted) {
            EXPECT_GE(credits, 2 + 3);
            EXPECT_LT(credits, 2 + 6) << "3 to 5 for a threshold of 10";
            EXPECT_EQ(PlayerPrefs::GetString(BossCompetitionManager::BossGetCreditsDateKey, ""),
                      "2026-03-02");
            // The next level start on the same day gives nothing more.
            world.EnterLevel("Level_3");
            EXPECT_EQ(PlayerPrefs::GetInt(BossCompetitionManager::BossDomCreditsKey, 0), credits);
        } else {
            EXPECT_EQ(credits, 2);
        }
    }
}

TEST_F(Boss, RewardsUnlockAndPayOnceAcrossACinemaChange) {
    world.EnterLevel("Level_2");
    Enable();
    M()._OpenBossCompetitionUI_OnClick();
    Run(0.3f);
    // The first locked level (index charDomLevel + 1 = 2, level 3, cash) is priced in this cinema.
    EXPECT_EQ(CellAt(2).cashRewardAmount, 13500);
    EXPECT_EQ(PlayerPrefs::GetInt("dom_reward_amount_cash3", 0), 13500);
    EXPECT_EQ(PlayerPrefs::GetInt("dom_reward_type_cash3", 0), 2);

    Add(25); // level 3: levels 2 (gems) and 3 (cash) unlock
    EXPECT_EQ(M().charDomLevel, 3);
    EXPECT_EQ(kitevents::Events(*world.kit, "bossPVPrewardAvailable").size(), 2u);
    // The balances are read after the levels unlock and before a claim, so the differences below
    // come from the claims alone.
    const int gems = EconomicManager::GetBalanceByType(CurrencyType::gems);
    const CurrencyType cash = EconomicManager::GetCashType();
    const int cashBefore = EconomicManager::GetBalanceByType(cash);
    CellAt(1)._ClaimReward();
    CellAt(1)._ClaimReward(); // two taps
    // The second cell's reward is 5 + 1 = 6 gems; a second payment would make it 12.
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::gems), gems + 6);
    M()._CloseBossCompetitionUI(); // claims level 3's cash
    EXPECT_EQ(EconomicManager::GetBalanceByType(cash), cashBefore + 13500);
    EXPECT_FALSE(M().bossCompUI->activeSelf());
    const auto popups = kitevents::Events(*world.kit, "popupAction");
    ASSERT_FALSE(popups.empty());
    EXPECT_EQ(kitevents::Param(popups.back(), "popupResult"), "close");

    // The next cinema has its own cells, so the collected flags checked there cannot be left over
    // from the objects claimed on above.
    SaveLoadSystem::instance->TrySave();
    world.EnterLevel("Level_3");
    // One credit makes 26, still level 3, so no further level unlocks and the event count must
    // stay at 2. It also leaves index 3 + 1 = 4 as the cell to be priced.
    Add(1);
    EXPECT_EQ(kitevents::Events(*world.kit, "bossPVPrewardAvailable").size(), 2u) << "unlocked once ever";
    EXPECT_TRUE(CellAt(1).isRewardCollected);
    EXPECT_TRUE(CellAt(2).isRewardCollected);
    const int gemsNow = EconomicManager::GetBalanceByType(CurrencyType::gems);
    M()._OpenBossCompetitionUI_OnClick();
    Run(0.3f);
    M()._CloseBossCompetitionUI();
    EXPECT_EQ(EconomicManager::GetBalanceByType(CurrencyType::gems), gemsNow);
    // Level 5 (cash) is the first locked level here: priced afresh in this cinema.
    EXPECT_EQ(CellAt(4).cashRewardAmount, 6000);
}

TEST_F(Boss, ALadderWithoutCellsLeavesTheCompetitionOff) {
    world.WriteLevel("Level_2", BossLevel(0, 4500));
    Enable();
    // The capture must exist before the level starts, since the message is logged during the
    // start. CellAt cannot be used in this test, because the ladder is empty.
    engine::LogCapture log;
    world.EnterLevel("Level_2");
    EXPECT_TRUE(log.ContainsFragment("holds no cell"));
    // The check, a gain of credits and the automatic opening are each tried, as each could show
    // the button or the panel; the half second lets a delayed opening happen.
    M().CheckToOpenBossCompetition();
    Add(30);
    EXPECT_FALSE(M().bossCompBtn->activeSelf());
    M()._OpenBossCompetitionUI_Automatic();
    Run(0.5f);
    EXPECT_FALSE(M().bossCompUI->activeSelf());
}

TEST_F(Boss, ClosingPastTheTopReportsTheLastLevelsCurrency) {
    struct Case {
        int credits;
        int level;
        const char* currency;
    } cases[] = {
        {24, 2, "blueCash"}, // next level 3 pays the cinema's cash
        {44, 3, "gems"},     // next level 4 pays gems
        {10000, 11, "gems"}, // past the top: level 10, the last cell, pays gems
    };
    world.WriteLevel("Level_2", BossLevel(10, 4500));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.credits);
        PlayerPrefs::DeleteAll();
        Enable();
        world.EnterLevel("Level_2");
        // The wallet is emptied after the level start, so the later Add gives exactly the total in
        // the table. The panel is opened before the credits come in, so the levels are gained
        // while it is open.
        EconomicManager::TryTake(CurrencyType::dominationCredits, Credits());
        M()._OpenBossCompetitionUI_OnClick();
        Run(0.3f);
        Add(c.credits);
        EXPECT_EQ(M().charDomLevel, c.level);
        M()._CloseBossCompetitionUI();
        // Earlier cases may have sent summaries too, so the last one is read, the one from the
        // close just above.
        const auto summaries = kitevents::Events(*world.kit, "bossPVPui");
        ASSERT_FALSE(summaries.empty());
        EXPECT_EQ(kitevents::Param(summaries.back(), "levelUpReward"), c.currency);
        EXPECT_EQ(kitevents::Param(summaries.back(), "levelReached"), std::to_string(c.level));
    }
}

// The developer key M adds 1 to 6 credits inside an editor; a build without the editor or the
// developer menu ignores it.
TEST_F(Boss, TheDeveloperKeyAddsOneToSixCreditsOnlyInADeveloperBuild) {
    // The editor flag is static, and the destructor clears it however the test is left, so later
    // tests don't run as an editor.
    struct EditorOff {
        ~EditorOff() { engine::Application::isEditor = false; }
    } editorOff;
    world.EnterLevel("Level_2");
    struct Case {
        const char* name;
        bool editor;
    } cases[] = {{"player build", false}, {"editor", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Application::isEditor = c.editor;
        // A set keeps the distinct gains in order, so its first and last are the smallest and
        // largest. Forty uniform draws would miss one of six values about 4 times in 1000.
        std::set<int> gains;
        for (int tap = 0; tap < 40; ++tap) {
            const int before = Credits();
            engine::InputInjector::TapKey(engine::KeyCode::M);
            // The injected key takes effect in a frame, so each tap gets a step of its own before
            // the balance is read.
            world.engine.Step(1 / 30.f);
            gains.insert(Credits() - before);
        }
        if (c.editor) {
            EXPECT_EQ(*gains.begin(), BossCompetitionManager::kDeveloperCreditsMin);
            EXPECT_EQ(*gains.rbegin(), BossCompetitionManager::kDeveloperCreditsMax);
            EXPECT_EQ(gains.size(), 6u) << "a uniform draw over 1..6";
        } else {
            EXPECT_EQ(gains, std::set<int>{0});
        }
    }
}
