/*
 * Decides whether a full-screen advert may run now, and pauses and resumes the game around it.
 * Requests come through TryShow or from the idle timer in Update, and both end in
 * ShowInterstitialAds, where a chain of checks can refuse them. An advert that starts gets a
 * number in outstanding_. Whichever comes first, its own callback or RewardedInterstitialResult,
 * takes a number out and runs AfterAdvert, so each started advert pays at most once.
 */
#include "game/ui/InterstitialAdvManager.h"

#include "game/player/PlayerController.h"
#include "game/state/CutscenesMonitor.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/IAP_Activator.h"
#include "game/ui/InterstitialRewardWindow.h"
#include "game/ui/PopUp.h"
#include "game/venue/CelebrityAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/device/Application.h"
#include "platform/device/Device.h"
#include "platform/kit/PublisherKit.h"
#include "platform/time/Time.h"
#include "tools/debug/DebugManager.h"

#include <algorithm>

namespace {

struct TypeEntry {
    InterstitialType type;
    const char* name;
    const char* placement;
};

// Rows are found by type, not by position. The name goes into log lines, the placement to the
// advert kit.
constexpr TypeEntry kTypes[] = {
    {InterstitialType::None, "None", ""},
    {InterstitialType::CelebrityCatalog, "CelebrityCatalog", "Inter_CloseCelebrityCatalog"},
    {InterstitialType::DailyEvents, "DailyEvents", "Inter_CloseDailyEvents"},
    {InterstitialType::Map, "Map", "Inter_CloseMap"},
    {InterstitialType::ItemPick, "ItemPick", "Inter_OnItemPick"},
    {InterstitialType::ItemDrop, "ItemDrop", "Inter_OnItemDrop"},
    {InterstitialType::BoosterClose, "BoosterClose", "Inter_BoosterClose"},
    {InterstitialType::UpgradeRoom, "UpgradeRoom", "Inter_UpgradeRoom"},
    {InterstitialType::NewRoom, "NewRoom", "Inter_UnlockNewRoom"},
    {InterstitialType::Idle, "Idle", "Inter_PlayerBeingIdle"},
    {InterstitialType::FinishBuildingOffer, "FinishBuildingOffer", ""},
    {InterstitialType::ShopClose, "ShopClose", "Inter_CloseShop"},
};

const TypeEntry* Find(InterstitialType type) {
    for (const TypeEntry& entry : kTypes)
        if (entry.type == type) return &entry;
    return nullptr;
}

} // namespace

// A type without a row is logged as its number, so a log line still tells which value was asked
// for.
std::string InterstitialTypeName(InterstitialType type) {
    const TypeEntry* entry = Find(type);
    return entry ? entry->name : std::to_string(static_cast<int32_t>(type));
}

std::string InterstitialPlacement(InterstitialType type) {
    const TypeEntry* entry = Find(type);
    return entry ? entry->placement : "";
}

void InterstitialAdvManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

// The entitlement is copied once here; a purchase made later in the level is noticed because
// IsBlocked also reads the stored flag. References that are already set are kept.
void InterstitialAdvManager::Start() {
    NoAdsStatus = IAP_Activator::NoAdsPurchased();
    idleTimer = 0.0f;
    if (!debugManager) debugManager = DebugManager::instance;
    if (!playerController) playerController = PlayerController::instance;
    if (!celebrityController) celebrityController = CelebrityAIController::instance;
}

void InterstitialAdvManager::Update() {
    RefreshCelebrityStatus();
    const float dt = engine::Time::deltaTime;
    // A level without a player has nobody to stand still.
    if (const PlayerController* player = engine::CachedOr(playerController)) {
        if (player->isMoving()) {
            // Standing still must be unbroken: one frame of movement starts the count again.
            idleTimer = 0.0f;
        } else {
            idleTimer += dt;
            if (idleTimer > static_cast<float>(idleDelay)) {
                if (engine::PublisherKit::Instance().IsInterstitialReady()) {
                    // Reset before the request, so a request that is then refused also waits a
                    // full idleDelay instead of being repeated every frame.
                    idleTimer = 0.0f;
                    TryShowInterstitial(InterstitialType::Idle);
                } else {
                    // Steps back only part of the way while no advert is loaded. With an idleDelay
                    // of 30 and a retry of 5, for example, a timer at 30.1 drops to 25.1 and the
                    // next try comes about 5 seconds later.
                    idleTimer -= kIdleRetrySeconds;
                }
            }
        }
    }
    // Editor-only spacing between adverts: AfterAdvert shuts the gate and starts this countdown,
    // and reaching zero opens it again. A timer at zero or below doesn't run.
    if (engine::Application::isEditor && editorAdsTimer > 0.0f) {
        editorAdsTimer -= dt;
        if (editorAdsTimer <= 0.0f) {
            editorAdsTimer = editorAdsDelay;
            editorAdsAllowed = true;
        }
    }
}

void InterstitialAdvManager::TryShowInterstitial(InterstitialType type) {
    ShowInterstitialAds(type, InterstitialPlacement(type));
}

// Does nothing while no manager exists, so callers need no check of their own.
void InterstitialAdvManager::TryShow(InterstitialType type) {
    if (InterstitialAdvManager* manager = instance.get()) manager->TryShowInterstitial(type);
}

// Without a controller the last known status stays in place.
void InterstitialAdvManager::RefreshCelebrityStatus() {
    if (const CelebrityAIController* celebrities = engine::CachedOr(celebrityController))
        CelebrityEventStatus = celebrities->IsCelebritySpawned();
}

bool InterstitialAdvManager::IsCutscenePlaying() const {
    const CutscenesMonitor* cutscenes = cutscenesMonitor.get();
    return cutscenes && cutscenes->IsAnyCutscenePlaying();
}

// The celebrity status is refreshed first because a request can arrive between two updates, when
// the stored value may be out of date.
bool InterstitialAdvManager::IsBlocked() {
    RefreshCelebrityStatus();
    // The stored entitlement counts too: a request may come before this manager's first run.
    if (NoAdsStatus || IAP_Activator::NoAdsPurchased()) return true;
    if (CelebrityEventStatus) return true;
    const DebugManager* debug = engine::CachedOr(debugManager);
    if (debug && debug->RemoveInterAndBannerAds) return true;
    return IsCutscenePlaying();
}

void InterstitialAdvManager::ShowInterstitialAds(InterstitialType interstitialType, const std::string& name) {
    const std::string typeName = InterstitialTypeName(interstitialType);
    Log("SHOW INTER:" + typeName);
    if (IsBlocked()) {
        Log("Block ads because celebrity active,cutscene or NoAds:" + typeName);
        return;
    }
    engine::PublisherKit& kit = engine::PublisherKit::Instance();
    if (!kit.IsInterstitialReady()) {
        Log("Interstitial not ready - blocked by VASK");
        return;
    }
    // An active notice that is ready takes the place of this advert. Clearing isReady lets the
    // next request pass on to the advert, unless something sets it again.
    PopUp* notice = weWorkHardPopUp.get();
    if (notice && notice->gameObject().activeInHierarchy() && notice->isReady) {
        notice->_ShowOffer(PopupEntryPoint::automatic, PopupOpenType::auto_);
        notice->isReady = false;
        return;
    }
    if (engine::Application::isEditor && !editorAdsAllowed) {
        Log("ads blocked - editor timer not ready");
        return;
    }
    if (IsCutscenePlaying()) return;
    interstitialTypeCur = interstitialType;
    // The game is paused only when the network is reachable and it isn't paused already.
    GamePauseManager* pause = GamePauseManager::instance.get();
    if (pause && engine::Device::internetReachability != engine::NetworkReachability::NotReachable &&
        !pause->IsPaused()) {
        pause->PauseGame();
    }
    // The number is stored before the kit is called, so a callback that fires during the call
    // already finds it.
    const uint32_t advertId = nextAdvertId_++;
    outstanding_.push_back(advertId);
    // The callback may outlive this object, so it holds a Ref it can test rather than a bare this.
    engine::Ref<InterstitialAdvManager> self(this);
    kit.ShowInterstitial(name, [self, advertId] {
        if (InterstitialAdvManager* manager = self.get()) {
            manager->ContinueAdvert(advertId);
            return;
        }
        // The level went away while the advert ran: the game must not stay paused.
        if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
    });
}

// With 4 and 5 outstanding, a continue for 4 leaves 5 waiting; a second continue for 4 finds
// nothing and only logs.
void InterstitialAdvManager::ContinueAdvert(uint32_t advertId) {
    const auto it = std::find(outstanding_.begin(), outstanding_.end(), advertId);
    if (it == outstanding_.end()) {
        Log("Interstitial continue repeated - nothing to pay");
        return;
    }
    outstanding_.erase(it);
    AfterAdvert();
}

void InterstitialAdvManager::RewardedInterstitialResult() {
    if (outstanding_.empty()) {
        Log("Interstitial continue without an advert - nothing to pay");
        return;
    }
    // This path carries no advert number, so it settles the oldest one. The callback of that
    // advert, if it still comes, is then treated as a repeat.
    outstanding_.erase(outstanding_.begin());
    AfterAdvert();
}

// The resume doesn't depend on the reward window: a level without one still gets its game running
// again.
void InterstitialAdvManager::AfterAdvert() {
    if (InterstitialRewardWindow* window = rewardWindow.get()) window->Open();
    if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
    if (engine::Application::isEditor) {
        editorAdsAllowed = false;
        editorAdsTimer = editorAdsDelay;
    }
}

void InterstitialAdvManager::Log(const std::string& line) const {
    if (logs) engine::Debug::Log(line);
}
