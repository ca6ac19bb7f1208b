#pragma once
// The publisher kit for tests: the test sets every answer beforehand and reads every call
// afterwards. Answers keep the delivery rule of every kit: they arrive in a later frame (after
// their scripted delay in real seconds), never inside the request.
//
//     auto owned = std::make_unique<engine::ScriptedKit>();
//     engine::ScriptedKit& kit = *owned;
//     kit.SetPurchaseAnswer("mq_remove_ads", engine::PurchaseStatus::Cancelled, "UserCancelled");
//     engine::PublisherKit::SetInstance(std::move(owned));
//     ... run the game ...
//     EXPECT_EQ(kit.CountOf(engine::KitCallKind::Purchase), 1);
//
// Defaults (all changeable): set-up succeeds at once; a fetch succeeds at once with the scripted
// values; rewarded adverts and interstitials are ready, succeed and continue at once; purchases
// succeed at once; a restore reports nothing and succeeds; consent is Unknown.

#include "platform/kit/PublisherKit.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

enum class KitCallKind {
    Initialize,
    FetchRemoteConfig,
    GetRemoteString,
    HasRemoteKey,
    LogEvent,
    IsRewardedReady,
    ShowRewarded,
    IsInterstitialReady,
    ShowInterstitial,
    ShowBanner,
    HideBanner,
    ConsentStatus,
    ShowConsentSettings,
    IsBillingReady,
    RegisterProduct,
    Purchase,
    RestorePurchases,
    GetLocalizedPrice,
};

const char* KitCallKindName(KitCallKind kind);

struct KitCall {
    KitCallKind kind = KitCallKind::Initialize;
    // The event name, placement, product id or remote key of the call; empty for the others.
    std::string name;
    // LogEvent only: the parameters as passed, in order.
    AnalyticsParams params;
    // Time::frameCount when the call was made.
    int frame = 0;
};

class ScriptedKit : public PublisherKit {
public:
    ScriptedKit() = default;

    // --- Answers ---
    // The billing set-up that Initialize announces.
    void SetBillingAnswer(bool ready, std::string error = "None", float delaySeconds = 0.0f);
    // The values a successful fetch makes visible (replacing the earlier ones).
    void SetRemoteValues(std::map<std::string, std::string> values) { serverValues_ = std::move(values); }
    void SetRemoteValue(const std::string& key, const std::string& value) { serverValues_[key] = value; }
    // deliver false: the fetch never ends. Applies to the fetches started afterwards.
    void SetFetchAnswer(bool deliver, bool success, float delaySeconds = 0.0f);
    void SetFetchOnInitialize(bool fetch) { fetchOnInitialize_ = fetch; }
    // Changes the ready state at once and queues OnRewardedReadyChanged when it changed.
    void SetRewardedReady(bool ready);
    void SetRewardedAnswer(AdResult result, float delaySeconds = 0.0f);
    void SetInterstitialReady(bool ready) { interstitialReady_ = ready; }
    void SetInterstitialDelay(float delaySeconds) { interstitialDelay_ = delaySeconds; }
    // How often each continue callback is called (default 1): a faulty kit that repeats it, or
    // one that never hands the player back (0). Negative counts as 0.
    void SetInterstitialContinueCount(int count) { interstitialContinues_ = count < 0 ? 0 : count; }
    void SetConsent(Consent consent) { consent_ = consent; }
    // The answer to purchases of one product; other products get the default answer.
    void SetPurchaseAnswer(const std::string& productId, PurchaseStatus status, std::string error = "None",
                           float delaySeconds = 0.0f);
    void SetDefaultPurchaseAnswer(PurchaseStatus status, std::string error = "None",
                                  float delaySeconds = 0.0f);
    // The products a restore reports (in this order) and its result.
    void SetRestoreAnswer(std::vector<std::string> productIds, bool success = true,
                          float delaySeconds = 0.0f);
    // A purchase the store reports without a request (one pending from an earlier run).
    void QueuePurchaseNotice(PurchaseResult result, float delaySeconds = 0.0f);

    // --- Records ---
    const std::vector<KitCall>& Calls() const { return calls_; }
    std::vector<KitCall> CallsOf(KitCallKind kind) const;
    int CountOf(KitCallKind kind) const;
    void ClearCalls() { calls_.clear(); }

    // --- PublisherKit ---
    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }
    void FetchRemoteConfig() override;
    std::string GetRemoteString(std::string_view key, std::string_view fallback = "") const override;
    bool HasRemoteKey(std::string_view key) const override;
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;
    bool IsRewardedReady() const override;
    void ShowRewarded(const std::string& placement, RewardedCallback onResult) override;
    bool IsInterstitialReady() const override;
    void ShowInterstitial(const std::string& placement, ContinueCallback onContinue) override;
    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }
    Consent ConsentStatus() const override;
    void ShowConsentSettings() override;
    bool IsBillingReady() const override;
    void RegisterProduct(const std::string& productId, ProductKind kind,
                         const std::string& priceText) override;
    void Purchase(const std::string& productId, PurchaseCallback onResult) override;
    void RestorePurchases(RestoreCallback onDone) override;
    std::string GetLocalizedPrice(const std::string& productId) const override;

private:
    struct PurchaseAnswer {
        PurchaseStatus status = PurchaseStatus::Success;
        std::string error = "None";
        float delay = 0.0f;
    };

    void Record(KitCallKind kind, std::string name = {}, AnalyticsParams params = {}) const;
    void AnnounceBilling();

    mutable std::vector<KitCall> calls_;

    bool initialized_ = false;
    bool billingAnswerReady_ = true;
    std::string billingError_ = "None";
    float billingDelay_ = 0.0f;
    bool billingSetUpDone_ = false;
    bool billingReady_ = false;

    std::map<std::string, std::string> serverValues_;
    std::map<std::string, std::string, std::less<>> activeValues_;
    bool fetchOnInitialize_ = true;
    bool fetchDelivers_ = true;
    bool fetchSucceeds_ = true;
    float fetchDelay_ = 0.0f;

    bool rewardedReady_ = true;
    AdResult rewardedResult_ = AdResult::Success;
    float rewardedDelay_ = 0.0f;
    bool interstitialReady_ = true;
    float interstitialDelay_ = 0.0f;
    int interstitialContinues_ = 1;
    bool bannerShown_ = false;
    Consent consent_ = Consent::Unknown;

    std::map<std::string, PurchaseAnswer> purchaseAnswers_;
    PurchaseAnswer defaultPurchase_;
    std::map<std::string, std::string> prices_;
    std::vector<std::string> restoreProducts_;
    bool restoreSucceeds_ = true;
    float restoreDelay_ = 0.0f;
    int transactions_ = 0;
};

} // namespace engine
