#pragma once
// The level's interstitial adverts: the game's moments ask through TryShowInterstitial; the
// manager applies the blocking rules (no-adverts entitlement, a celebrity in the venue, the
// developer switch), leaves the pacing to the kit's ready test, pauses the game around the
// advert and resumes it when the kit hands the player back. The reward window, the offer that
// may replace an advert, the cut-scene block and the idle rule grow here.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class CutscenesMonitor;
class DebugManager;

// One value per moment that may show an interstitial; each has a fixed placement.
enum class InterstitialType : int32_t {
    None = 0,
    CelebrityCatalog = 1,
    DailyEvents = 2,
    Map = 3,
    ItemPick = 4,
    ItemDrop = 5,
    BoosterClose = 6,
    UpgradeRoom = 7,
    NewRoom = 8,
    Idle = 9,
    FinishBuildingOffer = 10,
    ShopClose = 11,
};

// "ItemPick" for ItemPick; the number in decimal for a value outside the enum.
std::string InterstitialTypeName(InterstitialType type);
// The placement handed to the kit ("Inter_OnItemPick", ...); empty for None, FinishBuildingOffer
// and any value outside the enum.
std::string InterstitialPlacement(InterstitialType type);

class InterstitialAdvManager : public engine::Behaviour {
public:
    // The last manager created wins.
    static inline engine::Ref<InterstitialAdvManager> instance;

    // ---- level data ----
    bool logs = false;                              // write the manager's log lines
    engine::Ref<CutscenesMonitor> cutscenesMonitor; // optional: no advert while a cut-scene plays

    // ---- state ----
    // The no-adverts entitlement: read when the manager starts, set by the no-adverts grants.
    bool NoAdsStatus = false;
    // A celebrity is in the venue (refreshed at every request).
    bool CelebrityEventStatus = false;
    InterstitialType interstitialTypeCur = InterstitialType::None; // last type sent to the kit
    engine::Ref<DebugManager> debugManager;

    void Awake() override;
    void Start() override;

    // The entry of the game's moments: ShowInterstitialAds with the type's placement. Safe to
    // call with no manager in the level (the static form does nothing then).
    void TryShowInterstitial(InterstitialType type);
    static void TryShow(InterstitialType type);
    // The blocking rules and the show. Blocked or not-ready requests only log (with `logs`);
    // nothing is queued. A shown advert pauses the game (when the device has a network and the
    // game is not paused already) until the kit calls RewardedInterstitialResult.
    void ShowInterstitialAds(InterstitialType interstitialType, const std::string& name);
    // The kit's continue callback: the game resumes (always).
    void RewardedInterstitialResult();

    // Whether a request would be blocked now by the entitlement, a celebrity, a playing cut-scene
    // or the developer switch (refreshes CelebrityEventStatus).
    bool IsBlocked();

private:
    void Log(const std::string& line) const;
};
