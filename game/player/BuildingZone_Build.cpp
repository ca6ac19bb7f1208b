// The building zone's build, its variations and the upgrade menu's entry, and its saved state.
#include "game/player/BuildingZone.h"

#include "game/events/DailyEventTracker.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/CashGenerator.h"
#include "game/player/PremierVariationData.h"
#include "game/player/VariationData.h"
#include "game/state/LevelingSystem.h"
#include "game/state/ProgressManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/ui/BuildingVariationUI.h"
#include "game/ui/GUIManager.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/venue/Projector.h"
#include "game/venue/QueueController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

namespace {

// Enabling runs first, so an object that stands in both lists ends up inactive. Empty or destroyed
// references are skipped.
void SwitchObjects(const std::vector<engine::Ref<engine::GameObject>>& on,
                   const std::vector<engine::Ref<engine::GameObject>>& off) {
    for (const engine::Ref<engine::GameObject>& object : on)
        if (engine::GameObject* o = object.get()) o->SetActive(true);
    for (const engine::Ref<engine::GameObject>& object : off)
        if (engine::GameObject* o = object.get()) o->SetActive(false);
}

} // namespace

// Takes one of three paths by `load` and `curLevel`: a restore of a zone already at level 0 or
// above replays a stage, a purchase of such a zone runs the short pass, and a zone still at -1
// goes through the full build, whether bought or restored. Load normally reaches the last path,
// because a fresh zone starts at -1.
void BuildingZone::Build(bool load) {
    // The task is notified on every path, restores included, but only while its object is active
    // in the hierarchy.
    if (TaskScript* task = myTask.get(); task && task->gameObject().activeInHierarchy()) task->CheckIfDone(1);
    SetMoneygun(false);
    isPlayerInside = false;

    if (load && curLevel >= 0) {
        // Already standing: replay the current stage with its first variation.
        if (curLevel < StageCount()) {
            const Upgrade& stage = UpgradeObjects[static_cast<size_t>(curLevel)];
            if (!stage.variations.empty()) {
                UpgradeIt(0, true, false);
            } else if (!stage.premierVariations.empty()) {
                UpgradeItPremier(0, true);
            }
        }
        UpdateView();
        return;
    }

    // The grants come before the level check, so buying a zone that is already built pays the
    // credits and event items again. An amount of zero grants nothing, and event items also need a
    // pass manager with a ready event.
    if (!load) {
        if (dominCredsAmount > 0) {
            if (GUIManager* gui = engine::CachedOr(guiManager)) gui->GiveDominCreditsReward(dominCredsAmount);
            Analytic_IncomeTransaction(CurrencyType::dominationCredits, dominCredsAmount);
        }
        GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
        if (_eventItemAmount > 0 && pass && pass->IsGcEventReady())
            pass->AddItem(_eventItemAmount, transactionSource, false);
    }

    // Unlike the full build, this pass leaves the level alone, adds nothing to the daily quests
    // and requests no advert.
    if (curLevel >= 0) {
        // A built zone bought again: the short pass.
        CloseFinishOffer();
        if (isSpecial) Invoke(&BuildingZone::ShowCelebrationFX, 0.75f);
        Invoke(&BuildingZone::DelayOnBuilt, 0.75f);
        Invoke(&BuildingZone::DelayAfterBuilt, 1.5f);
        gameObject().SetActive(false);
        UpdateView();
        return;
    }

    // The level must be 0 before DelayOnBuilt looks at it. With one stage, 0 < 1 lets the menu
    // open after a purchase; when Load has meanwhile replayed a variation the level is 1, and 1 <
    // 1 keeps the menu shut.
    curLevel = 0;
    isBuildingBuilt = true;
    if (isSpecial) Invoke(&BuildingZone::ShowCelebrationFX, 0.65f);
    Invoke(&BuildingZone::DelayOnBuilt, 0.65f);
    // AfterBuilt follows OnBuilt by 1.55 s here (2.2 - 0.65), against 0.75 s in the short pass
    // (1.5 - 0.75).
    Invoke(&BuildingZone::DelayAfterBuilt, 2.2f);
    CloseFinishOffer();
    IncrementBuildingZone(load);
    if (!load) InterstitialAdvManager::TryShow(InterstitialType::NewRoom);
    gameObject().SetActive(false);
    UpdateView();
}

// The menu is opened before OnBuilt is raised, so listeners of OnUpgradeMenuOn hear first. The
// `upgradeMenuActive` test keeps a menu that is already open from being opened a second time.
void BuildingZone::DelayOnBuilt() {
    if (!upgradeMenuActive && curLevel < StageCount()) OpenBuildMenu();
    OnBuilt.Invoke();
    if (GUIManager* gui = engine::CachedOr(guiManager)) gui->CheckHaptic();
    if (SoundManager* sound = engine::CachedOr(soundManager)) sound->RandomizeSfx2(sound->bonus);
}

void BuildingZone::DelayAfterBuilt() {
    AfterBuilt.Invoke();
}

void BuildingZone::CloseFinishOffer() {
    OnShowFinishOffer.Invoke(this, false, totalPrice, curPrice);
}

// Build and both upgrade methods call this, so a zone that is bought and then upgraded once counts
// twice toward each of the two quest types. The specific type also receives the zone itself.
void BuildingZone::IncrementBuildingZone(bool isLoading) {
    if (isLoading) return;
    DailyEventTracker* tracker = DailyEventTracker::instance.get();
    if (!tracker) return;
    tracker->IncrementTask(DailyTaskType::OpenAnyBuildingZone, 1, nullptr);
    tracker->IncrementTask(DailyTaskType::OpenSpecificBuildingZone, 1, this);
}

bool BuildingZone::HasVariation(int indx, bool premier, const char* caller) const {
    // Variations always come from the first stage, whatever the level.
    if (UpgradeObjects.empty()) {
        engine::Debug::LogError(std::string("BuildingZone ") + gameObject().name() + ": " + caller +
                                " with no upgrade stage; nothing applied");
        return false;
    }
    const Upgrade& stage = UpgradeObjects.front();
    const size_t count = premier ? stage.premierVariations.size() : stage.variations.size();
    // The negative test must come first, because a negative index cast to size_t would become a
    // huge number. With two variations, 0 and 1 pass while -1 and 2 are refused.
    if (indx < 0 || static_cast<size_t>(indx) >= count) {
        engine::Debug::LogError(std::string("BuildingZone ") + gameObject().name() + ": " + caller +
                                " variation " + std::to_string(indx) + " out of " + std::to_string(count) +
                                "; nothing applied");
        return false;
    }
    return true;
}

// A refused index returns before anything is changed. Otherwise the order is objects, stars,
// events and actions, then the level, so OnUpgrade listeners still see the old `curLevel` and
// OnUpgradeFinish listeners the new one.
void BuildingZone::UpgradeIt(int indx, bool isLoading, bool isAdsUpgrade) {
    if (!HasVariation(indx, false, "UpgradeIt")) return;
    curVariation = indx;
    Variation& variation = UpgradeObjects.front().variations[static_cast<size_t>(indx)];
    SwitchObjects(variation.objectsToEnable, variation.objectsToDisable);
    // Replays skip this block, or each load would add the stars again. The stars go in before the
    // progress check so that the check can count them.
    if (!isLoading && variation.variationData) {
        ProgressManager::AddStars(variation.variationData->starBonus);
        const GUIManager* gui = engine::CachedOr(guiManager);
        LevelingSystem* leveling =
            gui && gui->levelingSystem ? gui->levelingSystem.get() : LevelingSystem::instance.get();
        if (leveling) leveling->CheckPlayerLevelProgress();
    }
    variation.OnUpgrade.Invoke();
    for (Variation::ActionType action : variation.actionTypes) {
        switch (action) {
        case Variation::ActionType::ProjectorUpgrade:
            // The projector gets one less than `upgradeLevel`; the default of 2 passes 1.
            if (Projector* p = projector.get()) p->_OnScreenUpgrade(upgradeLevel - 1);
            break;
        case Variation::ActionType::AddRewardBonus:
            // The bonus is assigned and not added, so replaying the variation on load leaves it at
            // 5.
            if (CashGenerator* generator = cashGenerator.get()) generator->bonus = 5;
            break;
        case Variation::ActionType::ChangeProjectile2:
            if (QueueController* queue = queueController.get()) queue->_ChangeProjectiles(2);
            break;
        case Variation::ActionType::ChangeProjectile3:
            if (QueueController* queue = queueController.get()) queue->_ChangeProjectiles(3);
            break;
        }
    }
    // With one stage, an ordinary choice moves the level from 0 to 1, past the last stage, and
    // OpenBuildMenu then refuses. An advert upgrade stays at 0, so that stage remains open to the
    // menu.
    if (!isAdsUpgrade) ++curLevel;
    UpdateView();
    IncrementBuildingZone(isLoading);
    // The premium screen (the third variation) comes with an advert or gems already.
    if (!isLoading && curVariation != 2) InterstitialAdvManager::TryShow(InterstitialType::UpgradeRoom);
    OnUpgradeFinish.Invoke(this, curVariation);
}

// The premier path is shorter than UpgradeIt: it adds no stars, runs no action types and does not
// raise OnUpgradeFinish. Index 1 is the one that requests no advert.
void BuildingZone::UpgradeItPremier(int indx, bool isLoading) {
    if (!HasVariation(indx, true, "UpgradeItPremier")) return;
    curVariation = indx;
    PremierVariation& variation = UpgradeObjects.front().premierVariations[static_cast<size_t>(indx)];
    SwitchObjects(variation.objectsToEnable, variation.objectsToDisable);
    variation.OnUpgrade.Invoke();
    ++curLevel;
    UpdateView();
    IncrementBuildingZone(isLoading);
    if (!isLoading && curVariation != 1) InterstitialAdvManager::TryShow(InterstitialType::UpgradeRoom);
}

// The menu counts as closed even when UpgradeIt then refuses the index.
void BuildingZone::SelectVariationToBuild(int indx) {
    upgradeMenuActive = false;
    OnUpgradeMenuOff.Invoke();
    UpgradeIt(indx, false, false);
}

void BuildingZone::SelectPremierVariationToBuild(int indx) {
    upgradeMenuActive = false;
    OnUpgradeMenuOff.Invoke();
    UpgradeItPremier(indx, false);
}

// Needs at least three variations in the first stage; with fewer, UpgradeIt logs an error and
// changes nothing.
void BuildingZone::BuildPremiumVariationByAds() {
    UpgradeIt(2, false, true);
}

void BuildingZone::OpenBuildMenu() {
    if (curLevel < 0 || curLevel >= StageCount()) {
        engine::Debug::LogWarning(std::string("BuildingZone ") + gameObject().name() +
                                  ": no upgrade stage at level " + std::to_string(curLevel) +
                                  "; no menu opened");
        return;
    }
    gameObject().SetActive(false);
    upgradeMenuActive = true;
    OnUpgradeMenuOn.Invoke();
    const Upgrade& stage = UpgradeObjects[static_cast<size_t>(curLevel)];
    BuildingVariationUI* menu = BuildingVariationUI::instance.get();
    if (!menu) return;
    if (!stage.variations.empty()) {
        menu->OpenBuildMenu(this, stage.variations);
    } else if (!stage.premierVariations.empty()) {
        menu->OpenBuildMenu(this, stage.premierVariations);
    }
}

// ---- saving ----

std::string BuildingZone::Key(const char* part) const {
    // The object name is part of the key, so two zones with the same name in one scene would share
    // their state, and renaming a zone orphans what was saved for it.
    return std::string(PREFIX) + gameObject().name() + SaveLoadSystem::GetSceneID() + part;
}

void BuildingZone::AddToSavables() {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->AddToSavables(*this);
}

void BuildingZone::Save() {
    engine::PlayerPrefs::SetInt(Key(SUFFIX_LEVEL), curLevel);
    engine::PlayerPrefs::SetInt(Key(SUFFIX_PRICE), curPrice);
    engine::PlayerPrefs::SetInt(Key(SUFFIX_VARIATION), curVariation);
    engine::PlayerPrefs::SetInt(Key(SUFFIX_GEMS), isPurchasedWithGems ? 1 : 0);
    engine::PlayerPrefs::SetInt(Key(SUFFIX_BUILT), isBuildingBuilt ? 1 : 0);
    // This is the state in the hierarchy, so a pad under an inactive parent is stored as inactive
    // too.
    engine::PlayerPrefs::SetInt(Key(SUFFIX_ACTIVE), gameObject().activeInHierarchy() ? 1 : 0);
    engine::PlayerPrefs::Save();
}

void BuildingZone::Load() {
    // The level key marks that a save exists; without it the zone keeps its level data untouched.
    if (!engine::PlayerPrefs::HasKey(Key(SUFFIX_LEVEL))) return;
    const int32_t level = engine::PlayerPrefs::GetInt(Key(SUFFIX_LEVEL), -1);
    const int32_t price = engine::PlayerPrefs::GetInt(Key(SUFFIX_PRICE), -1);
    curVariation = engine::PlayerPrefs::GetInt(Key(SUFFIX_VARIATION), 0);
    const int32_t built = engine::PlayerPrefs::GetInt(Key(SUFFIX_BUILT), 0);
    isPurchasedWithGems = engine::PlayerPrefs::GetInt(Key(SUFFIX_GEMS), 0) == 1;
    // For a stored level of 1 with one stage, Build(true) takes the zone from -1 to 0 and the
    // replay raises it to 1. For a stored 3, the replay also ends at 1 and the last step lifts it
    // to 3.
    if (level >= 0) {
        if (built == 1) Build(true);
        if (level > 0) {
            // The stored variation's objects come back with one replay of the current stage.
            if (curLevel >= 0 && curLevel < StageCount()) {
                if (!UpgradeObjects[static_cast<size_t>(curLevel)].variations.empty()) {
                    UpgradeIt(curVariation, true, false);
                } else {
                    UpgradeItPremier(curVariation, true);
                }
            }
            // One replay raises the level by one only; a zone stored higher keeps its level, or the
            // next save would write the lower one back.
            if (curLevel >= 0 && curLevel < level) curLevel = level;
        }
    }
    // A missing price reads as -1 and leaves `curPrice` alone, while a stored 0, meaning fully
    // paid, is accepted.
    if (price >= 0) curPrice = price;
    UpdateView();
    // Must come last: Build(true) hides the pad, and the stored flag has the final word.
    gameObject().SetActive(engine::PlayerPrefs::GetInt(Key(SUFFIX_ACTIVE), 0) == 1);
}

// Deleting the level key is what makes the next Load return early. In memory only
// `isBuildingBuilt` changes, so a Save made afterwards writes the current level and price back.
void BuildingZone::ResetSave() {
    isBuildingBuilt = false;
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_LEVEL));
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_PRICE));
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_VARIATION));
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_BUILT));
    engine::PlayerPrefs::DeleteKey(Key(SUFFIX_ACTIVE));
    engine::PlayerPrefs::Save();
}
