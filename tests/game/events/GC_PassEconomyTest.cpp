// The season pass economy on the fixture pass (5, 8, 12 tokens): items for tokens only below the
// second-to-last level, the timed level-ups with the free last step, part conversions, saving
// and loading, and what analytics sees.

#include "GC_Fixture.h"

#include "game/state/EconomicManager.h"
#include "platform/core/Debug.h"
#include "platform/prefs/PlayerPrefs.h"

#include <gtest/gtest.h>

using namespace gctest;
using engine::KitCallKind;

namespace {

// These are the three currencies that LoadPass binds by default; another currencies argument would
// leave these balances untouched.
const CurrencyType kItem = CurrencyType::item_alienattack;
const CurrencyType kPart = CurrencyType::part_alienattack;
const CurrencyType kToken = CurrencyType::token_alienattack;

// Turns a parameter of whatever type into text for comparison. An absent key gives a marker text,
// so the comparison fails with a readable message instead of throwing.
std::string Param(const engine::KitCall& call, const std::string& key) {
    for (const auto& [name, value] : call.params) {
        if (name != key) continue;
        if (const auto* s = std::get_if<std::string>(&value)) return *s;
        if (const auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
        if (const auto* b = std::get_if<bool>(&value)) return *b ? "True" : "False";
        // Double is the one alternative left here. It prints with six decimals, 5.0 as 5.000000,
        // so an expected "5" also shows that the amount was not sent as a double.
        return std::to_string(std::get<double>(value));
    }
    return "<none>";
}

class PassEconomy : public PassTest {
protected:
    void SetUp() override {
        PassTest::SetUp();
        LoadEvent("Alien", "AlienAttack", "[" + Window(DateJson(2027, 1, 1), DateJson(2027, 2, 1)) + "]");
        Enter({"Alien"});
        // A fatal failure in SetUp keeps the test body from running, so the tests below can rely
        // on a running event.
        ASSERT_TRUE(Pass().IsGcEventReady());
    }
    // Returns copies in the order of the calls, so a result stays usable after ClearCalls.
    std::vector<engine::KitCall> Events(const std::string& name) const {
        std::vector<engine::KitCall> out;
        for (const engine::KitCall& call : world.kit->CallsOf(KitCallKind::LogEvent))
            if (call.name == name) out.push_back(call);
        return out;
    }
};

TEST_F(PassEconomy, TokensOnlyBelowTheSecondToLastLevelAndLevelUpsEndWithTheFreeStep) {
    Pass().AddItem(20, TransactionSources::UI, true);
    // Each token costs one item: 20 items less 14 catches leave 6.
    Pass().AddTokens(14);
    EXPECT_EQ(Balance(kToken), 14);
    EXPECT_EQ(Balance(kItem), 6);
    EXPECT_EQ(Pass().CurrentLevel(), 0); // catches only fill the bar
    EXPECT_TRUE(Object("RedSign").activeSelf());

    // The level-ups are spread over time in a coroutine, so nothing can be checked until enough
    // frames have run.
    Pass().StartCoroutine(Pass().ProcessLevelUps(Balance(kToken)));
    Run(3.0f);
    EXPECT_EQ(Pass().CurrentLevel(), 3); // 5, then 8, then the last entry for free
    // 14 - 5 - 8 = 1. The 12 tokens listed for the last entry are not charged.
    EXPECT_EQ(Balance(kToken), 1);
    // IsMaxLevel is true after two level-ups, as the next test shows, but not after the third, so
    // it does not mean "at or beyond".
    EXPECT_FALSE(Pass().IsMaxLevel());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GC_EVENT_AlienAttack_level", -1), 3);
    // The cumulative count keeps all 14 tokens; paying for levels lowers only the balance.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("GC_EVENT_AlienAttack_cumulativeTokens", -1), 14);

    Pass().AddToken(); // no token past the second-to-last level
    EXPECT_EQ(Balance(kItem), 6);
    EXPECT_EQ(Pass().CumulativeTokens(), 14);
    EXPECT_FALSE(Pass().CheckAndUpdateLevel(true)); // never beyond the level count
}

TEST_F(PassEconomy, AtTheMaxLevelACatchTakesNothing) {
    Pass().AddItem(3, TransactionSources::UI, true);
    // Passing true raises the level without tokens, here with a balance of 0; passing false
    // charges the level's price.
    EXPECT_TRUE(Pass().CheckAndUpdateLevel(true));
    EXPECT_TRUE(Pass().CheckAndUpdateLevel(true));
    EXPECT_TRUE(Pass().IsMaxLevel());
    Pass().AddToken();
    EXPECT_EQ(Balance(kItem), 3);
    EXPECT_EQ(Balance(kToken), 0);
    // An index below the range is answered with the first entry's price. The last entry costs 0
    // here although its data says 12.
    EXPECT_EQ(Pass().GetTokensRequiredForLevel(-1), 5);
    EXPECT_EQ(Pass().GetTokensRequiredForLevel(2), 0);
}

TEST_F(PassEconomy, ACatchWithoutItemsDoesNothing) {
    // Entering the level has already logged calls, so they are dropped to leave only those of the
    // catch.
    world.kit->ClearCalls();
    Pass().AddToken();
    EXPECT_EQ(Balance(kToken), 0);
    EXPECT_EQ(Pass().CumulativeTokens(), 0);
    EXPECT_TRUE(Events("incomeTransaction").empty());
}

TEST_F(PassEconomy, OnePartConversionPerCall) {
    Pass().AddPart(10, AnalyticsArg(TransactionSources::UI), true);
    Pass().AddPart(10, AnalyticsArg(TransactionSources::UI), true);
    EXPECT_EQ(Balance(kPart), 20);
    EXPECT_EQ(Balance(kItem), 0);
    // The third call brings the parts to 30, which are taken together and credited as 10 items.
    Pass().AddPart(10, AnalyticsArg(TransactionSources::UI), true);
    EXPECT_EQ(Balance(kPart), 0);
    EXPECT_EQ(Balance(kItem), 10);

    // Crediting the wallet directly bypasses the conversion, so 29 parts stay until the next
    // AddPart: 29 + 10 = 39, less 30 leaves 9.
    EconomicManager::AddCurrency(kPart, 29);
    Pass().AddPart(10, AnalyticsArg(TransactionSources::UI), true);
    EXPECT_EQ(Balance(kPart), 9);
    EXPECT_EQ(Balance(kItem), 20);
}

TEST_F(PassEconomy, ProgressSurvivesALevelLoadAndABadStoredLevelIsKeptInRange) {
    Pass().AddItem(6, TransactionSources::UI, true);
    Pass().AddTokens(6);
    ASSERT_TRUE(Pass().CheckAndUpdateLevel(false));
    // The new level's manager starts without the old one's fields, so level 1 and the 6 cumulative
    // tokens must come from storage. Its player position is also unset and has to be given before
    // the start sequence looks for it.
    world.EnterLevel("Level_1");
    Pass()._playerPosition = engine::Ref<engine::Transform>(&Object("PlayerPos").transform());
    Run(2.0f);
    EXPECT_EQ(Pass().CurrentLevel(), 1);
    EXPECT_EQ(Pass().CumulativeTokens(), 6);
    EXPECT_EQ(Balance(kToken), 1);

    // The upper bound is 3, the number of entries and not the last index, because 3 is the level
    // reached once the last entry is done.
    engine::PlayerPrefs::SetInt("GC_EVENT_AlienAttack_level", 99);
    engine::LogCapture log;
    Pass().LoadResources();
    EXPECT_EQ(Pass().CurrentLevel(), 3);
    EXPECT_TRUE(log.ContainsFragment("GC_EVENT_AlienAttack_level 99 is outside 0..3"));
}

TEST_F(PassEconomy, EveryMovementIsReportedUnderTheEventsCategory) {
    // Both events were logged while SetUp entered the level, so they are checked before ClearCalls
    // drops them.
    EXPECT_EQ(Events("LiveOpsStarted").size(), 1u);
    ASSERT_EQ(Events("session_started").size(), 1u);
    EXPECT_EQ(Param(Events("session_started")[0], "active_event"), "AlienAttack");
    EXPECT_EQ(Param(Events("LiveOpsStarted")[0], "eventName"), "LO_AlienAttack");
    world.kit->ClearCalls();

    Pass().AddItem(5, TransactionSources::SoftBag, true);
    Pass().AddTokens(5);
    ASSERT_TRUE(Pass().CheckAndUpdateLevel(false));
    const auto income = Events("incomeTransaction");
    // One entry for the grant of 5 items plus five single tokens makes 6. On the spending side,
    // five single items and one payment of 5 tokens make 6 as well.
    ASSERT_EQ(income.size(), 6u); // the items, then one token per catch
    EXPECT_EQ(Param(income[0], "currencyName"), "item_alienattack");
    EXPECT_EQ(Param(income[0], "category"), "LO_AlienAttack");
    EXPECT_EQ(Param(income[0], "source"), "SoftBag");
    EXPECT_EQ(Param(income[1], "source"), "gcKids");
    const auto spent = Events("spentTransaction");
    ASSERT_EQ(spent.size(), 6u); // one item per catch, then the level's tokens
    EXPECT_EQ(Param(spent.back(), "amount"), "5");
    EXPECT_EQ(Param(spent.back(), "source"), "gcEvent");
    const auto progress = Events("LiveOpsProgress");
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(Param(progress[0], "currentLevel"), "1");
    // The points are reported as 5 although the level-up has already taken those tokens from the
    // wallet.
    EXPECT_EQ(Param(progress[0], "eventPointsBalance"), "5");
    EXPECT_EQ(Param(progress[0], "isPremium"), "False");
}

// Built on PassTest, not PassEconomy, so the manager exists but its event list is empty. Even the
// level-up that needs no tokens is refused.
TEST_F(PassTest, WithoutAnEventItemsAndTokensAreRefusedWithALogLine) {
    Enter({});
    engine::LogCapture log;
    GC_Pass_Manager::instance->AddItem(3, TransactionSources::UI, false);
    GC_Pass_Manager::instance->AddToken();
    GC_Pass_Manager::instance->AddPart(10, AnalyticsArg(TransactionSources::UI), false);
    EXPECT_TRUE(log.ContainsFragment("no collectibles event runs; 3 event items not credited"));
    EXPECT_TRUE(log.ContainsFragment("no collectibles event runs; no token earned"));
    EXPECT_FALSE(GC_Pass_Manager::instance->CheckAndUpdateLevel(true));
}

} // namespace
