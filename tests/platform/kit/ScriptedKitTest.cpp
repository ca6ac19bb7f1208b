/*
 * Drives a scripted publisher kit through its requests and checks when, in what order and with
 * what values the answers arrive. A test first scripts an answer or adds a listener, then makes a
 * request, then steps the engine at 60 frames a second and looks at what its lambdas collected.
 * Requests queue their answers, and a dispatch in a later frame runs them: the engine does this
 * for the installed kit, while tests that build their own kit call DispatchDue by hand. Both kinds
 * of kit share the global Time, so frame numbers can be compared directly.
 */
#include "platform/kit/ScriptedKit.h"

#include "KitTestSupport.h"
#include "platform/core/Debug.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

using kit_test::KitFixture;

// Installs a fresh kit as the global instance before each test, so scripted answers, listeners and
// recorded calls from one test cannot reach the next.
class ScriptedKitTest : public KitFixture {
protected:
    void SetUp() override {
        KitFixture::SetUp();
        auto owned = std::make_unique<ScriptedKit>();
        // The pointer has to be taken before the move below, because afterwards `owned` is empty
        // and ownership lies with PublisherKit.
        kit_ = owned.get();
        PublisherKit::SetInstance(std::move(owned));
    }
    // Does not own the kit. It is usable only while that kit stays installed, so a test that
    // installs another one must stop using it.
    ScriptedKit* kit_ = nullptr;
};

// Every kind of request: its answer never arrives inside the call, and arrives in the next frame
// when no delay is scripted.
TEST_F(ScriptedKitTest, AnswersArriveInALaterFrameNeverInsideTheRequest) {
    // One row of the table: a request together with whatever scripting or listener it needs to be
    // observable.
    struct Case {
        // Shown by SCOPED_TRACE, so a failing check in the shared loop tells which row it came
        // from.
        const char* name;
        // Makes the request on the kit; sets `answered` from the answer.
        std::function<void(ScriptedKit&, int& answered)> request;
    };
    // A row must lead to exactly one increment of `answered`, since the loop checks for 0, then 1,
    // then still 1. A row that listened to both the callback and the notice of one purchase would
    // count 2 and fail.
    const Case cases[] = {
        {"set-up billing notice",
         [](ScriptedKit& kit, int& answered) {
             // The listener is added before the request, so an answer given too early, inside
             // Initialize, would be counted and caught.
             kit.OnBillingInitialized().AddListener([&answered](bool, const std::string&) { ++answered; });
             kit.Initialize();
         }},
        {"remote fetch notice",
         [](ScriptedKit& kit, int& answered) {
             kit.OnRemoteConfigFetched().AddListener([&answered](bool) { ++answered; });
             kit.FetchRemoteConfig();
         }},
        {"rewarded result, ready",
         [](ScriptedKit& kit, int& answered) {
             kit.ShowRewarded("RV_a", [&answered](AdResult) { ++answered; });
         }},
        {"rewarded result, not ready",
         [](ScriptedKit& kit, int& answered) {
             // With no advert ready the request still owes its caller a result, and that result
             // must be as late as the one for a shown advert.
             kit.SetRewardedReady(false);
             kit.ShowRewarded("RV_a", [&answered](AdResult) { ++answered; });
         }},
        {"rewarded ready notice",
         [](ScriptedKit& kit, int& answered) {
             kit.OnRewardedReadyChanged().AddListener([&answered](bool) { ++answered; });
             // Here the setter itself is the trigger: changing readiness raises the notice, and
             // that too waits for the next frame.
             kit.SetRewardedReady(false);
         }},
        {"interstitial continue, ready",
         [](ScriptedKit& kit, int& answered) {
             // The continuation takes no argument, so the caller goes on in the same way whether
             // or not an advert was ready, as the next row checks.
             kit.ShowInterstitial("Inter_a", [&answered] { ++answered; });
         }},
        {"interstitial continue, not ready",
         [](ScriptedKit& kit, int& answered) {
             kit.SetInterstitialReady(false);
             kit.ShowInterstitial("Inter_a", [&answered] { ++answered; });
         }},
        {"purchase callback",
         [](ScriptedKit& kit, int& answered) {
             kit.Purchase("mq_remove_ads", [&answered](const PurchaseResult&) { ++answered; });
         }},
        {"purchase notice",
         [](ScriptedKit& kit, int& answered) {
             kit.OnPurchased().AddListener([&answered](const PurchaseResult&) { ++answered; });
             // A null callback is allowed, and listeners are told all the same.
             kit.Purchase("mq_remove_ads", nullptr);
         }},
        {"failed purchase notice",
         [](ScriptedKit& kit, int& answered) {
             // The default answer covers products that have no answer of their own. A failure goes
             // through the same OnPurchased notice as a success.
             kit.SetDefaultPurchaseAnswer(PurchaseStatus::Failed, "ProductUnavailable");
             kit.OnPurchased().AddListener([&answered](const PurchaseResult&) { ++answered; });
             kit.Purchase("mq_remove_ads", nullptr);
         }},
        {"restore completion",
         [](ScriptedKit& kit, int& answered) { kit.RestorePurchases([&answered](bool) { ++answered; }); }},
        {"restore notice",
         [](ScriptedKit& kit, int& answered) {
             kit.OnRestored().AddListener([&answered](bool) { ++answered; });
             kit.RestorePurchases(nullptr);
         }},
        {"restored product notice",
         [](ScriptedKit& kit, int& answered) {
             // One scripted product gives one OnPurchased notice. The closing OnRestored notice
             // has no listener here, so the count stays at 1.
             kit.SetRestoreAnswer({"mq_remove_ads"});
             kit.OnPurchased().AddListener([&answered](const PurchaseResult&) { ++answered; });
             kit.RestorePurchases(nullptr);
         }},
        {"pending purchase notice",
         [](ScriptedKit& kit, int& answered) {
             kit.OnPurchased().AddListener([&answered](const PurchaseResult&) { ++answered; });
             PurchaseResult pending;
             pending.productId = "mq_starter_pack";
             pending.status = PurchaseStatus::Success;
             // Delivers a purchase result that no Purchase call asked for, so the listener is the
             // only way to learn of it.
             kit.QueuePurchaseNotice(pending);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new kit for each row keeps listeners and readiness changes of earlier rows out of the
        // count.
        ScriptedKit kit;
        // Lets the request happen two frames after the kit was made, so the check does not depend
        // on both falling in the same frame.
        StepFrames(2);
        const int requestFrame = Time::frameCount;
        int answered = 0;
        c.request(kit, answered);
        EXPECT_EQ(answered, 0) << "answered inside the request";
        // This kit is not the installed instance, so the engine does not dispatch it and the test
        // has to. Dispatching in the request's own frame shows that the wait is tied to the frame
        // number and not just to the next dispatch.
        kit.DispatchDue(); // still the request's frame
        EXPECT_EQ(answered, 0) << "answered in the request's frame";
        engine_.Step(1.0f / 60.0f);
        kit.DispatchDue();
        EXPECT_EQ(answered, 1);
        // Guards the test itself: it confirms that exactly one frame passed between the request
        // and its answer.
        EXPECT_EQ(Time::frameCount, requestFrame + 1);
        StepFrames(3);
        // An answer must leave the queue once it has run. If it stayed there, this later dispatch
        // would raise the count to 2.
        kit.DispatchDue();
        EXPECT_EQ(answered, 1) << "answered twice";
    }
}

TEST_F(ScriptedKitTest, InstalledKitIsDispatchedByTheEngine) {
    // Empty until the answer comes, so a callback that never ran cannot be mistaken for one that
    // ran in frame 0.
    std::optional<int> frame;
    const int requestFrame = Time::frameCount;
    // Goes through the global instance and never calls DispatchDue, so only the engine's own step
    // can deliver the answer.
    PublisherKit::Instance().ShowRewarded("RV_a", [&](AdResult) { frame = Time::frameCount; });
    StepFrames(1);
    EXPECT_EQ(frame, std::optional<int>(requestFrame + 1));
}

TEST_F(ScriptedKitTest, RequestsMadeInsideAnAnswerWaitForTheNextFrame) {
    std::vector<int> frames;
    kit_->ShowRewarded("RV_a", [&](AdResult) {
        frames.push_back(Time::frameCount);
        // Adds to the queue while the kit is running it. If the new request were picked up by the
        // same dispatch, a chain of such requests could keep one frame busy without end.
        kit_->ShowRewarded("RV_b", [&](AdResult) { frames.push_back(Time::frameCount); });
    });
    StepFrames(3);
    // The outer request is made in frame 0 and answered in 1; the inner one is made in 1 and
    // answered in 2. The third stepped frame shows that neither runs again.
    const std::vector<int> expected = {1, 2};
    EXPECT_EQ(frames, expected);
}

// Scripted delays count real time, so a paused game (time scale 0) still gets its advert result.
TEST_F(ScriptedKitTest, DelaysCountRealTimeWhileTheGameIsPaused) {
    kit_->SetRewardedAnswer(AdResult::Closed, 1.0f);
    Time::timeScale = 0.0f;
    std::optional<std::pair<int, AdResult>> result;
    kit_->ShowRewarded("RV_a", [&](AdResult r) { result = std::make_pair(Time::frameCount, r); });
    // 59 frames of 1/60 s are about 0.983 s, just short of the scripted 1 second; the 60th frame
    // reaches it.
    StepFrames(59);
    EXPECT_FALSE(result.has_value());
    StepFrames(1);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->first, 60);
    EXPECT_EQ(result->second, AdResult::Closed);
    // Game time has not moved at all, so the delay cannot have been measured with it.
    EXPECT_EQ(Time::time, 0.0f);
}

TEST_F(ScriptedKitTest, PurchaseAnswersPerProductAndCallbackBeforeNotice) {
    kit_->SetPurchaseAnswer("mq_no_ads_only", PurchaseStatus::Cancelled, "UserCancelled");
    // The last argument is the delay in seconds: 0.5 s is 30 frames here. The cancelled answer
    // above gives none and so comes in the next frame.
    kit_->SetPurchaseAnswer("mq_lazy_pack", PurchaseStatus::Success, "None", 0.5f);
    std::vector<std::string> order;
    kit_->OnPurchased().AddListener([&](const PurchaseResult& r) {
        order.push_back("notice " + r.productId + " " + PurchaseStatusName(r.status) + " " + r.error);
    });
    // The delayed product is asked for first on purpose: answers must follow the time they are
    // due, not the order of the requests. The starter pack has no scripted answer and shows the
    // default, Success with "None".
    for (const char* product : {"mq_lazy_pack", "mq_no_ads_only", "mq_starter_pack"}) {
        kit_->Purchase(product, [&](const PurchaseResult& r) { order.push_back("callback " + r.productId); });
    }
    StepFrames(1);
    // Each product finishes its callback and its notice before the next product begins; the two
    // kinds are not grouped.
    const std::vector<std::string> firstFrame = {
        "callback mq_no_ads_only", "notice mq_no_ads_only Cancelled UserCancelled",
        "callback mq_starter_pack", "notice mq_starter_pack Success None"};
    EXPECT_EQ(order, firstFrame);
    // 1 + 29 = 30 frames since the request, which is the scripted half second.
    StepFrames(29);
    // Stops the test here if entries are missing, because the lines below index into the list.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[4], "callback mq_lazy_pack");
    EXPECT_EQ(order[5], "notice mq_lazy_pack Success None");
}

TEST_F(ScriptedKitTest, RestoreReportsTheScriptedProductsInOrderThenTheEnd) {
    kit_->SetRestoreAnswer({"mq_remove_ads", "mq_premium_pack"});
    std::vector<std::string> order;
    kit_->OnPurchased().AddListener(
        [&](const PurchaseResult& r) { order.push_back(r.productId + (r.restored ? " restored" : "")); });
    kit_->OnRestored().AddListener(
        [&](bool success) { order.push_back(success ? "restored true" : "restored false"); });
    kit_->RestorePurchases([&](bool success) { order.push_back(success ? "done true" : "done false"); });
    StepFrames(1);
    // Products come first, in scripted order and marked as restored, then the caller's callback,
    // then the general notice. Code that reacts to the end of a restore can therefore count on
    // having seen the products.
    const std::vector<std::string> expected = {"mq_remove_ads restored", "mq_premium_pack restored",
                                               "done true", "restored true"};
    EXPECT_EQ(order, expected);

    order.clear();
    kit_->SetRestoreAnswer({"mq_remove_ads"}, false);
    kit_->RestorePurchases(nullptr);
    StepFrames(1);
    // A failed restore reports no product even though one is scripted, and the null callback is
    // skipped, so only the closing notice remains.
    EXPECT_EQ(order, std::vector<std::string>{"restored false"});
}

TEST_F(ScriptedKitTest, RemoteValuesShowOnlyAfterASuccessfulFetch) {
    kit_->SetRemoteValue("RemoteControlParameters_GemsPrices", "50;120");
    // The scripted value stays hidden before a fetch, so the fallback given as second argument
    // comes back.
    EXPECT_EQ(kit_->GetRemoteString("RemoteControlParameters_GemsPrices", "none"), "none");
    kit_->FetchRemoteConfig();
    // Still the frame of the request: values become visible together with the answer, not when the
    // fetch is asked for.
    EXPECT_FALSE(kit_->HasRemoteKey("RemoteControlParameters_GemsPrices"));
    StepFrames(1);
    EXPECT_EQ(kit_->GetRemoteString("RemoteControlParameters_GemsPrices"), "50;120");

    kit_->SetRemoteValues({{"other", "1"}});
    // Judging by the checks below, the first flag says whether an answer comes at all and the
    // second whether it reports success.
    kit_->SetFetchAnswer(true, false);
    std::optional<bool> notice;
    kit_->OnRemoteConfigFetched().AddListener([&](bool success) { notice = success; });
    kit_->FetchRemoteConfig();
    StepFrames(1);
    EXPECT_EQ(notice, std::optional<bool>(false));
    // A failed fetch keeps the values of the last successful one and takes over nothing from the
    // new script.
    EXPECT_EQ(kit_->GetRemoteString("RemoteControlParameters_GemsPrices"), "50;120");
    EXPECT_FALSE(kit_->HasRemoteKey("other"));

    // Cleared so that the `false` left from the failed fetch does not count as a notice from the
    // next one.
    notice.reset();
    kit_->SetFetchAnswer(false, true);
    kit_->FetchRemoteConfig();
    // Two seconds of frames pass with no notice, which stands for a fetch that never returns.
    StepFrames(120);
    EXPECT_FALSE(notice.has_value());
}

TEST_F(ScriptedKitTest, RecordsEveryCallWithItsParametersInOrder) {
    kit_->Initialize();
    StepFrames(1);
    // The explicit string and int64_t fix which alternative of the parameter value is stored; the
    // std::get calls below throw if another one is held.
    kit_->LogEvent("rvWatched", {{"location", std::string("RV_BuildingZone")}, {"reward", int64_t{250}}});
    (void)kit_->IsRewardedReady();
    kit_->ShowRewarded("RV_BuildingZone", nullptr);
    kit_->ShowBanner("Banner_Bottom");
    kit_->Purchase("mq_remove_ads", nullptr);
    (void)kit_->GetRemoteString("Key_A");

    const std::vector<KitCall>& calls = kit_->Calls();
    std::vector<std::string> seen;
    for (const KitCall& call : calls) {
        // Calls without a name give just their kind, with no trailing space.
        seen.push_back(std::string(KitCallKindName(call.kind)) + (call.name.empty() ? "" : " " + call.name));
    }
    // FetchRemoteConfig appears although the test never calls it: Initialize brings it about.
    // Plain queries such as IsRewardedReady are recorded too, so adding a query to the code under
    // test changes this list.
    const std::vector<std::string> expected = {"Initialize",
                                               "FetchRemoteConfig",
                                               "LogEvent rvWatched",
                                               "IsRewardedReady",
                                               "ShowRewarded RV_BuildingZone",
                                               "ShowBanner Banner_Bottom",
                                               "Purchase mq_remove_ads",
                                               "GetRemoteString Key_A"};
    EXPECT_EQ(seen, expected);
    const std::vector<KitCall> events = kit_->CallsOf(KitCallKind::LogEvent);
    ASSERT_EQ(events.size(), 1u);
    ASSERT_EQ(events[0].params.size(), 2u);
    EXPECT_EQ(events[0].params[0].first, "location");
    EXPECT_EQ(std::get<std::string>(events[0].params[0].second), "RV_BuildingZone");
    EXPECT_EQ(events[0].params[1].first, "reward");
    EXPECT_EQ(std::get<int64_t>(events[0].params[1].second), 250);
    // A call keeps the frame it was made in: the event came after one step, Initialize before any.
    EXPECT_EQ(events[0].frame, 1);
    EXPECT_EQ(calls.front().frame, 0);
    EXPECT_EQ(kit_->CountOf(KitCallKind::IsInterstitialReady), 0);
    kit_->ClearCalls();
    EXPECT_TRUE(kit_->Calls().empty());
}

TEST_F(ScriptedKitTest, BillingAnswerAndPrices) {
    kit_->RegisterProduct("mq_remove_ads", ProductKind::Lasting, "$2.99");
    kit_->SetBillingAnswer(false, "BillingUnavailable", 0.25f);
    std::optional<std::pair<bool, std::string>> notice;
    kit_->OnBillingInitialized().AddListener(
        [&](bool ok, const std::string& error) { notice.emplace(ok, error); });
    kit_->Initialize();
    // 0.25 s at 60 frames a second is 15 frames.
    EXPECT_EQ(FrameWhen([&] { return notice.has_value(); }), 15);
    EXPECT_EQ(*notice, std::make_pair(false, std::string("BillingUnavailable")));
    EXPECT_FALSE(kit_->IsBillingReady());
    // The product is registered with a price, but prices stay empty until billing is ready.
    EXPECT_EQ(kit_->GetLocalizedPrice("mq_remove_ads"), "");

    // A second kit with the default billing answer shows the successful case. It is never
    // installed, so it is dispatched by hand.
    auto other = std::make_unique<ScriptedKit>();
    other->RegisterProduct("mq_remove_ads", ProductKind::Lasting, "$2.99");
    other->Initialize();
    other->DispatchDue();
    StepFrames(1);
    other->DispatchDue();
    EXPECT_TRUE(other->IsBillingReady());
    EXPECT_EQ(other->GetLocalizedPrice("mq_remove_ads"), "$2.99");
}

TEST_F(ScriptedKitTest, ReplacingTheKitInsideAnAnswerIsSafe) {
    int later = 0;
    // The answer replaces the kit whose queue is being run. The old kit has to outlive that
    // dispatch, or the loop would go on in destroyed memory.
    kit_->ShowRewarded("RV_a", [&](AdResult) { PublisherKit::SetInstance(std::make_unique<ScriptedKit>()); });
    kit_->ShowInterstitial("Inter_a", [&] { ++later; }); // same frame, runs on the kit being replaced
    StepFrames(1);
    EXPECT_EQ(later, 1);
    // Compares addresses only; the old kit is not used through this pointer.
    EXPECT_NE(&PublisherKit::Instance(), static_cast<PublisherKit*>(kit_));
    kit_ = nullptr;
    // Further frames must run on the new kit without touching the replaced one.
    StepFrames(2);
}

TEST_F(ScriptedKitTest, ThrowingAnswerIsLoggedAndTheOthersStillRun) {
    int ran = 0;
    kit_->ShowInterstitial("Inter_a", [] { throw std::runtime_error("boom"); });
    // Queued behind the throwing answer and due in the same frame, so it runs only if the
    // exception is caught around each answer and not around the whole dispatch.
    kit_->ShowInterstitial("Inter_b", [&] { ++ran; });
    // Created before the step so that the message logged during it is captured.
    LogCapture log;
    StepFrames(1);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(log.ContainsFragment("boom"));
}

} // namespace
} // namespace engine
