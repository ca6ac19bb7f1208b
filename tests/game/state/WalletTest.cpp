/*
 * Checks the wallet by setting a balance on a record, running one operation and comparing the
 * record, the stored PlayerPrefs keys, the raised events and the log. The WalletLevel tests work
 * on the fixture's records and manager, with no level running. The WalletInLevels tests build a
 * GameWorld and enter levels, because the currency that universalCash stands for depends on the
 * running level. The wallet's events, price multiplier and stacked cash are static and outlive a
 * single test, so the second group calls ResetWalletStatics at both ends.
 */
#include "tests/game/state/EconomyFixture.h"

#include "game/state/ScenesController.h"
#include "tests/game/state/GameFixture.h"

#include <cctype>
#include <limits>
#include <set>

using economytest::WalletLevel;
using engine::LogCapture;
using engine::PlayerPrefs;

namespace {

// Counts a record's change notices and the wallet's credit notices.
struct Notices {
    // Both listeners capture this, so the object must stay where it was built until its destructor
    // has run.
    explicit Notices(CurrencyData& data) : record(data) {
        changedId = record.OnCurrencyChanged.AddListener([this] { ++changed; });
        // This event is static and reports credits of whatever currency, so added is not tied to
        // the record as changed is.
        addedId = EconomicManager::OnCurrencyAdded.AddListener([this](int, CurrencyType, bool) { ++added; });
    }
    // Removal by id takes off just these two listeners. Without it the record and the static event
    // would go on calling into a destroyed object, for example after each pass of a test's loop.
    ~Notices() {
        record.OnCurrencyChanged.RemoveListener(changedId);
        EconomicManager::OnCurrencyAdded.RemoveListener(addedId);
    }
    CurrencyData& record;
    engine::ListenerId changedId = 0, addedId = 0;
    int changed = 0;
    int added = 0;
};

} // namespace

TEST_F(WalletLevel, ShipsOneRecordPerCurrencyUnderItsOwnKey) {
    ASSERT_EQ(records.size(), 23u);
    // A set drops duplicates, so 23 distinct values out of 23 records prove that no two records
    // share a type or a key.
    std::set<int> types;
    std::set<std::string> keys;
    for (const CurrencyData* data : records) {
        types.insert(static_cast<int>(data->type));
        keys.insert(data->savePref);
        std::string lower = data->name();
        // The save key is the record's name in lower case: Currency_greenCash is stored under
        // currency_greencash, the spelling that later tests write out. The cast to unsigned char
        // is needed because tolower is undefined for negative char values.
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(data->savePref, lower) << data->name();
        EXPECT_EQ(data->name(), "Currency_" + CurrencyTypeName(data->type));
    }
    EXPECT_EQ(types.size(), 23u) << "every CurrencyType has exactly one record";
    EXPECT_EQ(keys.size(), 23u) << "keys are distinct";
    for (CurrencyType cash : {CurrencyType::greenCash, CurrencyType::blueCash, CurrencyType::pinkCash,
                              CurrencyType::violetCash, CurrencyType::orangeCash}) {
        EXPECT_TRUE(EconomicManager::IsCashCurrency(cash)) << CurrencyTypeName(cash);
    }
    EXPECT_FALSE(EconomicManager::IsCashCurrency(CurrencyType::gems));
    EXPECT_EQ(EconomicManager::CurrencyCategoryByType(CurrencyType::gems), "hard");
    EXPECT_EQ(EconomicManager::CurrencyCategoryByType(CurrencyType::blueCash), "soft");
}

TEST_F(WalletLevel, FreshInstallHasOneGemAndTheStartAmountsThenSavesAndLoadsEveryKey) {
    // Gems are the exception to the start amount: they begin at 1, whatever their record holds.
    for (const CurrencyData* data : records) {
        EXPECT_EQ(data->amount, data->type == CurrencyType::gems ? 1 : data->startAmount) << data->name();
    }
    // Each record gets its own number, 100 to 122 for the 23 records, so two records that wrote to
    // or read from each other's key would show up as a mismatch.
    int32_t n = 100;
    for (CurrencyData* data : records)
        data->amount = n++;
    EconomicManager::Save();
    for (const CurrencyData* data : records)
        EXPECT_EQ(PlayerPrefs::GetInt(data->savePref, -1), data->amount) << data->name();

    // The balances are wiped in memory so that the numbers found after Load can only have come
    // from the stored keys.
    for (CurrencyData* data : records)
        data->amount = 0;
    EconomicManager::Load();
    n = 100;
    for (const CurrencyData* data : records)
        EXPECT_EQ(data->amount, n++) << data->name();
}

// Covers both ways to a starting balance: Load with no gems stored, and ResetAmount. Each has to
// give 1 although the record asks for 50.
TEST_F(WalletLevel, GemsStartAtOneWhateverTheRecordSays) {
    CurrencyData& gems = Record(CurrencyType::gems);
    gems.startAmount = 50;
    EconomicManager::Load();
    EXPECT_EQ(gems.amount, 1);
    // Set again so that the reset faces a 50 too, whatever Load did with the field.
    gems.startAmount = 50;
    gems.ResetAmount();
    EXPECT_EQ(gems.amount, 1);
    // The fallback of -1 tells a missing key apart from a stored 1. No Save is called here, so the
    // value must have been written by the reset itself.
    EXPECT_EQ(PlayerPrefs::GetInt("currency_gems", -1), 1) << "a reset writes at once";
}

// A string under a key that is read as a number is treated like a missing key: the balance falls
// back to the start amount of 3, and the log names the key.
TEST_F(WalletLevel, StoredBalanceOfTheWrongKindCountsAsAbsent) {
    CurrencyData& coupons = Record(CurrencyType::coupons);
    coupons.startAmount = 3;
    PlayerPrefs::SetString("currency_coupons", "lots");
    LogCapture log;
    EconomicManager::Load();
    EXPECT_EQ(coupons.amount, 3);
    EXPECT_TRUE(log.ContainsFragment("currency_coupons"));
}

TEST_F(WalletLevel, TakeIsAllOrNothing) {
    struct Case {
        int32_t balance, take;
        bool taken;
        int32_t left;
    };
    const Case cases[] = {
        {10, 4, true, 6},    // enough
        {10, 11, false, 10}, // too little
        {10, 10, true, 0},   // exactly the balance
        {0, 0, true, 0},     // nothing from nothing
    };
    CurrencyData& gems = Record(CurrencyType::gems);
    for (const Case& c : cases) {
        gems.amount = c.balance;
        // Built anew in each pass, after the balance is set, so the counts cover a single take.
        Notices notices(gems);
        EXPECT_EQ(EconomicManager::TryTake(CurrencyType::gems, c.take), c.taken)
            << c.balance << " - " << c.take;
        EXPECT_EQ(gems.amount, c.left);
        // The last case moves nothing, 0 - 0 = 0, yet it succeeds and therefore still raises one
        // change notice.
        EXPECT_EQ(notices.changed, c.taken ? 1 : 0) << "a refused take leaves the counters alone";
        EXPECT_EQ(notices.added, 0) << "a debit is no credit";
    }
}

// Plain subtraction would turn a take of -5 from 10 into a balance of 15. The static call and the
// record's own method both have to refuse it, and each logs an error, hence the two errors
// expected.
TEST_F(WalletLevel, NegativeTakeIsRefusedAndLoggedInsteadOfCrediting) {
    CurrencyData& gems = Record(CurrencyType::gems);
    gems.amount = 10;
    Notices notices(gems);
    LogCapture log;
    EXPECT_FALSE(EconomicManager::TryTake(CurrencyType::gems, -5));
    EXPECT_FALSE(gems.TryTakeAmount(-5));
    EXPECT_EQ(gems.amount, 10);
    EXPECT_EQ(notices.changed, 0);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 2);
    EXPECT_TRUE(log.ContainsFragment("negative amount (-5) of gems"));
}

TEST_F(WalletLevel, AddOfZeroOrLessChangesAndRaisesNothing) {
    CurrencyData& gems = Record(CurrencyType::gems);
    // The smallest int32_t is included because it has no positive counterpart, so code that
    // negates the amount would overflow.
    for (int32_t amount : {0, -5, std::numeric_limits<int32_t>::min()}) {
        Notices notices(gems);
        EconomicManager::AddCurrency(CurrencyType::gems, amount, false);
        gems.AddAmount(amount);
        // The balance of 1 is what gems start with on a fresh install. It has to survive both the
        // static call and the direct call on the record.
        EXPECT_EQ(gems.amount, 1) << amount;
        EXPECT_EQ(notices.changed, 0);
        EXPECT_EQ(notices.added, 0);
    }
}

TEST_F(WalletLevel, CreditChangesTheRecordFirstThenAnnouncesTheCredit) {
    CurrencyData& coupons = Record(CurrencyType::coupons);
    coupons.amount = 2;
    std::vector<std::string> seen;
    // The listener reads the balance at the moment of the notice, so "changed 7" proves that 2 + 5
    // was already stored when the event was raised.
    coupons.OnCurrencyChanged.AddListener(
        [&] { seen.push_back("changed " + std::to_string(coupons.amount)); });
    EconomicManager::OnCurrencyAdded.AddListener([&](int amount, CurrencyType type, bool collector) {
        seen.push_back("added " + std::to_string(amount) + " " + CurrencyTypeName(type) +
                       (collector ? " collector" : ""));
    });
    EconomicManager::AddCurrency(CurrencyType::coupons, 5, true);
    // The third argument is left out to test its default: the notice must come without the
    // collector mark.
    EconomicManager::AddCurrency(CurrencyType::coupons, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"changed 7", "added 5 coupons collector", "changed 8",
                                              "added 1 coupons"}));
}

TEST_F(WalletLevel, CreditStopsAtTheLargestBalanceAndSaysSo) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    CurrencyData& green = Record(CurrencyType::greenCash);
    // Only 3 more fit. Adding 10 must credit 3 and stop at the maximum instead of overflowing, and
    // the following 1 credits nothing.
    green.amount = kMax - 3;
    std::vector<int> announced;
    EconomicManager::OnCurrencyAdded.AddListener(
        [&](int amount, CurrencyType, bool) { announced.push_back(amount); });
    LogCapture log;
    EconomicManager::AddCurrency(CurrencyType::greenCash, 10, false);
    EXPECT_EQ(green.amount, kMax);
    EconomicManager::AddCurrency(CurrencyType::greenCash, 1, false);
    EXPECT_EQ(green.amount, kMax);
    // The second credit adds 0, so it is not announced, but it is still logged as capped. That
    // gives one announcement and two warnings.
    EXPECT_EQ(announced, std::vector<int>{3}) << "only what was credited is announced";
    EXPECT_EQ(log.CountOfType(engine::LogType::Warning), 2);
    EXPECT_TRUE(log.ContainsFragment("Balance of greenCash capped at 2147483647"));
}

TEST_F(WalletLevel, TypeWithoutRecordIsLoggedAndChangesNothing) {
    // Takes coupons out of the manager's list, which lookups go through. The record itself lives
    // on, so its balance can still be checked at the end.
    std::erase_if(manager->currencyDatas, [](const auto& d) { return d->type == CurrencyType::coupons; });
    int added = 0;
    EconomicManager::OnCurrencyAdded.AddListener([&](int, CurrencyType, bool) { ++added; });
    LogCapture log;
    // A failed lookup returns null and writes its own line. AddCurrency adds a second message of
    // its own when it gets that null.
    EXPECT_EQ(manager->GetDataByType(CurrencyType::coupons), nullptr);
    EXPECT_EQ(log.Count("<color=red>Invalid currency type: coupons</color>"), 1);
    EXPECT_EQ(log.CountOfType(engine::LogType::Error), 0) << "the lookup's line is an ordinary one";
    EconomicManager::AddCurrency(CurrencyType::coupons, 5, false);
    EXPECT_EQ(log.Count("Currency data is null for type: coupons"), 1);
    EXPECT_EQ(added, 0);
    // Even an amount of 0 is refused when there is no record, whereas an existing record with a
    // balance of 0 lets 0 be taken. Callers therefore get false for a missing currency, not a
    // hollow success.
    EXPECT_FALSE(EconomicManager::TryTakeCoupons(0));
    EXPECT_FALSE(EconomicManager::IsEnoughCoupons(0));
    EXPECT_EQ(EconomicManager::couponsAmount(), 0);
    EXPECT_EQ(Record(CurrencyType::coupons).amount, 0);
}

TEST_F(WalletLevel, WithoutAScenesControllerTheLevelCashIsGreen) {
    // The rest of the test depends on this: with a controller present, the level could choose
    // another cash than green.
    ASSERT_FALSE(ScenesController::instance);
    EXPECT_EQ(EconomicManager::GetCashType(), CurrencyType::greenCash);
    EXPECT_EQ(manager->GetDataByType(CurrencyType::universalCash), &Record(CurrencyType::greenCash));
    std::vector<CurrencyType> announced;
    EconomicManager::OnCurrencyAdded.AddListener(
        [&](int, CurrencyType type, bool) { announced.push_back(type); });
    // AddCash and a credit of universalCash land in the same record, 7 + 3 = 10, but they are
    // announced differently: the first as greenCash, the second under the type the caller asked
    // for.
    EconomicManager::AddCash(7);
    EconomicManager::AddCurrency(CurrencyType::universalCash, 3, false);
    EXPECT_EQ(Record(CurrencyType::greenCash).amount, 10);
    EXPECT_EQ(Record(CurrencyType::universalCash).amount, 0) << "the universal record is never credited";
    EXPECT_EQ(announced, (std::vector<CurrencyType>{CurrencyType::greenCash, CurrencyType::universalCash}));
    // Takes exactly the 10 credited above, which shows that scene cash is drawn from the green
    // record as well.
    EXPECT_TRUE(EconomicManager::TryTakeSceneCash(10));
    EXPECT_EQ(EconomicManager::GetCashAmount(), 0);
}

// Values are set on the green record alone and then read through the universal one, so each
// matching answer shows that the getter passes the question on to the level's cash.
TEST_F(WalletLevel, UniversalRecordAnswersForTheLevelCash) {
    CurrencyData& universal = Record(CurrencyType::universalCash);
    CurrencyData& green = Record(CurrencyType::greenCash);
    green.amount = 40;
    green.cashColor = engine::Color::green;
    green.plusColor = engine::Color::yellow;
    green.projectileIcon = "bill";
    green.Icons = {"bill_small", "bill_big"};
    EXPECT_EQ(universal.GetAmount(), 40);
    EXPECT_TRUE(universal.IsEnough(40));
    EXPECT_FALSE(universal.IsEnough(41));
    EXPECT_EQ(universal.GetColor(), engine::Color::green);
    EXPECT_EQ(universal.GetPlusColor(), engine::Color::yellow);
    EXPECT_EQ(universal.ProjectileIcon(), "bill");
    EXPECT_EQ(universal.GetIcon(1), "bill_big");
    LogCapture log;
    // The list has two icons, so id 2 is one past the end. The result is an empty string, and the
    // message names greenCash, the record that really answered, not universalCash.
    EXPECT_EQ(universal.GetIcon(2), "");
    EXPECT_EQ(log.Count("greenCash does not have icon with id:2"), 1);
}

TEST_F(WalletLevel, GreenToBlueConversion) {
    struct Case {
        CurrencyType from, to;
        int32_t amount, expected;
    };
    // Twenty green make one blue. Going to blue divides and rounds to the nearest, with halves
    // going to the even number: 19 / 20 = 0.95 gives 1. Going to green multiplies, 3 * 20 = 60,
    // and the last case shows that a product too large for int32_t is held at the maximum.
    const Case cases[] = {
        {CurrencyType::greenCash, CurrencyType::blueCash, 30, 2}, // 1.5 rounds to even
        {CurrencyType::greenCash, CurrencyType::blueCash, 50, 2}, // 2.5 rounds to even
        {CurrencyType::greenCash, CurrencyType::blueCash, 70, 4}, // 3.5 rounds to even
        {CurrencyType::greenCash, CurrencyType::blueCash, 19, 1},
        {CurrencyType::blueCash, CurrencyType::greenCash, 3, 60},
        {CurrencyType::blueCash, CurrencyType::greenCash, std::numeric_limits<int32_t>::max(),
         std::numeric_limits<int32_t>::max()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EconomicManager::GetConvertedCashValue(c.from, c.to, c.amount), c.expected) << c.amount;
    }
    LogCapture log;
    // Gems have no cash rate, and green to green is no conversion either. Both give 0, not the
    // amount passed in, and each logs the message once.
    EXPECT_EQ(EconomicManager::GetConvertedCashValue(CurrencyType::gems, CurrencyType::blueCash, 10), 0);
    EXPECT_EQ(EconomicManager::GetConvertedCashValue(CurrencyType::greenCash, CurrencyType::greenCash, 10),
              0);
    EXPECT_EQ(log.Count("Unexpceted currency convertation! Check Economic Manager"), 2);
}

TEST_F(WalletLevel, FirstOfTwoRecordsOfOneTypeWinsLookupsAndBothAreKept) {
    // A second gems record with its own key, so that both balances can be stored side by side and
    // told apart.
    auto* second = dynamic_cast<CurrencyData*>(engine::AssetDatabase::LoadFromText(
        R"({"type": "CurrencyData", "name": "GemsAgain", "fields": {"type": "gems", "savePref": "gems_again", "startAmount": 4}})",
        "test"));
    ASSERT_NE(second, nullptr);
    manager->currencyDatas.emplace_back(second);
    PlayerPrefs::SetInt("gems_again", 9);
    // Load goes through every record, so the duplicate gets its stored 9 while the first starts at
    // 1. The credit of 5 then goes to the first match alone: 1 + 5 = 6.
    EconomicManager::Load();
    EXPECT_EQ(second->amount, 9);
    EconomicManager::AddCurrency(CurrencyType::gems, 5, false);
    EXPECT_EQ(Record(CurrencyType::gems).amount, 6);
    EXPECT_EQ(second->amount, 9);
    second->amount = 12;
    // Save goes by record, not by type. If it looked records up by type, the duplicate's 12 would
    // be lost.
    EconomicManager::Save();
    EXPECT_EQ(PlayerPrefs::GetInt("currency_gems", 0), 6);
    EXPECT_EQ(PlayerPrefs::GetInt("gems_again", 0), 12);
}

TEST_F(WalletLevel, ResetsWriteTheStartAmountsAtOnce) {
    Record(CurrencyType::part_alienattack).startAmount = 2;
    Record(CurrencyType::part_alienattack).amount = 30;
    Record(CurrencyType::token_alienattack).amount = 40;
    Record(CurrencyType::item_alienattack).amount = 50;
    std::vector<std::string> order;
    for (CurrencyData* data : records)
        data->OnCurrencyChanged.AddListener([&order, data] { order.push_back(data->name()); });
    // The list names token before part, and the notices must follow that order, not the order of
    // the records. Part returns to its start amount of 2, token to 0.
    manager->ResetListCurrencies({CurrencyType::token_alienattack, CurrencyType::part_alienattack});
    EXPECT_EQ(order, (std::vector<std::string>{"Currency_token_alienattack", "Currency_part_alienattack"}));
    EXPECT_EQ(PlayerPrefs::GetInt("currency_part_alienattack", -1), 2);
    EXPECT_EQ(PlayerPrefs::GetInt("currency_token_alienattack", -1), 0);
    EXPECT_EQ(Record(CurrencyType::item_alienattack).amount, 50) << "unlisted currencies keep their balance";

    EconomicManager::sqauresPriceMultiplier = 2.5f;
    // Resets every currency, including the one left out of the list above, and puts the multiplier
    // back to 1 in memory.
    EconomicManager::ResetValues();
    EXPECT_EQ(Record(CurrencyType::item_alienattack).amount, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("currency_gems", -1), 1);
    EXPECT_EQ(EconomicManager::sqauresPriceMultiplier, 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("priceMultiplier_value")) << "the multiplier's reset is not written";
}

// A stored multiplier replaces the one in memory, 1.5 over 3. With the key deleted, Load leaves
// the 3 as it is and does not fall back to 1.
TEST_F(WalletLevel, PriceMultiplierIsKeptWhenTheLevelHasNoneStored) {
    EconomicManager::sqauresPriceMultiplier = 1.5f;
    EconomicManager::Save();
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("priceMultiplier_value", 0.0f), 1.5f);
    EconomicManager::sqauresPriceMultiplier = 3.0f;
    EconomicManager::Load();
    EXPECT_FLOAT_EQ(EconomicManager::sqauresPriceMultiplier, 1.5f);
    PlayerPrefs::DeleteKey("priceMultiplier_value");
    EconomicManager::sqauresPriceMultiplier = 3.0f;
    EconomicManager::Load();
    EXPECT_FLOAT_EQ(EconomicManager::sqauresPriceMultiplier, 3.0f);
}

// Both ends are clamped: 20 - 50 gives 0, and the maximum plus 5 stays at the maximum. Load sets
// the amount to 0, as it is a running total and not a saved one.
TEST_F(WalletLevel, StackedCashRestartsWithEachLoadAndNeverGoesBelowZero) {
    EconomicManager::IncreaseStacksCashAmount(30);
    EconomicManager::DecreaseStacksCashAmount(10);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 20);
    EconomicManager::DecreaseStacksCashAmount(50);
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
    EconomicManager::IncreaseStacksCashAmount(std::numeric_limits<int32_t>::max());
    EconomicManager::IncreaseStacksCashAmount(5);
    EXPECT_EQ(EconomicManager::StacksCashAmount, std::numeric_limits<int32_t>::max());
    EconomicManager::Load();
    EXPECT_EQ(EconomicManager::StacksCashAmount, 0);
}

TEST(WalletInLevels, UniversalCashIsTheCashOfTheRunningCinema) {
    gametest::GameWorld world;
    economytest::ResetWalletStatics();
    economytest::LoadShippedCurrencies();
    // Each level carries a currency manager, which the loop below needs, since it works through
    // CurrencyDataManager::instance after entering.
    for (const char* level : {"Level_1", "Level_2", "Level_3", "Unlisted"}) {
        world.WriteLevel(level, gametest::GameWorld::CinemaLevel(economytest::CurrencyManagerObject()));
    }
    // Festival is listed without being written or entered here; just its name is looked up at the
    // end.
    engine::SceneManager::SetBuildList({"Boot", "Level_1", "Level_2", "Level_3", "Festival", "Unlisted"},
                                       world.dir.string());
    struct Case {
        const char* level;
        CurrencyType cash;
    };
    const Case cases[] = {
        {"Level_1", CurrencyType::greenCash},
        {"Level_2", CurrencyType::blueCash},
        {"Unlisted", CurrencyType::greenCash}, // not in the level data: green cash
    };
    for (const Case& c : cases) {
        world.EnterLevel(c.level);
        ASSERT_TRUE(CurrencyDataManager::instance) << c.level;
        EXPECT_EQ(EconomicManager::GetCashType(), c.cash) << c.level;
        CurrencyData* cash = CurrencyDataManager::instance->GetDataByType(c.cash);
        ASSERT_NE(cash, nullptr);
        // Level_1 and Unlisted both pay in green, so the third pass may begin with money from the
        // first. Comparing against the earlier balance keeps the check independent of that.
        const int32_t before = cash->amount;
        int changed = 0;
        cash->OnCurrencyChanged.AddListener([&] { ++changed; });
        std::vector<CurrencyType> announced;
        EconomicManager::OnCurrencyAdded.AddListener(
            [&](int, CurrencyType type, bool) { announced.push_back(type); });
        EconomicManager::AddCurrency(CurrencyType::universalCash, 25, false);
        EXPECT_EQ(cash->amount, before + 25) << c.level;
        EXPECT_EQ(changed, 1) << "the level cash's counter hears of it";
        EXPECT_EQ(announced, std::vector<CurrencyType>{CurrencyType::universalCash})
            << "announced as requested";
        EXPECT_EQ(EconomicManager::GetCashAmount(), cash->amount);
        // The listeners refer to variables of this pass, so they must be gone before it ends; the
        // next credit would otherwise write to dead locals.
        cash->OnCurrencyChanged.RemoveAllListeners();
        EconomicManager::OnCurrencyAdded.RemoveAllListeners();
    }
    // The names of other levels resolve too, whatever level runs.
    EXPECT_EQ(EconomicManager::GetCashType("Level_3"), CurrencyType::pinkCash);
    EXPECT_EQ(EconomicManager::GetCashType("Festival"), CurrencyType::FilmFestivalCash);
    economytest::ResetWalletStatics();
}

TEST(WalletInLevels, CashAmountMeansGreenCashEvenWhereTheLevelPaysInBlue) {
    gametest::GameWorld world;
    economytest::ResetWalletStatics();
    economytest::LoadShippedCurrencies();
    world.WriteLevel("Level_2", gametest::GameWorld::CinemaLevel(economytest::CurrencyManagerObject()));
    // Stored before the level is entered, because the balances are picked up from PlayerPrefs on
    // the way in. The two amounts differ so that a mix-up of green and blue shows.
    PlayerPrefs::SetInt("currency_greencash", 11);
    PlayerPrefs::SetInt("currency_bluecash", 22);
    world.EnterLevel("Level_2");
    EXPECT_EQ(EconomicManager::cashAmount(), 11);
    EXPECT_EQ(EconomicManager::GetCashAmount(), 22);
    EXPECT_EQ(EconomicManager::GetRawType(CurrencyType::greenCash), CurrencyType::blueCash)
        << "any cash reports as the level's";
    EXPECT_EQ(EconomicManager::GetRawType(CurrencyType::gems), CurrencyType::gems);
    // TryTakeCash draws on green like cashAmount, so the blue 22 stays untouched. TryTakeSceneCash
    // draws on the level's blue: 23 is refused whole, 22 empties it.
    EXPECT_TRUE(EconomicManager::TryTakeCash(11));
    EXPECT_EQ(EconomicManager::blueCashAmount(), 22);
    EXPECT_FALSE(EconomicManager::TryTakeSceneCash(23));
    EXPECT_TRUE(EconomicManager::TryTakeSceneCash(22));
    economytest::ResetWalletStatics();
}

// If a level could pay in universalCash, that currency would stand for itself and lead to no real
// record. The lookup falls back to green instead and logs the level's name.
TEST(WalletInLevels, LevelSetToPayInUniversalCashIsRefusedAndPaysGreen) {
    gametest::GameWorld world;
    economytest::ResetWalletStatics();
    economytest::LoadShippedCurrencies();
    world.WriteLevel("Level_3", gametest::GameWorld::CinemaLevel(economytest::CurrencyManagerObject()));
    // Changed before the level is entered, so the level runs with this setting from its start.
    engine::AssetDatabase::Find<SceneData>("Scene_3")->sceneCash = CurrencyType::universalCash;
    world.EnterLevel("Level_3");
    // Capturing starts after the level is entered, so the message has to come from the lookup and
    // not just from loading.
    LogCapture log;
    EXPECT_EQ(EconomicManager::GetCashType(), CurrencyType::greenCash);
    EXPECT_TRUE(log.ContainsFragment("Level 'Level_3' has universalCash as its cash currency"));
    PlayerPrefs::SetInt("currency_greencash", 0);
    EconomicManager::AddCurrency(CurrencyType::universalCash, 4, false);
    EXPECT_EQ(EconomicManager::cashAmount(), 4);
    EXPECT_EQ(CurrencyDataManager::instance->GetDataByType(CurrencyType::universalCash)->type,
              CurrencyType::greenCash);
    economytest::ResetWalletStatics();
}
