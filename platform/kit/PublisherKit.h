#pragma once
// The publisher kit: set-up, remote configuration, analytics, rewarded and interstitial adverts,
// the banner, privacy consent and billing, as the game sees them. The game reaches it through
// PublisherKit::Instance(); the desktop build and the tests plug in a stand-in (LocalKit,
// ScriptedKit) through SetInstance.
//
// Delivery rule, kept by every implementation: each callback and notice runs on the main thread
// in a LATER frame than the request that caused it, never inside the request call. Answers wait
// in the kit's queue; KitSystem (an EngineSystem) runs the due ones in BeginFrame. Delays are in
// real seconds (Time::realtimeSinceStartup), so a paused game (time scale 0) still gets them.

#include "platform/core/Event.h"
#include "platform/kit/KitQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

// One analytics parameter value. Game-side 32-bit ints and floats widen losslessly.
using AnalyticsValue = std::variant<int64_t, double, std::string, bool>;
// Parameters in the order the game added them; the kit keeps that order.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsValue>>;

// Outcome of a rewarded advert. Only Success means "watched to the end".
enum class AdResult { Success, Failed, Closed };

// The recorded privacy choice. Granted: personalised adverts; Denied: non-personalised.
enum class Consent { Unknown, Granted, Denied };

// Lasting products (no adverts, packs) come back on restore; consumables (gems) do not.
enum class ProductKind { Consumable, Lasting };

enum class PurchaseStatus { Success, Cancelled, Failed };

struct PurchaseResult {
    std::string productId;
    PurchaseStatus status = PurchaseStatus::Failed;
    // "None" on success; otherwise the store's error name ("UserCancelled", "ProductUnavailable",
    // "BillingUnavailable", ...).
    std::string error = "None";
    // Empty unless status is Success.
    std::string transactionId;
    // Reported by RestorePurchases rather than by a Purchase call.
    bool restored = false;

    bool success() const { return status == PurchaseStatus::Success; }
};

const char* AdResultName(AdResult result);
const char* ConsentName(Consent consent);
const char* PurchaseStatusName(PurchaseStatus status);

class PublisherKit {
public:
    using RewardedCallback = std::function<void(AdResult)>;
    using ContinueCallback = std::function<void()>;
    using PurchaseCallback = std::function<void(const PurchaseResult&)>;
    using RestoreCallback = std::function<void(bool success)>;

    PublisherKit() = default;
    virtual ~PublisherKit() = default;
    PublisherKit(const PublisherKit&) = delete;
    PublisherKit& operator=(const PublisherKit&) = delete;

    // The kit in use. When none was set: a LocalKit configured from <data>/kit.json (defaults,
    // with a log line, when that file is missing or bad). Also makes sure the current engine has
    // its KitSystem.
    static PublisherKit& Instance();
    // Replaces the kit in use; null goes back to the default on the next Instance(). Answers still
    // queued in the old kit are dropped with it. Safe to call from inside a kit callback (the old
    // kit is released once the running dispatch ends).
    static void SetInstance(std::unique_ptr<PublisherKit> kit);
    // Runs the due answers of the kit in use, if any kit exists. Called by KitSystem every frame.
    static void DispatchInstance();

    // --- Set-up ---
    // Starts the kit: billing, advert loading and (unless configured otherwise) the remote fetch.
    // Idempotent: a later call starts nothing again but announces the billing state once more,
    // so a listener that subscribed late still hears OnBillingInitialized.
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    // --- Remote configuration ---
    // Starts a fetch; OnRemoteConfigFetched reports its end. Values change only when it succeeds.
    virtual void FetchRemoteConfig() = 0;
    // The fetched value of `key`, or `fallback` when there is none.
    virtual std::string GetRemoteString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual bool HasRemoteKey(std::string_view key) const = 0;
    // Raised once per finished fetch with whether it succeeded.
    Event<bool>& OnRemoteConfigFetched() { return onRemoteConfigFetched_; }

    // --- Analytics ---
    // Records one event; the parameter order is kept. No answer.
    virtual void LogEvent(const std::string& name, const AnalyticsParams& params) = 0;

    // --- Rewarded adverts ---
    virtual bool IsRewardedReady() const = 0;
    // Raised whenever the ready state changes.
    Event<bool>& OnRewardedReadyChanged() { return onRewardedReadyChanged_; }
    // Shows one advert at `placement`. `onResult` (may be empty) is called exactly once; when no
    // advert is ready it gets Failed (in a later frame, like every answer).
    virtual void ShowRewarded(const std::string& placement, RewardedCallback onResult) = 0;

    // --- Interstitial adverts ---
    // Carries the kit's pacing: false between adverts.
    virtual bool IsInterstitialReady() const = 0;
    // `onContinue` (may be empty) is called exactly once, when the player is back in the game
    // (also when nothing could be shown).
    virtual void ShowInterstitial(const std::string& placement, ContinueCallback onContinue) = 0;

    // --- Banner ---
    virtual void ShowBanner(const std::string& placement) = 0;
    virtual void HideBanner() = 0;
    virtual bool IsBannerShown() const = 0;

    // --- Consent ---
    virtual Consent ConsentStatus() const = 0;
    virtual void ShowConsentSettings() = 0;

    // --- Billing ---
    virtual bool IsBillingReady() const = 0;
    // End of the billing set-up: (true, "None") or (false, error name).
    Event<bool, std::string>& OnBillingInitialized() { return onBillingInitialized_; }
    // Adds or replaces a catalogue entry. `priceText` is what GetLocalizedPrice shows.
    virtual void RegisterProduct(const std::string& productId, ProductKind kind,
                                 const std::string& priceText) = 0;
    // Buys `productId`. Every outcome (success, cancel, failure) goes first to `onResult`
    // (may be empty), then, in the same frame, to OnPurchased.
    virtual void Purchase(const std::string& productId, PurchaseCallback onResult) = 0;
    // Every purchase outcome the store reports: bought through Purchase, restored, or pending
    // from an earlier run.
    Event<const PurchaseResult&>& OnPurchased() { return onPurchased_; }
    // Reports each owned lasting product through OnPurchased (restored = true), then tells
    // `onDone` (may be empty) and OnRestored, in that order, whether the restore worked.
    virtual void RestorePurchases(RestoreCallback onDone) = 0;
    Event<bool>& OnRestored() { return onRestored_; }
    // The store's price text of a registered product; empty before billing is ready or for an
    // unknown product.
    virtual std::string GetLocalizedPrice(const std::string& productId) const = 0;

    // --- Delivery ---
    // Runs the answers that are due (see the delivery rule above); returns how many ran.
    int DispatchDue() { return queue_.DispatchDue(); }
    size_t PendingCount() const { return queue_.PendingCount(); }

protected:
    // Queues `action` to run `delaySeconds` real seconds from now, never before the next frame.
    // Negative or NaN delays count as 0.
    void Post(float delaySeconds, std::function<void()> action);

    Event<bool> onRemoteConfigFetched_;
    Event<bool> onRewardedReadyChanged_;
    Event<bool, std::string> onBillingInitialized_;
    Event<const PurchaseResult&> onPurchased_;
    Event<bool> onRestored_;

private:
    KitQueue queue_;
};

} // namespace engine
