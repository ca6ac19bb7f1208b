/*
 * Runs LocalKit, the kit that plays adverts, billing, remote values and analytics from settings
 * and local files, against an engine stepped at 1/60 s. The usual path is to build a LocalKitDef,
 * install the kit, add listeners, make a request and step frames until the callback or notice
 * arrives. Installing matters because the engine dispatches only the kit in use. Delays are
 * checked as exact frame counts, so 0.5 s means 30 frames. Purchases and analytics go to the
 * test's persistent folder, which is what a second kit in the same test shares with the first.
 */
#include "platform/kit/LocalKit.h"

#include "KitTestSupport.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
namespace {

using kit_test::KitFixture;

class LocalKitTest : public KitFixture {
protected:
    // Settings that make billing and adverts ready in a known frame.
    static LocalKitDef FastDef() {
        LocalKitDef def;
        // Keeps the remote fetch out of tests that are not about it; those that are call
        // FetchRemoteConfig() themselves or use a plain def.
        def.fetchOnInitialize = false;
        // A delay of 0 still does not mean an answer inside the call: results arrive while frames
        // are stepped.
        def.billingInitSeconds = 0.0f;
        def.purchaseSeconds = 0.0f;
        def.restoreSeconds = 0.0f;
        // One product of each kind, since only the lasting one is brought back by a restore.
        def.products = {{"no_ads", ProductKind::Lasting, "$2.99"},
                        {"gems_1", ProductKind::Consumable, "$0.99"}};
        return def;
    }
    void InitializeAndWaitForBilling(LocalKit& kit) {
        kit.Initialize();
        // FrameWhen returns -1 when it runs out of frames, so anything above 0 means billing got
        // ready. A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_GT(FrameWhen([&] { return kit.IsBillingReady(); }), 0);
    }
};

TEST_F(LocalKitTest, FetchedNoticeComesAfterTheDelayWithTheFileValues) {
    WriteData("remote.json", R"({"RemoteControlParameters_LevelsPriority": "0;50;80", "count": 7,
                                 "flag": true, "nested": [1, 2]})");
    LocalKitDef def;
    def.remoteConfigFile = "remote.json";
    def.fetchSeconds = 0.5f;
    LocalKit& kit = Install(std::make_unique<LocalKit>(def));
    std::vector<std::pair<int, bool>> notices;
    std::string valueAtNotice;
    kit.OnRemoteConfigFetched().AddListener([&](bool success) {
        notices.emplace_back(Time::frameCount, success);
        // Read inside the listener to show that the new values are already in place when the
        // notice goes out, so a listener may use them at once.
        valueAtNotice = kit.GetRemoteString("RemoteControlParameters_LevelsPriority", "none");
    });
    LogCapture log;

    kit.Initialize(); // fetches on set-up by default
    // 29 frames are about 0.483 s, just short of the 0.5 s delay; the next single step completes
    // it.
    StepFrames(29);
    EXPECT_TRUE(notices.empty());
    // Until the fetch ends, a key from the file is unknown and the caller's fallback comes back.
    EXPECT_EQ(kit.GetRemoteString("RemoteControlParameters_LevelsPriority", "none"), "none");
    StepFrames(1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(30, true)); // 0.5 s at 60 frames per second
    EXPECT_EQ(valueAtNotice, "0;50;80");
    // Remote values are handed out as text, so the number 7 and the boolean true are converted.
    EXPECT_EQ(kit.GetRemoteString("count"), "7");
    EXPECT_EQ(kit.GetRemoteString("flag"), "true");
    // An array has no such text form. The key is left out and named in the log, while the rest of
    // the file still counts.
    EXPECT_FALSE(kit.HasRemoteKey("nested"));
    EXPECT_TRUE(log.ContainsFragment("\"nested\""));
    // Two more seconds, to show that one fetch gives one notice.
    StepFrames(120);
    EXPECT_EQ(notices.size(), 1u);
}

TEST_F(LocalKitTest, FetchOutcomesAndBadRemoteFiles) {
    struct Case {
        const char* name;
        RemoteFetchOutcome outcome;
        const char* file;    // remote values file name in the settings
        const char* content; // written as data/values.json; null: not written
        // Three states are needed: true, false, and empty for a fetch that never reports back.
        std::optional<bool> notice;
        const char* logFragment; // expected in the log; null: nothing expected
    };
    // For the "failure" and "never" cases the file itself is good, so the configured outcome alone
    // must keep its values out. The last two cases name files outside the data folder, by going up
    // and by an absolute path; both are refused and reported as a failed fetch.
    const Case cases[] = {
        {"failure", RemoteFetchOutcome::Failure, "values.json", R"({"k": "new"})", false, nullptr},
        {"never", RemoteFetchOutcome::Never, "values.json", R"({"k": "new"})", std::nullopt, nullptr},
        {"missing file", RemoteFetchOutcome::Success, "values.json", nullptr, false, "no remote values file"},
        {"bad JSON", RemoteFetchOutcome::Success, "values.json", "{\"k\": ", false, "bad remote values file"},
        {"not an object", RemoteFetchOutcome::Success, "values.json", "[\"k\"]", false,
         "must be a JSON object"},
        {"path outside data", RemoteFetchOutcome::Success, "../values.json", R"({"k": "new"})", false,
         "refused"},
        {"absolute path", RemoteFetchOutcome::Success, "/etc/values.json", R"({"k": "new"})", false,
         "refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "missing file" case would find the values written for the case before
        // it.
        std::filesystem::remove(data_ / "values.json");
        if (c.content != nullptr) {
            WriteData("values.json", c.content);
        }
        LocalKitDef def;
        def.fetchOnInitialize = false;
        def.fetchSeconds = 0.0f;
        def.fetchOutcome = c.outcome;
        def.remoteConfigFile = c.file;
        // A new kit for each case, so neither fetched values nor listeners carry over from the
        // last one.
        LocalKit& kit = Install(std::make_unique<LocalKit>(def));
        std::optional<bool> notice;
        kit.OnRemoteConfigFetched().AddListener([&](bool success) { notice = success; });
        LogCapture log;
        kit.FetchRemoteConfig();
        // The delay is 0, so a full second without a notice is taken as no notice at all in the
        // "never" case.
        StepFrames(60);
        EXPECT_EQ(notice, c.notice);
        EXPECT_FALSE(kit.HasRemoteKey("k"));
        if (c.logFragment != nullptr) {
            EXPECT_TRUE(log.ContainsFragment(c.logFragment));
        }
    }
}

TEST_F(LocalKitTest, FailedFetchKeepsTheValuesOfTheLastGoodOne) {
    WriteData("values.json", R"({"k": "old"})");
    LocalKitDef def;
    def.fetchOnInitialize = false;
    def.fetchSeconds = 0.0f;
    def.remoteConfigFile = "values.json";
    LocalKit& kit = Install(std::make_unique<LocalKit>(def));
    kit.FetchRemoteConfig();
    // The good values must have arrived before the file is overwritten, or there would be nothing
    // for the second fetch to keep.
    ASSERT_GT(FrameWhen([&] { return kit.HasRemoteKey("k"); }), 0);

    // Each fetch reads the file anew, so the broken text is what the second fetch meets.
    WriteData("values.json", "{broken");
    std::optional<bool> notice;
    // Added after the first fetch has ended, so the only notice it can record is that of the
    // second.
    kit.OnRemoteConfigFetched().AddListener([&](bool success) { notice = success; });
    kit.FetchRemoteConfig();
    ASSERT_GT(FrameWhen([&] { return notice.has_value(); }), 0);
    EXPECT_FALSE(*notice);
    EXPECT_EQ(kit.GetRemoteString("k"), "old");
}

// Follows one rewarded advert through its cycle: 0.25 s until ready is frame 15, 2 s of showing is
// 120 frames, and 1 s of reloading is 60 more, counted from the result.
TEST_F(LocalKitTest, RewardedAdvertSucceedsAfterItsDuration) {
    LocalKitDef def = FastDef();
    def.rewardedReadySeconds = 0.25f;
    def.rewardedShowSeconds = 2.0f;
    def.rewardedReloadSeconds = 1.0f;
    LocalKit& kit = Install(std::make_unique<LocalKit>(def));
    std::vector<std::pair<int, bool>> readyNotices;
    kit.OnRewardedReadyChanged().AddListener(
        [&](bool ready) { readyNotices.emplace_back(Time::frameCount, ready); });

    kit.Initialize();
    EXPECT_FALSE(kit.IsRewardedReady());
    const int readyFrame = FrameWhen([&] { return kit.IsRewardedReady(); });
    EXPECT_EQ(readyFrame, 15);

    std::vector<std::pair<int, AdResult>> results;
    kit.ShowRewarded("RV_BuildingZone",
                     [&](AdResult result) { results.emplace_back(Time::frameCount, result); });
    // Readiness drops inside the call, so a second request cannot start while this one is showing.
    EXPECT_FALSE(kit.IsRewardedReady()); // showing
    const int resultFrame = FrameWhen([&] { return !results.empty(); });
    EXPECT_EQ(resultFrame, readyFrame + 120);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].second, AdResult::Success);

    const int reloadFrame = FrameWhen([&] { return kit.IsRewardedReady(); });
    EXPECT_EQ(reloadFrame, resultFrame + 60);
    // The loss of readiness is announced one frame after the request, although IsRewardedReady()
    // already turned false during the call. Listeners thus hear of it from a frame step and not
    // from inside ShowRewarded().
    const std::vector<std::pair<int, bool>> expected = {
        {readyFrame, true}, {readyFrame + 1, false}, {reloadFrame, true}};
    EXPECT_EQ(readyNotices, expected);
    // The result callback must run once per request, even after the next advert has loaded.
    StepFrames(60);
    EXPECT_EQ(results.size(), 1u);
}

TEST_F(LocalKitTest, RewardedAdvertNotReadyFailsInTheNextFrame) {
    struct Case {
        const char* name;
        bool available;
        bool initialize;
    };
    // Two reasons for not being ready: Initialize() was never called, or the settings say there
    // are no adverts.
    for (const Case& c : {Case{"before set-up", true, false}, Case{"unavailable", false, true}}) {
        SCOPED_TRACE(c.name);
        LocalKitDef def = FastDef();
        def.rewardedAvailable = c.available;
        // With no loading time, a missing advert can only come from the reason being tested.
        def.rewardedReadySeconds = 0.0f;
        LocalKit& kit = Install(std::make_unique<LocalKit>(def));
        if (c.initialize) {
            kit.Initialize();
            StepFrames(10);
        }
        std::optional<AdResult> result;
        // Even a refusal known at once is delivered in the next frame. Callers can therefore rely
        // on ShowRewarded() returning before their callback runs.
        const int requestFrame = Time::frameCount;
        kit.ShowRewarded("RV_test", [&](AdResult r) { result = r; });
        EXPECT_FALSE(result.has_value());
        EXPECT_EQ(FrameWhen([&] { return result.has_value(); }), requestFrame + 1);
        EXPECT_EQ(*result, AdResult::Failed);
    }
}

TEST_F(LocalKitTest, InterstitialContinuesAfterItsDurationAndPacesTheNextOne) {
    LocalKitDef def = FastDef();
    def.interstitialReadySeconds = 0.0f;
    def.interstitialShowSeconds = 1.0f;
    def.interstitialIntervalSeconds = 5.0f;
    LocalKit& kit = Install(std::make_unique<LocalKit>(def));
    kit.Initialize();
    const int readyFrame = FrameWhen([&] { return kit.IsInterstitialReady(); });
    // FrameWhen steps before it looks, so 1 is the earliest frame it can report: a delay of 0
    // makes the advert ready in the first one.
    ASSERT_EQ(readyFrame, 1);

    int continued = 0;
    kit.ShowInterstitial("Inter_CloseMap", [&] { ++continued; });
    EXPECT_FALSE(kit.IsInterstitialReady());
    EXPECT_EQ(kit.showingPlacement(), "Inter_CloseMap"); // what a window draws meanwhile
    EXPECT_TRUE(kit.showingInterstitial());
    // 1 s of showing is 60 frames. The placement name is already cleared by the time the game
    // continues.
    EXPECT_EQ(FrameWhen([&] { return continued > 0; }), readyFrame + 60);
    EXPECT_EQ(kit.showingPlacement(), "");
    EXPECT_FALSE(kit.showingInterstitial());
    const int continueFrame = Time::frameCount;
    // The 5 s interval makes 300 frames and counts from the end of the advert, not from its start;
    // from the start it would be 240.
    EXPECT_EQ(FrameWhen([&] { return kit.IsInterstitialReady(); }), continueFrame + 300);
    EXPECT_EQ(continued, 1);
}

TEST_F(LocalKitTest, BoughtLastingProductComesBackOnRestoreAfterTheKitIsRecreated) {
    // Declared outside the block because it is compared after it, and because the first kit, whose
    // listener refers to it, stays installed until the second Install().
    std::vector<std::string> order;
    {
        LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
        InitializeAndWaitForBilling(kit);
        kit.OnPurchased().AddListener(
            [&](const PurchaseResult& r) { order.push_back("notice " + r.productId); });
        std::vector<PurchaseResult> results;
        // Both purchases are requested before any frame is stepped. They must finish in the order
        // of the requests, each with its own callback ahead of the general notice.
        for (const char* product : {"no_ads", "gems_1"}) {
            kit.Purchase(product, [&](const PurchaseResult& r) {
                order.push_back("callback " + r.productId);
                results.push_back(r);
            });
        }
        ASSERT_GT(FrameWhen([&] { return results.size() == 2; }), 0);
        for (const PurchaseResult& r : results) {
            EXPECT_TRUE(r.success()) << r.productId << " " << r.error;
            EXPECT_FALSE(r.restored);
            EXPECT_FALSE(r.transactionId.empty());
        }
    }
    const std::vector<std::string> expectedOrder = {"callback no_ads", "notice no_ads", "callback gems_1",
                                                    "notice gems_1"};
    EXPECT_EQ(order, expectedOrder);
    EXPECT_TRUE(std::filesystem::exists(persistent_ / "kit-purchases.db"));

    // Replaces the first kit. Only the purchase file in the persistent folder links the two, so
    // whatever is restored must have come from there.
    LocalKit& again = Install(std::make_unique<LocalKit>(FastDef()));
    InitializeAndWaitForBilling(again);
    std::vector<PurchaseResult> restored;
    std::optional<bool> done;
    std::optional<bool> notice;
    // A restored product arrives through the same notice as a purchase, told apart by its restored
    // flag.
    again.OnPurchased().AddListener([&](const PurchaseResult& r) { restored.push_back(r); });
    again.OnRestored().AddListener([&](bool success) { notice = success; });
    again.RestorePurchases([&](bool success) { done = success; });
    // Waits for the general notice and not the callback; the callback must have run by then, as
    // the next check expects.
    ASSERT_GT(FrameWhen([&] { return notice.has_value(); }), 0);
    EXPECT_EQ(done, std::optional<bool>(true));
    EXPECT_EQ(notice, std::optional<bool>(true));
    // Both products were bought, but "gems_1" is a consumable and does not come back.
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_EQ(restored[0].productId, "no_ads");
    EXPECT_TRUE(restored[0].success());
    EXPECT_TRUE(restored[0].restored);
}

TEST_F(LocalKitTest, PurchaseOutcomes) {
    struct Case {
        const char* name;
        bool waitForBilling;
        bool billingAvailable;
        PurchaseStatus configured;
        const char* product;
        PurchaseStatus status;
        const char* error;
    };
    // Error texts are part of what callers see: a success carries "None", not an empty text. An
    // unknown product or missing billing fails even though the configured result is Success.
    const Case cases[] = {
        {"success", true, true, PurchaseStatus::Success, "gems_1", PurchaseStatus::Success, "None"},
        {"cancelled", true, true, PurchaseStatus::Cancelled, "gems_1", PurchaseStatus::Cancelled,
         "UserCancelled"},
        {"failed", true, true, PurchaseStatus::Failed, "gems_1", PurchaseStatus::Failed, "PurchaseFailed"},
        {"unknown product", true, true, PurchaseStatus::Success, "mystery", PurchaseStatus::Failed,
         "ProductUnavailable"},
        {"before billing", false, true, PurchaseStatus::Success, "gems_1", PurchaseStatus::Failed,
         "BillingUnavailable"},
        {"billing unavailable", true, false, PurchaseStatus::Success, "gems_1", PurchaseStatus::Failed,
         "BillingUnavailable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalKitDef def = FastDef();
        def.billingAvailable = c.billingAvailable;
        def.purchaseResult = c.configured;
        LocalKit& kit = Install(std::make_unique<LocalKit>(def));
        std::optional<bool> billing;
        kit.OnBillingInitialized().AddListener([&](bool ok, const std::string&) { billing = ok; });
        // The "before billing" case skips Initialize() altogether. The others wait for the
        // announcement instead of IsBillingReady(), because it also comes when billing is
        // unavailable.
        if (c.waitForBilling) {
            kit.Initialize();
            ASSERT_GT(FrameWhen([&] { return billing.has_value(); }), 0);
        }
        std::optional<PurchaseResult> result;
        std::optional<PurchaseResult> notice;
        kit.OnPurchased().AddListener([&](const PurchaseResult& r) { notice = r; });
        kit.Purchase(c.product, [&](const PurchaseResult& r) { result = r; });
        // All durations are 0 here and even so the result must not come inside Purchase().
        EXPECT_FALSE(result.has_value());
        ASSERT_GT(FrameWhen([&] { return result.has_value(); }), 0);
        EXPECT_EQ(result->status, c.status);
        EXPECT_EQ(result->error, c.error);
        EXPECT_EQ(result->productId, c.product);
        // A transaction id exists exactly when the purchase succeeded.
        EXPECT_EQ(result->transactionId.empty(), c.status != PurchaseStatus::Success);
        // No frame is stepped between the callback and this check, so the general notice must go
        // out in the same frame, for failures as well.
        ASSERT_TRUE(notice.has_value());
        EXPECT_EQ(notice->status, c.status);
    }
}

TEST_F(LocalKitTest, OnlyRememberedPurchasesSurviveAndFailedOnesAreNotStored) {
    LocalKitDef def = FastDef();
    // The first kit cancels each purchase; the second uses the plain fast settings, so only the
    // stored data could bring the product back.
    def.purchaseResult = PurchaseStatus::Cancelled;
    {
        LocalKit& kit = Install(std::make_unique<LocalKit>(def));
        InitializeAndWaitForBilling(kit);
        bool ended = false;
        kit.Purchase("no_ads", [&](const PurchaseResult&) { ended = true; });
        ASSERT_GT(FrameWhen([&] { return ended; }), 0);
    }
    LocalKit& again = Install(std::make_unique<LocalKit>(FastDef()));
    InitializeAndWaitForBilling(again);
    int restored = 0;
    again.OnPurchased().AddListener([&](const PurchaseResult&) { ++restored; });
    std::optional<bool> done;
    again.RestorePurchases([&](bool success) { done = success; });
    ASSERT_GT(FrameWhen([&] { return done.has_value(); }), 0);
    // Finding nothing to restore still counts as a successful restore.
    EXPECT_TRUE(*done);
    EXPECT_EQ(restored, 0);
}

TEST_F(LocalKitTest, DamagedPurchaseStoreIsReportedAndLeftInPlace) {
    // Written before the kit exists, so this is what it finds where its purchase file should be.
    kit_test::WriteFile(persistent_ / "kit-purchases.db", std::string(4096, 'x'));
    LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
    InitializeAndWaitForBilling(kit);
    LogCapture log;
    std::optional<PurchaseResult> result;
    kit.Purchase("no_ads", [&](const PurchaseResult& r) { result = r; });
    ASSERT_GT(FrameWhen([&] { return result.has_value(); }), 0);
    EXPECT_TRUE(result->success()); // the store sold it; only the stand-in's memory is missing
    // The capture began after billing was ready, so the store was tried, and its failure reported,
    // during the purchase.
    EXPECT_TRUE(log.ContainsFragment("cannot open the purchase store"));
    std::optional<bool> done;
    kit.RestorePurchases([&](bool success) { done = success; });
    ASSERT_GT(FrameWhen([&] { return done.has_value(); }), 0);
    // Unlike an empty store, one that cannot be opened makes the restore fail, so the player is
    // not told that there was nothing to bring back.
    EXPECT_FALSE(*done);
    // The size must still be 4096: the kit may not delete or recreate a file it cannot read.
    EXPECT_EQ(std::filesystem::file_size(persistent_ / "kit-purchases.db"), 4096u);
}

TEST_F(LocalKitTest, PricesShowOnceBillingIsReady) {
    LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
    // Not in the settings, so this shows that products registered by code get a price as well. The
    // text comes back as given, with no formatting of its own.
    kit.RegisterProduct("coins", ProductKind::Consumable, "1,99 €");
    // "no_ads" is listed in the settings, but before billing is ready its price is empty, just
    // like that of an unknown product later on.
    EXPECT_EQ(kit.GetLocalizedPrice("no_ads"), "");
    InitializeAndWaitForBilling(kit);
    EXPECT_EQ(kit.GetLocalizedPrice("no_ads"), "$2.99");
    EXPECT_EQ(kit.GetLocalizedPrice("coins"), "1,99 €");
    EXPECT_EQ(kit.GetLocalizedPrice("mystery"), "");
}

TEST_F(LocalKitTest, SecondInitializeAnnouncesBillingAgainForLateListeners) {
    LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
    InitializeAndWaitForBilling(kit);
    std::vector<std::pair<bool, std::string>> notices;
    // Added after billing got ready, so the first announcement was missed. Calling Initialize()
    // again is how such a listener learns the state.
    kit.OnBillingInitialized().AddListener(
        [&](bool ok, const std::string& error) { notices.emplace_back(ok, error); });
    kit.Initialize();
    // The repeated announcement also waits for the next frame and does not come from inside the
    // call.
    EXPECT_TRUE(notices.empty());
    StepFrames(1);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0], std::make_pair(true, std::string("None")));
}

TEST_F(LocalKitTest, AnalyticsLinesAreJsonWithNameAndParametersInOrder) {
    LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
    // Moves the clock to 3/60 = 0.05 s, the time expected in the "t" field below.
    StepFrames(3);
    kit.LogEvent("missionStarted", {{"missionID", int64_t{20031}},
                                    {"cinemaName", std::string("Downtown")},
                                    {"adReady", true},
                                    {"eventTimeLeft", 12.5},
                                    {"area", std::string("PremierZone")}});
    kit.LogEvent("loading_ended", {});
    // The text holds two bytes that are not valid UTF-8, which JSON cannot carry as they are.
    // "zeta" stands before "alpha" so that sorting by name would be noticed.
    kit.LogEvent("bad_text", {{"zeta", std::string("ok")}, {"alpha", std::string("\xff\xfe")}});
    LogCapture log;
    // An event without a name is logged as a problem and writes no line, so four calls leave three
    // lines.
    kit.LogEvent("", {{"x", int64_t{1}}});
    EXPECT_TRUE(log.ContainsFragment("without a name"));

    // Read while the kit is still installed, so each line must have reached the file by the end of
    // LogEvent() and not wait for the kit to close.
    const std::vector<std::string> lines = kit_test::ReadLines(persistent_ / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 3u);
    // ordered_json keeps the keys as they stand in the text; the plain json type would sort them
    // and hide a wrong order.
    std::vector<nlohmann::ordered_json> events;
    for (const std::string& line : lines) {
        // The last argument turns exceptions off, so a bad line gives a discarded value and the
        // next check can print it.
        events.push_back(nlohmann::ordered_json::parse(line, nullptr, false));
        ASSERT_FALSE(events.back().is_discarded()) << line;
    }
    EXPECT_EQ(events[0]["name"], "missionStarted");
    std::vector<std::string> keys;
    for (auto it = events[0]["params"].begin(); it != events[0]["params"].end(); ++it) {
        keys.push_back(it.key());
    }
    const std::vector<std::string> expectedKeys = {"missionID", "cinemaName", "adReady", "eventTimeLeft",
                                                   "area"};
    EXPECT_EQ(keys, expectedKeys);
    // The id must stay a whole number in the file; 20031.0 would compare equal below but fail
    // here.
    EXPECT_TRUE(events[0]["params"]["missionID"].is_number_integer());
    EXPECT_EQ(events[0]["params"]["missionID"], 20031);
    EXPECT_EQ(events[0]["params"]["adReady"], true);
    EXPECT_EQ(events[0]["params"]["eventTimeLeft"], 12.5);
    EXPECT_NEAR(events[0]["t"].get<double>(), 3.0 / 60.0, 1e-4);
    EXPECT_TRUE(events[1]["params"].is_object());
    // An event without parameters still has a "params" object, so a reader need not check whether
    // the key exists.
    EXPECT_TRUE(events[1]["params"].empty());
    EXPECT_EQ(events[2]["params"].begin().key(), "zeta");
    // Each bad byte is replaced by U+FFFD, which is EF BF BD in UTF-8; two bytes give two of them,
    // and the event is kept.
    EXPECT_EQ(events[2]["params"]["alpha"], "\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST_F(LocalKitTest, AnalyticsAppendAcrossKits) {
    {
        LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
        kit.LogEvent("first", {});
    }
    // The second kit opens the same file and must add to it. Truncating it would lose the events
    // of earlier runs.
    LocalKit& kit = Install(std::make_unique<LocalKit>(FastDef()));
    kit.LogEvent("second", {});
    const std::vector<std::string> lines = kit_test::ReadLines(persistent_ / "analytics.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"first\""), std::string::npos);
    EXPECT_NE(lines[1].find("\"second\""), std::string::npos);
}

TEST_F(LocalKitTest, BannerAndConsent) {
    LocalKitDef def = FastDef();
    def.consent = Consent::Denied;
    LocalKit& kit = Install(std::make_unique<LocalKit>(def));
    EXPECT_FALSE(kit.IsBannerShown());
    // The banner switches inside the call, with no Initialize() and no frame step, unlike the
    // other adverts.
    kit.ShowBanner("banner");
    EXPECT_TRUE(kit.IsBannerShown());
    kit.HideBanner();
    EXPECT_FALSE(kit.IsBannerShown());
    // Consent comes straight from the settings and can be read before set-up.
    EXPECT_EQ(kit.ConsentStatus(), Consent::Denied);
}

} // namespace
} // namespace engine
