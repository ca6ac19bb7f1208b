/*
 * Checks how the JSON settings of the local kit become a LocalKitDef, first from text and then
 * from files. Parse fills a def that the caller owns: a bad field warns and keeps the value it
 * had, while text that is not a JSON object returns false with an error and changes nothing. One
 * test parses the real kit.json from the source data, so an edit of that file can fail here. The
 * fixture tests write kit.json into a scratch data folder first, then load it directly or through
 * PublisherKit::Instance().
 */
#include "platform/kit/LocalKitDef.h"

#include "KitTestSupport.h"
#include "platform/core/Debug.h"
#include "platform/kit/LocalKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace engine {
namespace {

using kit_test::KitFixture;

// The durations run from 2 to 11 without a repeat, so a key that lands in the wrong duration field
// shows up as a wrong number.
TEST(LocalKitDefTest, ReadsEveryKey) {
    const char* text = R"({
      "remoteConfig": {"file": "r.json", "fetchOnInitialize": false, "fetchSeconds": 2, "result": "never"},
      "rewarded": {"available": false, "readySeconds": 3, "reloadSeconds": 4, "showSeconds": 5, "result": "closed"},
      "interstitial": {"available": false, "readySeconds": 6, "intervalSeconds": 7, "showSeconds": 8},
      "billing": {"available": false, "initSeconds": 9, "purchaseSeconds": 10, "restoreSeconds": 11,
                  "result": "cancelled", "store": "p.db"},
      "analytics": {"file": "", "echo": true},
      "consent": "granted",
      "products": [{"id": "a", "lasting": true, "price": "$1"}, {"id": "b"}]
    })";
    LocalKitDef def;
    std::string error;
    LogCapture log;
    ASSERT_TRUE(LocalKitDef::Parse(text, def, error)) << error;
    // Unknown keys warn too, so a count of 0 also shows that each key in the text is one the
    // parser knows.
    EXPECT_EQ(log.CountOfType(LogType::Warning), 0);
    EXPECT_EQ(def.remoteConfigFile, "r.json");
    EXPECT_FALSE(def.fetchOnInitialize);
    EXPECT_EQ(def.fetchSeconds, 2.0f);
    EXPECT_EQ(def.fetchOutcome, RemoteFetchOutcome::Never);
    EXPECT_FALSE(def.rewardedAvailable);
    EXPECT_EQ(def.rewardedReadySeconds, 3.0f);
    EXPECT_EQ(def.rewardedReloadSeconds, 4.0f);
    EXPECT_EQ(def.rewardedShowSeconds, 5.0f);
    EXPECT_EQ(def.rewardedResult, AdResult::Closed);
    EXPECT_FALSE(def.interstitialAvailable);
    EXPECT_EQ(def.interstitialReadySeconds, 6.0f);
    EXPECT_EQ(def.interstitialIntervalSeconds, 7.0f);
    EXPECT_EQ(def.interstitialShowSeconds, 8.0f);
    EXPECT_FALSE(def.billingAvailable);
    EXPECT_EQ(def.billingInitSeconds, 9.0f);
    EXPECT_EQ(def.purchaseSeconds, 10.0f);
    EXPECT_EQ(def.restoreSeconds, 11.0f);
    EXPECT_EQ(def.purchaseResult, PurchaseStatus::Cancelled);
    EXPECT_EQ(def.purchaseStoreFile, "p.db");
    EXPECT_EQ(def.analyticsFile, "");
    EXPECT_TRUE(def.analyticsEcho);
    EXPECT_EQ(def.consent, Consent::Granted);
    ASSERT_EQ(def.products.size(), 2u);
    EXPECT_EQ(def.products[0].id, "a");
    EXPECT_EQ(def.products[0].kind, ProductKind::Lasting);
    EXPECT_EQ(def.products[0].price, "$1");
    // Product "b" names neither "lasting" nor "price"; without "lasting" a product is a
    // consumable.
    EXPECT_EQ(def.products[1].kind, ProductKind::Consumable);
}

// Parse still returns true for these texts: one bad field costs a warning, not the whole file.
TEST(LocalKitDefTest, BadFieldsWarnAndKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // The durations are checked for range as well as type: -1 and 1e9 are numbers and are still
    // refused. Result words are matched by case, so "SUCCESS" is not accepted, and 1 does not pass
    // for true. The misspelt "shwoSeconds" is there to show that a typing error gets reported
    // instead of being ignored.
    const Case cases[] = {
        {R"({"remoteConfig": {"fetchSeconds": "soon"}})", "\"remoteConfig.fetchSeconds\" must be"},
        {R"({"remoteConfig": {"fetchSeconds": -1}})", "\"remoteConfig.fetchSeconds\" must be"},
        {R"({"rewarded": {"showSeconds": 1e9}})", "\"rewarded.showSeconds\" must be"},
        {R"({"rewarded": {"result": "SUCCESS"}})", "\"rewarded.result\" must be one of"},
        {R"({"billing": {"available": 1}})", "\"billing.available\" must be true or false"},
        {R"({"billing": "fast"})", "\"billing\" must be an object"},
        {R"({"consent": "maybe"})", "\"consent\" must be one of"},
        {R"({"analytics": {"file": 3}})", "\"analytics.file\" must be a text"},
        {R"({"rewarded": {"shwoSeconds": 1}})", "unknown key \"rewarded.shwoSeconds\""},
        {R"({"products": {"id": "a"}})", "\"products\" must be an array"},
        {R"({"products": [{"price": "$1"}]})", "products[0] needs a non-empty text \"id\""},
        {R"({"products": [{"id": "a", "lasting": "yes"}]})", "\"products[0].lasting\" must be true or false"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LocalKitDef def;
        def.billingInitSeconds = 0.25f; // a value of the caller's that must survive
        std::string error;
        LogCapture log;
        ASSERT_TRUE(LocalKitDef::Parse(c.text, def, error)) << error;
        EXPECT_TRUE(log.ContainsFragment(c.warning));
        // Compared with a fresh def instead of fixed numbers, so changing a default needs no edit
        // here. Only billingInitSeconds differs, because it was set by hand before the call and
        // Parse must not reset what the text does not mention.
        const LocalKitDef defaults;
        EXPECT_EQ(def.fetchSeconds, defaults.fetchSeconds);
        EXPECT_EQ(def.rewardedShowSeconds, defaults.rewardedShowSeconds);
        EXPECT_EQ(def.rewardedResult, defaults.rewardedResult);
        EXPECT_EQ(def.billingAvailable, defaults.billingAvailable);
        EXPECT_EQ(def.billingInitSeconds, 0.25f);
        EXPECT_EQ(def.consent, defaults.consent);
        EXPECT_EQ(def.analyticsFile, defaults.analyticsFile);
    }
}

TEST(LocalKitDefTest, TextThatIsNotAnObjectLeavesTheSettingsUntouched) {
    // The empty and the cut-off text do not parse at all; "[1, 2]" and "null" are valid JSON but
    // not objects. All four must fail in the same way.
    for (const char* text : {"", "[1, 2]", "{\"billing\": ", "null"}) {
        SCOPED_TRACE(text);
        LocalKitDef def;
        def.fetchSeconds = 9.0f;
        std::string error;
        EXPECT_FALSE(LocalKitDef::Parse(text, def, error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(def.fetchSeconds, 9.0f);
    }
}

TEST(LocalKitDefTest, ShippedSettingsAreCleanAndListTheCatalogueOnce) {
    // CINEMA_SOURCE_DATA_DIR has to be defined by the build as a string; the file is read from
    // there, not from a test's scratch folder.
    std::ifstream in(std::string(CINEMA_SOURCE_DATA_DIR) + "/kit.json");
    ASSERT_TRUE(in.good());
    // The extra parentheses around the first iterator are needed: without them the line would
    // declare a function named text.
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LocalKitDef def;
    std::string error;
    LogCapture log;
    ASSERT_TRUE(LocalKitDef::Parse(text, def, error)) << error;
    EXPECT_EQ(log.CountOfType(LogType::Warning), 0);
    std::set<std::string> ids;
    for (const LocalKitProduct& product : def.products) {
        // insert() returns false in its second member when the id is already in the set, which is
        // how a duplicate is found.
        EXPECT_TRUE(ids.insert(product.id).second) << "listed twice: " << product.id;
        EXPECT_FALSE(product.price.empty()) << product.id;
    }
    // These ids must stay lasting: the local kit brings back lasting products on a restore but not
    // consumables, as LocalKitTest shows.
    for (const char* lasting :
         {"mq_remove_ads", "mq_premium_pack", "mq_no_ads_only", "mq_billionaire_pack_plus"}) {
        const auto it = std::find_if(def.products.begin(), def.products.end(),
                                     [&](const LocalKitProduct& p) { return p.id == lasting; });
        // Has to be fatal, because the next line dereferences the iterator.
        ASSERT_NE(it, def.products.end()) << lasting;
        EXPECT_EQ(it->kind, ProductKind::Lasting) << lasting;
    }
}

class LocalKitSettingsFileTest : public KitFixture {};

TEST_F(LocalKitSettingsFileTest, MissingOrBadFileLogsAndFallsBackToDefaults) {
    struct Case {
        const char* name;
        const char* content; // null: no file
        LogType type;
        const char* fragment;
    };
    // A missing file is only a warning, while a file that is there but unusable is an error. The
    // bad JSON lacks its last closing brace.
    const Case cases[] = {
        {"missing", nullptr, LogType::Warning, "no settings file"},
        {"bad JSON", "{\"rewarded\": {\"showSeconds\": 3}", LogType::Error, "bad settings file"},
        {"not an object", "[]", LogType::Error, "bad settings file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share the test's one data folder, so the file of the case before must go
        // first. Removing a file that does not exist is no error.
        std::filesystem::remove(data_ / "kit.json");
        if (c.content != nullptr) {
            WriteData("kit.json", c.content);
        }
        LogCapture log;
        const LocalKitDef def = LocalKitDef::LoadFromDataFolder();
        EXPECT_EQ(log.CountOfType(c.type), 1);
        EXPECT_TRUE(log.ContainsFragment(c.fragment));
        // The bad JSON does contain a showSeconds of 3 before it breaks off; nothing of it may
        // reach the result.
        EXPECT_EQ(def.rewardedShowSeconds, LocalKitDef().rewardedShowSeconds);
        EXPECT_TRUE(def.products.empty());
    }
}

TEST_F(LocalKitSettingsFileTest, DefaultInstanceIsALocalKitFromTheDataFolder) {
    WriteData("kit.json", R"({"consent": "denied", "rewarded": {"showSeconds": 0.75}})");
    // With no kit installed, the next Instance() call creates the default one, which reads
    // kit.json at that point. The file therefore has to be written before.
    PublisherKit::SetInstance(nullptr);
    PublisherKit& kit = PublisherKit::Instance();
    const auto* local = dynamic_cast<const LocalKit*>(&kit);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(local->def().rewardedShowSeconds, 0.75f);
    EXPECT_EQ(kit.ConsentStatus(), Consent::Denied);
    // A second call must hand out the same kit; a new one would lose its listeners and its state.
    EXPECT_EQ(&PublisherKit::Instance(), &kit);
}

} // namespace
} // namespace engine
