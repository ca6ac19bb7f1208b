/*
 * Simulates a publisher kit: a request logs or changes state, then posts a callback whose delay
 * comes from def_, and that callback settles the outcome. Adverts move from Loading to Ready to
 * Showing and back to Loading, while billing depends on billingReady_, which stays false until the
 * timer posted by Initialize has run. The purchase store and the analytics file are opened on
 * first use and tried once. Posted callbacks capture this, so none may run after the kit is
 * destroyed.
 */
#include "platform/kit/LocalKit.h"

#include "platform/core/Debug.h"
#include "platform/services/Clock.h"
#include "platform/services/Files.h"
#include "platform/services/Json.h"
#include "platform/time/Time.h"

#include <utility>

namespace engine {
namespace {

const char* kPrefix = "[LocalKit] ";

// Names from the settings file stay inside their folder: no absolute paths, no "..", no NUL.
bool IsSafeRelativeName(std::string_view name) {
    // The emptiness test comes first because front() needs a character. The search for ".." is a
    // plain substring match, so a name such as "a..b.json" is refused as well.
    return !name.empty() && name.front() != '/' && name.find("..") == std::string_view::npos &&
           name.find('\0') == std::string_view::npos;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

} // namespace

LocalKit::LocalKit(const LocalKitDef& def) : def_(def) {
    for (const LocalKitProduct& product : def_.products) {
        // When the settings list an id twice, the later entry wins.
        catalogue_[product.id] = product;
    }
}

LocalKit::~LocalKit() = default;

std::unique_ptr<LocalKit> LocalKit::FromDataFolder() {
    return std::make_unique<LocalKit>(LocalKitDef::LoadFromDataFolder());
}

void LocalKit::Initialize() {
    if (initialized_) {
        // A repeated call starts no new timers or loads. It repeats the billing announcement if
        // setup has ended; otherwise the announcement still pending from the first call serves
        // both.
        if (billingSetUpDone_) {
            Post(0.0f, [this] { AnnounceBilling(); });
        }
        return;
    }
    initialized_ = true;
    Debug::Log(std::string(kPrefix) + "Initialized");
    Post(def_.billingInitSeconds, [this] {
        // Setup counts as done even when billing is unavailable, so a later Initialize can still
        // announce that outcome.
        billingSetUpDone_ = true;
        billingReady_ = def_.billingAvailable;
        AnnounceBilling();
    });
    // Without this load the state stays Unavailable, and every ShowRewarded takes the not-ready
    // path.
    if (def_.rewardedAvailable) {
        LoadRewarded(def_.rewardedReadySeconds);
    }
    if (def_.interstitialAvailable) {
        LoadInterstitial(def_.interstitialReadySeconds);
    }
    if (def_.fetchOnInitialize) {
        FetchRemoteConfig();
    }
}

void LocalKit::AnnounceBilling() {
    onBillingInitialized_.Invoke(billingReady_, billingReady_ ? "None" : "BillingUnavailable");
}

// --- Remote configuration ---

void LocalKit::FetchRemoteConfig() {
    // Nothing is posted in this case, so the request never raises onRemoteConfigFetched_.
    if (def_.fetchOutcome == RemoteFetchOutcome::Never) {
        Debug::Log(std::string(kPrefix) + "Remote config fetch started; set to never finish");
        return;
    }
    Post(def_.fetchSeconds, [this] { FinishFetch(); });
}

void LocalKit::FinishFetch() {
    bool success = false;
    if (def_.fetchOutcome == RemoteFetchOutcome::Success) {
        // Values are gathered in a local map that replaces remote_ as a whole. A key from an
        // earlier fetch that the new file lacks is therefore gone after a success, while a failure
        // leaves remote_ alone.
        std::map<std::string, std::string, std::less<>> values;
        success = ReadRemoteValues(values);
        if (success) {
            remote_ = std::move(values);
        }
    }
    Debug::Log(std::string(kPrefix) + "Remote config fetched: " + (success ? "True" : "False"));
    onRemoteConfigFetched_.Invoke(success);
}

bool LocalKit::ReadRemoteValues(std::map<std::string, std::string, std::less<>>& values) const {
    if (!IsSafeRelativeName(def_.remoteConfigFile)) {
        Debug::LogError(std::string(kPrefix) + "refused the remote values file name " +
                        Quoted(def_.remoteConfigFile) + " (empty, absolute or containing \"..\")");
        return false;
    }
    const std::string path = Files::DataPath() + "/" + def_.remoteConfigFile;
    std::string text;
    if (!Files::ReadText(path, text)) {
        Debug::LogWarning(std::string(kPrefix) + "no remote values file " + Quoted(path) +
                          "; the fetch fails");
        return false;
    }
    nlohmann::json root;
    std::string error;
    if (!Json::Parse(text, root, &error) || !root.is_object()) {
        Debug::LogError(std::string(kPrefix) + "bad remote values file " + Quoted(path) + ": " +
                        (error.empty() ? "it must be a JSON object" : error));
        return false;
    }
    for (auto it = root.begin(); it != root.end(); ++it) {
        const nlohmann::json& value = *it;
        if (value.is_string()) {
            values[it.key()] = value.get<std::string>();
        } else if (value.is_number() || value.is_boolean()) {
            // Remote values are texts; a number or flag written bare means its JSON text.
            values[it.key()] = value.dump();
        } else {
            Debug::LogWarning(std::string(kPrefix) + "remote value " + Quoted(it.key()) + " in " +
                              Quoted(path) + " is not a text, number or flag; skipped");
        }
    }
    return true;
}

std::string LocalKit::GetRemoteString(std::string_view key, std::string_view fallback) const {
    // The map's std::less<> lets find take the string_view directly, without building a
    // std::string. A key stored with an empty text returns that empty text, not the fallback.
    auto it = remote_.find(key);
    return it == remote_.end() ? std::string(fallback) : it->second;
}

bool LocalKit::HasRemoteKey(std::string_view key) const {
    return remote_.find(key) != remote_.end();
}

// --- Analytics ---

void LocalKit::LogEvent(const std::string& name, const AnalyticsParams& params) {
    if (name.empty()) {
        Debug::LogWarning(std::string(kPrefix) + "refused an analytics event without a name");
        return;
    }
    if (def_.analyticsEcho) {
        Debug::Log("[Analytics] " + AnalyticsLog::Line(name, params, Time::realtimeSinceStartup));
    }
    // An empty file name switches off the file only; the echo above has already been written.
    if (def_.analyticsFile.empty()) {
        return;
    }
    // The flag is set before the attempt, so a path that fails to resolve or open is not tried
    // again for every event. Append then just returns false.
    if (!analyticsTried_) {
        analyticsTried_ = true;
        if (const std::optional<std::string> path = Files::ResolveInPersistent(def_.analyticsFile)) {
            analytics_.Open(*path);
        }
    }
    analytics_.Append(name, params, Time::realtimeSinceStartup);
}

// --- Adverts ---

void LocalKit::LoadRewarded(float delay) {
    rewarded_ = AdState::Loading;
    Post(delay, [this] {
        // The state is checked again when the timer runs, so the callback changes nothing unless
        // the advert is still loading.
        if (rewarded_ == AdState::Loading) {
            rewarded_ = AdState::Ready;
            onRewardedReadyChanged_.Invoke(true);
        }
    });
}

void LocalKit::LoadInterstitial(float delay) {
    interstitial_ = AdState::Loading;
    Post(delay, [this] {
        if (interstitial_ == AdState::Loading) {
            // Unlike the rewarded advert, this raises no event; the game learns of it through
            // IsInterstitialReady.
            interstitial_ = AdState::Ready;
        }
    });
}

void LocalKit::ShowRewarded(const std::string& placement, RewardedCallback onResult) {
    if (rewarded_ != AdState::Ready) {
        Debug::Log(std::string(kPrefix) + "Rewarded advert not ready at " + Quoted(placement));
        // The refusal is posted too, so onResult never runs inside the ShowRewarded call that
        // supplied it.
        Post(0.0f, [onResult = std::move(onResult)] {
            if (onResult) {
                onResult(AdResult::Failed);
            }
        });
        return;
    }
    Debug::Log(std::string(kPrefix) + "Rewarded advert shown at " + Quoted(placement));
    rewarded_ = AdState::Showing;
    showingPlacement_ = placement;
    // Posted ahead of the ending, so that even with a show time of 0 the "not ready" notice is
    // queued before the result.
    Post(0.0f, [this] { onRewardedReadyChanged_.Invoke(false); });
    Post(def_.rewardedShowSeconds, [this, placement, onResult = std::move(onResult)] {
        const AdResult result = def_.rewardedResult;
        showingPlacement_.clear();
        Debug::Log(std::string(kPrefix) + "Rewarded advert at " + Quoted(placement) +
                   " ended: " + AdResultName(result));
        // Reloading starts before the caller hears the result. Inside onResult the advert is
        // therefore Loading, and another ShowRewarded made there answers Failed.
        LoadRewarded(def_.rewardedReloadSeconds);
        if (onResult) {
            onResult(result);
        }
    });
}

void LocalKit::ShowInterstitial(const std::string& placement, ContinueCallback onContinue) {
    if (interstitial_ != AdState::Ready) {
        Debug::Log(std::string(kPrefix) + "Interstitial not ready at " + Quoted(placement));
        // The caller's continuation is still posted when no advert can play, so a game waiting for
        // it does not stall.
        Post(0.0f, std::move(onContinue));
        return;
    }
    Debug::Log(std::string(kPrefix) + "Interstitial shown at " + Quoted(placement));
    interstitial_ = AdState::Showing;
    showingPlacement_ = placement;
    Post(def_.interstitialShowSeconds, [this, onContinue = std::move(onContinue)] {
        showingPlacement_.clear();
        // The interval is counted from the end of this advert and doubles as the loading time of
        // the next one.
        LoadInterstitial(def_.interstitialIntervalSeconds);
        if (onContinue) {
            onContinue();
        }
    });
}

void LocalKit::ShowBanner(const std::string& placement) {
    // Only the change from hidden to shown is logged; a call for another placement while the
    // banner is up has no visible effect.
    if (!bannerShown_) {
        Debug::Log(std::string(kPrefix) + "Banner shown at " + Quoted(placement));
    }
    bannerShown_ = true;
}

void LocalKit::HideBanner() {
    if (bannerShown_) {
        Debug::Log(std::string(kPrefix) + "Banner hidden");
    }
    bannerShown_ = false;
}

void LocalKit::ShowConsentSettings() {
    Debug::Log(std::string(kPrefix) + "Consent settings opened (consent stays " + ConsentName(def_.consent) +
               ")");
}

// --- Billing ---

void LocalKit::RegisterProduct(const std::string& productId, ProductKind kind, const std::string& priceText) {
    if (productId.empty()) {
        Debug::LogWarning(std::string(kPrefix) + "refused to register a product without an id");
        return;
    }
    // Replaces the kind and price of an entry with the same id, including one that came from the
    // settings.
    catalogue_[productId] = LocalKitProduct{productId, kind, priceText};
}

void LocalKit::Purchase(const std::string& productId, PurchaseCallback onResult) {
    Debug::Log(std::string(kPrefix) + "Purchase of " + Quoted(productId) + " started");
    // No check is made yet; FinishPurchase judges the state at the end of the wait. If billing
    // needs 1 s and a purchase 2 s, a purchase started together with Initialize finds billing
    // ready.
    Post(def_.purchaseSeconds,
         [this, productId, onResult = std::move(onResult)] { FinishPurchase(productId, onResult); });
}

void LocalKit::FinishPurchase(const std::string& productId, const PurchaseCallback& onResult) {
    // The failure branches below set only the error text and rely on the status a new
    // PurchaseResult starts with.
    PurchaseResult result;
    result.productId = productId;
    auto product = catalogue_.find(productId);
    if (!billingReady_) {
        result.error = "BillingUnavailable";
    } else if (product == catalogue_.end()) {
        Debug::LogWarning(std::string(kPrefix) + "the product " + Quoted(productId) +
                          " is not in the catalogue");
        result.error = "ProductUnavailable";
    } else if (def_.purchaseResult == PurchaseStatus::Cancelled) {
        result.status = PurchaseStatus::Cancelled;
        result.error = "UserCancelled";
    } else if (def_.purchaseResult == PurchaseStatus::Failed) {
        result.error = "PurchaseFailed";
    } else {
        result.status = PurchaseStatus::Success;
        result.error = "None";
        result.transactionId = NextTransactionId();
        // Consumables are not written to the store, so a restore does not return them.
        if (product->second.kind == ProductKind::Lasting) {
            if (KitPurchaseStore* store = Store()) {
                const int64_t unixSeconds =
                    (Clock::UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
                // The row is written before any callback runs. If the write fails, the store logs
                // it and the purchase still ends as a success.
                store->Remember(productId, result.transactionId, unixSeconds);
            }
        }
    }
    Debug::Log(std::string(kPrefix) + "Purchase of " + Quoted(productId) + " ended: " +
               PurchaseStatusName(result.status) + (result.success() ? "" : " (" + result.error + ")"));
    // The caller's own callback runs before the general onPurchased_ event, and both receive the
    // same result.
    if (onResult) {
        onResult(result);
    }
    onPurchased_.Invoke(result);
}

void LocalKit::RestorePurchases(RestoreCallback onDone) {
    Debug::Log(std::string(kPrefix) + "Restore started");
    Post(def_.restoreSeconds, [this, onDone = std::move(onDone)] { FinishRestore(onDone); });
}

void LocalKit::FinishRestore(const RestoreCallback& onDone) {
    // Stays empty when billing is not ready, the store is not open or the read fails, and each of
    // these ends the restore as a failure. An open store without rows gives an empty list instead,
    // which is a success with 0 products.
    std::optional<std::vector<OwnedProduct>> owned;
    if (billingReady_) {
        if (KitPurchaseStore* store = Store()) {
            owned = store->Owned();
        }
    }
    const bool success = owned.has_value();
    if (success) {
        // Every restored product is announced through onPurchased_ before onDone and onRestored_
        // report the end, so the game's ownership can be up to date by then.
        for (const OwnedProduct& product : *owned) {
            PurchaseResult result;
            result.productId = product.productId;
            result.status = PurchaseStatus::Success;
            result.transactionId = product.transactionId;
            result.restored = true;
            onPurchased_.Invoke(result);
        }
    }
    Debug::Log(std::string(kPrefix) + "Restore ended: " + (success ? "True" : "False") + ", " +
               std::to_string(success ? owned->size() : 0) + " products");
    if (onDone) {
        onDone(success);
    }
    onRestored_.Invoke(success);
}

std::string LocalKit::GetLocalizedPrice(const std::string& productId) const {
    // An empty text stands for both "billing not ready" and "unknown product".
    if (!billingReady_) {
        return "";
    }
    auto it = catalogue_.find(productId);
    return it == catalogue_.end() ? std::string() : it->second.price;
}

// Opens the store on first need and remembers that it tried, so after a failure each later call
// returns null without another attempt. The pointer refers to a member, so callers must not delete
// it or keep it beyond the kit.
KitPurchaseStore* LocalKit::Store() {
    if (!storeTried_) {
        storeTried_ = true;
        if (def_.purchaseStoreFile.empty()) {
            Debug::LogWarning(std::string(kPrefix) +
                              "no purchase store file is set; purchases are not remembered");
        } else if (const std::optional<std::string> path =
                       Files::ResolveInPersistent(def_.purchaseStoreFile)) {
            store_.Open(*path);
        }
    }
    return store_.IsOpen() ? &store_ : nullptr;
}

std::string LocalKit::NextTransactionId() {
    const int64_t unixSeconds =
        (Clock::UtcNow().Ticks() - DateTime::UnixEpochTicks) / TimeSpan::TicksPerSecond;
    // The counter separates ids made within the same second, for example "local-1700000000-1" and
    // "local-1700000000-2". It starts again with each kit, where the time part tells the runs
    // apart.
    return "local-" + std::to_string(unixSeconds) + "-" + std::to_string(++transactions_);
}

} // namespace engine
