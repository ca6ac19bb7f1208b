/*
 * Answers kit requests from values set beforehand and records the calls made on it, so a test can
 * choose each outcome and then inspect what the game asked for. Setters store an answer, a request
 * records itself and queues that answer through Post, and the callback or event runs at a later
 * dispatch. Plain queries answer at once from the current state. Some answers are fixed when the
 * request is made and others are read at delivery, so the moment a setter is called matters.
 */
#include "platform/kit/ScriptedKit.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

const char* KitCallKindName(KitCallKind kind) {
    switch (kind) {
    case KitCallKind::Initialize:
        return "Initialize";
    case KitCallKind::FetchRemoteConfig:
        return "FetchRemoteConfig";
    case KitCallKind::GetRemoteString:
        return "GetRemoteString";
    case KitCallKind::HasRemoteKey:
        return "HasRemoteKey";
    case KitCallKind::LogEvent:
        return "LogEvent";
    case KitCallKind::IsRewardedReady:
        return "IsRewardedReady";
    case KitCallKind::ShowRewarded:
        return "ShowRewarded";
    case KitCallKind::IsInterstitialReady:
        return "IsInterstitialReady";
    case KitCallKind::ShowInterstitial:
        return "ShowInterstitial";
    case KitCallKind::ShowBanner:
        return "ShowBanner";
    case KitCallKind::HideBanner:
        return "HideBanner";
    case KitCallKind::ConsentStatus:
        return "ConsentStatus";
    case KitCallKind::ShowConsentSettings:
        return "ShowConsentSettings";
    case KitCallKind::IsBillingReady:
        return "IsBillingReady";
    case KitCallKind::RegisterProduct:
        return "RegisterProduct";
    case KitCallKind::Purchase:
        return "Purchase";
    case KitCallKind::RestorePurchases:
        return "RestorePurchases";
    case KitCallKind::GetLocalizedPrice:
        return "GetLocalizedPrice";
    }
    // Reached only by a value that matches no enumerator.
    return "?";
}

// --- Answers ---

void ScriptedKit::SetBillingAnswer(bool ready, std::string error, float delaySeconds) {
    // The queued set-up step reads the ready flag when it runs, so a change made after Initialize
    // but before delivery still counts. The delay is read by Initialize itself, so a later change
    // to it has no effect on a set-up already queued.
    billingAnswerReady_ = ready;
    billingError_ = std::move(error);
    billingDelay_ = delaySeconds;
}

void ScriptedKit::SetFetchAnswer(bool deliver, bool success, float delaySeconds) {
    fetchDelivers_ = deliver;
    fetchSucceeds_ = success;
    fetchDelay_ = delaySeconds;
}

void ScriptedKit::SetRewardedReady(bool ready) {
    // Setting the same state again queues no notice, so listeners hear real changes only.
    if (ready == rewardedReady_) {
        return;
    }
    // The flag flips now and the notice follows later, so IsRewardedReady can already return the
    // new value before listeners hear of it. Each notice carries its own captured value: true then
    // false within one frame queues two notices, not two copies of the last state.
    rewardedReady_ = ready;
    Post(0.0f, [this, ready] { onRewardedReadyChanged_.Invoke(ready); });
}

void ScriptedKit::SetRewardedAnswer(AdResult result, float delaySeconds) {
    rewardedResult_ = result;
    rewardedDelay_ = delaySeconds;
}

void ScriptedKit::SetPurchaseAnswer(const std::string& productId, PurchaseStatus status, std::string error,
                                    float delaySeconds) {
    // A second call for the same product replaces its earlier answer, which then serves each later
    // purchase of it, not just the next one.
    purchaseAnswers_[productId] = PurchaseAnswer{status, std::move(error), delaySeconds};
}

void ScriptedKit::SetDefaultPurchaseAnswer(PurchaseStatus status, std::string error, float delaySeconds) {
    defaultPurchase_ = PurchaseAnswer{status, std::move(error), delaySeconds};
}

void ScriptedKit::SetRestoreAnswer(std::vector<std::string> productIds, bool success, float delaySeconds) {
    restoreProducts_ = std::move(productIds);
    restoreSucceeds_ = success;
    restoreDelay_ = delaySeconds;
}

void ScriptedKit::QueuePurchaseNotice(PurchaseResult result, float delaySeconds) {
    // Raises OnPurchased with no Purchase call behind it, as for a purchase pending from an
    // earlier run. It adds no entry to the recorded calls.
    Post(delaySeconds, [this, result = std::move(result)] { onPurchased_.Invoke(result); });
}

// --- Records ---

void ScriptedKit::Record(KitCallKind kind, std::string name, AnalyticsParams params) const {
    // Const so that the query methods can record themselves too. The frame number is the one of
    // the request, not of its answer.
    calls_.push_back(KitCall{kind, std::move(name), std::move(params), Time::frameCount});
}

// Returns copies in call order, so the result stays valid while further calls are recorded.
std::vector<KitCall> ScriptedKit::CallsOf(KitCallKind kind) const {
    std::vector<KitCall> found;
    std::copy_if(calls_.begin(), calls_.end(), std::back_inserter(found),
                 [kind](const KitCall& call) { return call.kind == kind; });
    return found;
}

int ScriptedKit::CountOf(KitCallKind kind) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(),
                                          [kind](const KitCall& call) { return call.kind == kind; }));
}

// --- PublisherKit ---

void ScriptedKit::Initialize() {
    Record(KitCallKind::Initialize);
    // A repeated call is still recorded but starts no set-up or fetch. If the first set-up is
    // still pending, nothing is queued, because its own announcement will reach the late listener
    // as well.
    if (initialized_) {
        if (billingSetUpDone_) {
            Post(0.0f, [this] { AnnounceBilling(); });
        }
        return;
    }
    initialized_ = true;
    Post(billingDelay_, [this] {
        // Both flags must be set before announcing, since listeners may query IsBillingReady or
        // call Initialize again from inside the notice.
        billingSetUpDone_ = true;
        billingReady_ = billingAnswerReady_;
        AnnounceBilling();
    });
    if (fetchOnInitialize_) {
        // Goes through the public method, so an automatic fetch also appears in the records, right
        // after Initialize.
        FetchRemoteConfig();
    }
}

void ScriptedKit::AnnounceBilling() {
    // The ready state was fixed at set-up, while the error text is read at each announcement.
    onBillingInitialized_.Invoke(billingReady_, billingReady_ ? std::string("None") : billingError_);
}

void ScriptedKit::FetchRemoteConfig() {
    Record(KitCallKind::FetchRemoteConfig);
    // With delivery switched off the request is recorded, but no notice comes and the active
    // values stay as they are.
    if (!fetchDelivers_) {
        return;
    }
    // Success is fixed at the request, but the server values are copied at delivery, so edits made
    // while the fetch is pending are included.
    const bool success = fetchSucceeds_;
    Post(fetchDelay_, [this, success] {
        if (success) {
            // Clearing first drops keys the server no longer has; insert alone would also keep the
            // old value of an existing key. With active a=1, b=2 and server a=3, the result is
            // just a=3.
            activeValues_.clear();
            activeValues_.insert(serverValues_.begin(), serverValues_.end());
        }
        onRemoteConfigFetched_.Invoke(success);
    });
}

std::string ScriptedKit::GetRemoteString(std::string_view key, std::string_view fallback) const {
    Record(KitCallKind::GetRemoteString, std::string(key));
    auto it = activeValues_.find(key);
    // A key fetched with an empty value returns that empty text, not the fallback.
    return it == activeValues_.end() ? std::string(fallback) : it->second;
}

bool ScriptedKit::HasRemoteKey(std::string_view key) const {
    Record(KitCallKind::HasRemoteKey, std::string(key));
    return activeValues_.find(key) != activeValues_.end();
}

void ScriptedKit::LogEvent(const std::string& name, const AnalyticsParams& params) {
    Record(KitCallKind::LogEvent, name, params);
}

bool ScriptedKit::IsRewardedReady() const {
    Record(KitCallKind::IsRewardedReady);
    return rewardedReady_;
}

void ScriptedKit::ShowRewarded(const std::string& placement, RewardedCallback onResult) {
    Record(KitCallKind::ShowRewarded, placement);
    // Reads the field rather than calling IsRewardedReady, which would add a query the game never
    // made. Result and delay are both settled here, so a readiness change before delivery does not
    // alter them. Showing an advert leaves the ready state untouched.
    const AdResult result = rewardedReady_ ? rewardedResult_ : AdResult::Failed;
    const float delay = rewardedReady_ ? rewardedDelay_ : 0.0f;
    Post(delay, [result, onResult = std::move(onResult)] {
        if (onResult) {
            onResult(result);
        }
    });
}

bool ScriptedKit::IsInterstitialReady() const {
    Record(KitCallKind::IsInterstitialReady);
    return interstitialReady_;
}

void ScriptedKit::ShowInterstitial(const std::string& placement, ContinueCallback onContinue) {
    Record(KitCallKind::ShowInterstitial, placement);
    const float delay = interstitialReady_ ? interstitialDelay_ : 0.0f;
    // The callback is copied on each pass because the configured count may queue it several times;
    // a count of 0 queues none.
    for (int i = 0; i < interstitialContinues_; ++i)
        Post(delay, onContinue);
}

void ScriptedKit::ShowBanner(const std::string& placement) {
    Record(KitCallKind::ShowBanner, placement);
    bannerShown_ = true;
}

void ScriptedKit::HideBanner() {
    Record(KitCallKind::HideBanner);
    bannerShown_ = false;
}

Consent ScriptedKit::ConsentStatus() const {
    Record(KitCallKind::ConsentStatus);
    return consent_;
}

void ScriptedKit::ShowConsentSettings() {
    Record(KitCallKind::ShowConsentSettings);
}

bool ScriptedKit::IsBillingReady() const {
    Record(KitCallKind::IsBillingReady);
    return billingReady_;
}

void ScriptedKit::RegisterProduct(const std::string& productId, ProductKind, const std::string& priceText) {
    Record(KitCallKind::RegisterProduct, productId);
    // Registering a product again replaces its price. The kind is ignored, as restores follow the
    // scripted list instead.
    prices_[productId] = priceText;
}

void ScriptedKit::Purchase(const std::string& productId, PurchaseCallback onResult) {
    Record(KitCallKind::Purchase, productId);
    // Neither the catalogue nor the billing state is consulted: a product without its own answer
    // gets the default one.
    auto it = purchaseAnswers_.find(productId);
    const PurchaseAnswer& answer = it == purchaseAnswers_.end() ? defaultPurchase_ : it->second;
    PurchaseResult result;
    result.productId = productId;
    result.status = answer.status;
    result.error = answer.status == PurchaseStatus::Success ? "None" : answer.error;
    if (result.success()) {
        // The number is taken at the request, so ids follow request order even if delays reorder
        // delivery. If the counter stands at 4, the next successful purchase gets "scripted-5" and
        // a cancelled one uses no number.
        result.transactionId = "scripted-" + std::to_string(++transactions_);
    }
    Post(answer.delay, [this, result = std::move(result), onResult = std::move(onResult)] {
        if (onResult) {
            onResult(result);
        }
        onPurchased_.Invoke(result);
    });
}

void ScriptedKit::RestorePurchases(RestoreCallback onDone) {
    Record(KitCallKind::RestorePurchases);
    const bool success = restoreSucceeds_;
    // Copied at the request, so a later SetRestoreAnswer affects only later restores. A failed
    // restore reports no products, just the final false.
    std::vector<std::string> products = success ? restoreProducts_ : std::vector<std::string>();
    Post(restoreDelay_, [this, success, products = std::move(products), onDone = std::move(onDone)] {
        for (const std::string& productId : products) {
            PurchaseResult result;
            result.productId = productId;
            result.status = PurchaseStatus::Success;
            // Built from the product id alone, so restoring the same product twice gives the same
            // transaction id.
            result.transactionId = "scripted-restore-" + productId;
            result.restored = true;
            onPurchased_.Invoke(result);
        }
        if (onDone) {
            onDone(success);
        }
        onRestored_.Invoke(success);
    });
}

std::string ScriptedKit::GetLocalizedPrice(const std::string& productId) const {
    Record(KitCallKind::GetLocalizedPrice, productId);
    // A price registered before billing is ready stays stored and becomes visible once set-up
    // succeeds.
    if (!billingReady_) {
        return "";
    }
    auto it = prices_.find(productId);
    return it == prices_.end() ? std::string() : it->second;
}

} // namespace engine
