#pragma once
// The default publisher kit of the desktop build: everything works without a network, on the
// timings of LocalKitDef (data/kit.json). Adverts become ready after a delay, play for a few real
// seconds and end with the configured result; purchases end with the configured result and
// lasting ones are remembered in the kit's own store file, so RestorePurchases returns them in
// later runs; remote values come from a JSON file of the data folder; analytics events are
// appended as JSON lines to a file of the persistent-data folder.
//
// Requests and outcomes are written to the engine log with the prefix "[LocalKit]".

#include "platform/kit/AnalyticsLog.h"
#include "platform/kit/KitPurchaseStore.h"
#include "platform/kit/LocalKitDef.h"
#include "platform/kit/PublisherKit.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class LocalKit : public PublisherKit {
public:
    explicit LocalKit(const LocalKitDef& def = {});
    ~LocalKit() override;

    // A kit configured by LocalKitDef::LoadFromDataFolder().
    static std::unique_ptr<LocalKit> FromDataFolder();

    const LocalKitDef& def() const { return def_; }

    void Initialize() override;
    bool IsInitialized() const override { return initialized_; }

    // Reads the remote values file when the fetch ends. A missing or bad file, or a path that is
    // empty, absolute or contains "..", makes the fetch fail (logged); the values stay as they were.
    void FetchRemoteConfig() override;
    std::string GetRemoteString(std::string_view key, std::string_view fallback = "") const override;
    bool HasRemoteKey(std::string_view key) const override;

    // An empty name is refused with a warning.
    void LogEvent(const std::string& name, const AnalyticsParams& params) override;

    bool IsRewardedReady() const override { return rewarded_ == AdState::Ready; }
    void ShowRewarded(const std::string& placement, RewardedCallback onResult) override;

    bool IsInterstitialReady() const override { return interstitial_ == AdState::Ready; }
    void ShowInterstitial(const std::string& placement, ContinueCallback onContinue) override;

    void ShowBanner(const std::string& placement) override;
    void HideBanner() override;
    bool IsBannerShown() const override { return bannerShown_; }

    // What the stand-in shows on screen now, for a window to draw: the placement of the advert
    // playing ("" when none) and whether it is an interstitial.
    const std::string& showingPlacement() const { return showingPlacement_; }
    bool showingInterstitial() const { return interstitial_ == AdState::Showing; }

    Consent ConsentStatus() const override { return def_.consent; }
    // The stand-in has nothing to ask; it logs the request.
    void ShowConsentSettings() override;

    bool IsBillingReady() const override { return billingReady_; }
    void RegisterProduct(const std::string& productId, ProductKind kind,
                         const std::string& priceText) override;
    // Fails with "BillingUnavailable" before billing is ready and "ProductUnavailable" for a
    // product that is not in the catalogue; otherwise ends with def().purchaseResult.
    void Purchase(const std::string& productId, PurchaseCallback onResult) override;
    void RestorePurchases(RestoreCallback onDone) override;
    std::string GetLocalizedPrice(const std::string& productId) const override;

private:
    enum class AdState { Unavailable, Loading, Ready, Showing };

    void LoadRewarded(float delay);
    void LoadInterstitial(float delay);
    void FinishFetch();
    // Reads the remote values file into `values`; false (logged) when it cannot.
    bool ReadRemoteValues(std::map<std::string, std::string, std::less<>>& values) const;
    void FinishPurchase(const std::string& productId, const PurchaseCallback& onResult);
    void FinishRestore(const RestoreCallback& onDone);
    void AnnounceBilling();
    KitPurchaseStore* Store();
    std::string NextTransactionId();

    LocalKitDef def_;
    bool initialized_ = false;
    bool billingSetUpDone_ = false;
    bool billingReady_ = false;
    std::map<std::string, std::string, std::less<>> remote_;
    AdState rewarded_ = AdState::Unavailable;
    AdState interstitial_ = AdState::Unavailable;
    bool bannerShown_ = false;
    std::string showingPlacement_;
    std::map<std::string, LocalKitProduct, std::less<>> catalogue_;
    KitPurchaseStore store_;
    bool storeTried_ = false;
    AnalyticsLog analytics_;
    bool analyticsTried_ = false;
    uint64_t transactions_ = 0;
};

} // namespace engine
