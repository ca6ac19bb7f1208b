#pragma once
// The level's interstitial adverts: the game's moments ask through TryShowInterstitial; the
// manager applies the blocking rules (no-adverts entitlement, a celebrity in the venue, the
// developer switch, a playing cut-scene), leaves the pacing to the kit's ready test, may show the
// one-time weWorkHard notice instead of one advert, pauses the game around the advert and, when
// the kit hands the player back, resumes it and opens the reward window. A player standing still
// longer than idleDelay asks for an advert too.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>
#include <vector>

class CelebrityAIController;
class CutscenesMonitor;
class DebugManager;
class InterstitialRewardWindow;
class PlayerController;
class PopUp;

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

    static constexpr float kIdleRetrySeconds = 5.0f; // the idle test repeats this much later

    // ---- level data ----
    bool logs = false;                                  // write the manager's log lines
    engine::Ref<CutscenesMonitor> cutscenesMonitor;     // optional: no advert while a cut-scene plays
    engine::Ref<InterstitialRewardWindow> rewardWindow; // optional: opened after every advert
    engine::Ref<PopUp> weWorkHardPopUp;                 // optional: shown once instead of an advert
    int32_t idleDelay = 20;                             // seconds standing still before an advert
    float editorAdsDelay = 150.0f;                      // editor only: seconds between adverts

    // ---- state ----
    // The no-adverts entitlement: read when the manager starts, set by the no-adverts grants.
    bool NoAdsStatus = false;
    // A celebrity is in the venue (refreshed every frame and at every request).
    bool CelebrityEventStatus = false;
    float idleTimer = 0.0f;
    float editorAdsTimer = 150.0f;
    bool editorAdsAllowed = false;
    InterstitialType interstitialTypeCur = InterstitialType::None; // last type sent to the kit
    // Taken when the manager starts (a set value is kept); the scene's instances at each use else.
    engine::Ref<DebugManager> debugManager;
    engine::Ref<PlayerController> playerController;
    engine::Ref<CelebrityAIController> celebrityController;

    void Awake() override;
    void Start() override;
    // The idle rule, the editor pacing and the celebrity status, on game time.
    void Update() override;

    // The entry of the game's moments: ShowInterstitialAds with the type's placement. Safe to
    // call with no manager in the level (the static form does nothing then).
    void TryShowInterstitial(InterstitialType type);
    static void TryShow(InterstitialType type);
    // The blocking rules and the show. Blocked or not-ready requests only log (with `logs`);
    // nothing is queued. A shown advert pauses the game (when the device has a network and the
    // game is not paused already) until the kit's continue callback.
    void ShowInterstitialAds(InterstitialType interstitialType, const std::string& name);
    // The continue of the oldest advert still out with the kit: the reward window opens and the
    // game resumes. With no advert out (a repeated or stray callback) nothing happens.
    void RewardedInterstitialResult();

    // Whether a request would be blocked now by the entitlement, a celebrity, a playing cut-scene
    // or the developer switch (refreshes CelebrityEventStatus).
    bool IsBlocked();
    // Adverts sent to the kit whose continue has not come back yet.
    size_t OutstandingAdverts() const { return outstanding_.size(); }

private:
    void Log(const std::string& line) const;
    void RefreshCelebrityStatus();
    bool IsCutscenePlaying() const;
    // The continue of one advert: once per advert, whatever the kit repeats.
    void ContinueAdvert(uint32_t advertId);
    void AfterAdvert();

    std::vector<uint32_t> outstanding_;
    uint32_t nextAdvertId_ = 1;
};
