#include "game/ui/InterstitialAdvManager.h"

#include "game/state/CutscenesMonitor.h"
#include "game/ui/GamePauseManager.h"
#include "game/ui/IAP_Activator.h"
#include "game/venue/CelebrityAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/Instance.h"
#include "platform/device/Device.h"
#include "platform/kit/PublisherKit.h"
#include "tools/debug/DebugManager.h"

namespace {

struct TypeEntry {
    InterstitialType type;
    const char* name;
    const char* placement;
};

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

void InterstitialAdvManager::Start() {
    NoAdsStatus = IAP_Activator::NoAdsPurchased();
    debugManager = DebugManager::instance;
}

void InterstitialAdvManager::TryShowInterstitial(InterstitialType type) {
    ShowInterstitialAds(type, InterstitialPlacement(type));
}

void InterstitialAdvManager::TryShow(InterstitialType type) {
    if (InterstitialAdvManager* manager = instance.get()) manager->TryShowInterstitial(type);
}

bool InterstitialAdvManager::IsBlocked() {
    const CelebrityAIController* celebrities = CelebrityAIController::instance.get();
    CelebrityEventStatus = celebrities && celebrities->IsCelebritySpawned();
    // The stored entitlement counts too: a request may come before this manager's first run.
    if (NoAdsStatus || IAP_Activator::NoAdsPurchased()) return true;
    if (CelebrityEventStatus) return true;
    const CutscenesMonitor* cutscenes = cutscenesMonitor.get();
    if (cutscenes && cutscenes->IsAnyCutscenePlaying()) return true;
    const DebugManager* debug = engine::CachedOr(debugManager);
    return debug && debug->RemoveInterAndBannerAds;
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
    interstitialTypeCur = interstitialType;
    GamePauseManager* pause = GamePauseManager::instance.get();
    if (pause && engine::Device::internetReachability != engine::NetworkReachability::NotReachable &&
        !pause->IsPaused()) {
        pause->PauseGame();
    }
    engine::Ref<InterstitialAdvManager> self(this);
    kit.ShowInterstitial(name, [self] {
        if (InterstitialAdvManager* manager = self.get()) {
            manager->RewardedInterstitialResult();
            return;
        }
        // The level went away while the advert ran: the game must not stay paused.
        if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
    });
}

void InterstitialAdvManager::RewardedInterstitialResult() {
    if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
}

void InterstitialAdvManager::Log(const std::string& line) const {
    if (logs) engine::Debug::Log(line);
}
