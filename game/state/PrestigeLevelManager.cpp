/*
 * Keeps a rebuild counter per cinema in PlayerPrefs, under SAVE_KEY plus the build index, and
 * derives the level's look from it. At level start the counter is loaded, then lighting, materials
 * and PrestigeLevelObjects are set to match. On the map, ShowPrestigeUpgrade points the same
 * fields at a chosen cinema and decides whether to offer the rebuild. Upgrade then works on
 * whichever cinema levelIndexCur names: it stores the new counter, resets the cash, saves and
 * loads that scene.
 */
#include "game/state/PrestigeLevelManager.h"

#include "game/state/AnalyticController.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GamePauseManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Material.h"
#include "platform/present/RenderSettings.h"
#include "platform/present/Renderer.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Button.h"

#include <string>

using engine::PlayerPrefs;

void PrestigeLevelManager::Start() {
    // Has to precede ApplyLook, which reads the counter through ShouldReplacement.
    LoadPrestigeLevel();
    ScenesController* scenes = ScenesController::instance.get();
    SceneData* current = scenes ? scenes->GetCurrentSceneData() : nullptr;
    if (!current) {
        engine::Debug::LogError("SceneData is null. Please assign a valid SceneData object.");
        // Without a record the look stays as it is and the confirm button is not wired.
        return;
    }
    sceneData = engine::Ref<SceneData>(*current);
    ApplyLook();
    if (confirmBtn) {
        confirmListener_ = confirmBtn->onClick.AddListener([this] { Upgrade(); });
        confirmWired_ = true;
    }
    CashStackBonusUI = cashStackBonusUIPrefab;
}

void PrestigeLevelManager::OnDestroy() {
    // Removes only the listener added in Start; the flag covers the case where Start returned
    // before adding it.
    if (confirmWired_ && confirmBtn) confirmBtn->onClick.RemoveListener(confirmListener_);
    confirmWired_ = false;
}

void PrestigeLevelManager::Log(const std::string& text) const {
    if (enableDebugLogs) engine::Debug::Log(text);
}

void PrestigeLevelManager::ApplyLook() {
    const bool rebuilt = ShouldReplacement();
    const AmbientData& ambient = sceneData->ambientData;
    // The record's colours are 8-bit per channel.
    engine::RenderSettings::ambientLight =
        engine::ToColor(engine::ToColor32(rebuilt ? ambient.colorPrestige : ambient.colorNormal));

    int replaced = 0;
    // The true argument includes inactive objects, so hidden ones have the right materials when
    // they are shown later.
    for (engine::Renderer* renderer : engine::FindObjectsOfType<engine::Renderer>(true)) {
        // The slots are edited in a copy and assigned back as a whole below.
        std::vector<engine::Ref<engine::Material>> slots = renderer->sharedMaterials;
        for (engine::Ref<engine::Material>& slot : slots) {
            for (const MaterialReplacementPair& pair : sceneData->materialReplacementPairs) {
                // The pair is read in either direction: normal to replacement when rebuilt,
                // replacement to normal otherwise.
                const engine::Asset* from =
                    rebuilt ? pair.normalMaterial.get() : pair.replacementMaterial.get();
                const engine::Asset* to =
                    rebuilt ? pair.replacementMaterial.get() : pair.normalMaterial.get();
                if (!to || from != static_cast<const engine::Asset*>(slot.get())) continue;
                auto* material = dynamic_cast<engine::Material*>(const_cast<engine::Asset*>(to));
                if (!material) continue;
                slot = engine::Ref<engine::Material>(*material);
                ++replaced;
                // One swap per slot. Without the break, pairs A to B and B to C would carry a slot
                // from A on to C.
                break;
            }
        }
        renderer->sharedMaterials = slots;
    }
    Log("Replaced " + std::to_string(replaced) + " materials according to the specified pairs.");

    // Inactive objects must be found too, since Setup(false) switches the object itself off.
    for (PrestigeLevelObject* object : engine::FindObjectsOfType<PrestigeLevelObject>(true)) {
        Log("Found+++: " + object->gameObject().name());
        object->Setup(rebuilt);
    }
}

// Differs from IsPrestige, which holds for every counter above 0: at counter 2 the look is normal
// again while IsPrestige is still true.
bool PrestigeLevelManager::ShouldReplacement() {
    if (prestigeLevel % 2 != 0) return true;
    ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->GetCurrentSceneData() && scenes->IsCurrentSceneEvent();
}

int32_t PrestigeLevelManager::GetPrestigeLevel(int level) {
    // A cinema with no stored counter gives 1, and a stored 2 gives 3.
    return PlayerPrefs::GetInt(SAVE_KEY + std::to_string(level), 0) + 1;
}

void PrestigeLevelManager::LoadPrestigeLevel() {
    levelIndexCur = engine::SceneManager::GetActiveScene().buildIndex;
    prestigeLevel = PlayerPrefs::GetInt(SAVE_KEY + std::to_string(levelIndexCur), 0);
    Log("LoadPrestigeLevel " + std::to_string(prestigeLevel));
}

void PrestigeLevelManager::ShowPrestigeUpgrade(int level) {
    // Upgrade later writes to this index, so the choice made here decides which cinema is rebuilt.
    levelIndexCur = level;
    prestigeLevel = PlayerPrefs::GetInt(SAVE_KEY + std::to_string(level), 0);
    Log("ShowPrestigeUpgrade " + std::string(SAVE_KEY) + std::to_string(level));
    Log("ShowPrestigeUpgrade " + std::to_string(prestigeLevel));
    if (prestigeBtnHolder) prestigeBtnHolder->SetActive(CheckToShow(level));
}

int PrestigeLevelManager::TaskNumberOf(int level) {
    // The running cinema's number is taken from its live task manager; other cinemas use the
    // number looked up by scene.
    if (TaskUIManager::instance && level == engine::SceneManager::GetActiveScene().buildIndex) {
        return TaskUIManager::instance->currentTaskNumber();
    }
    return TaskUIManager::GetCurTaskBySceneID(level);
}

// A chain of a cinema counts maxTaskNumber - minTaskNumber tasks, and the task number is the
// count of finished tasks, so a chain is done once the number reaches that length.
bool PrestigeLevelManager::CheckToShow(int level) const {
    ScenesController* scenes = ScenesController::instance.get();
    SceneData* record = scenes ? scenes->GetSceneById(level) : nullptr;
    if (!record) return false;
    // With minTaskNumber 10 and maxTaskNumber 30 the chain has 20 tasks: number 19 gives 29 and
    // fails, number 20 gives 30 and passes.
    if (TaskNumberOf(level) + record->minTaskNumber < record->maxTaskNumber) return false;
    return IsFinishedAll();
}

bool PrestigeLevelManager::IsFinishedAll() const {
    ScenesController* scenes = ScenesController::instance.get();
    if (!scenes) return false;
    int64_t done = 0;
    int64_t total = 0;
    for (size_t i = 0; i < scenes->scenesData.size(); ++i) {
        const SceneData* record = scenes->scenesData[i].get();
        if (!record) continue;
        // Records are stored in build index order starting at 1, so a null entry is skipped
        // without shifting the ids after it.
        const int id = static_cast<int>(i) + 1;
        const int length = record->maxTaskNumber - record->minTaskNumber;
        total += length;
        // A rebuilt cinema starts its tasks again, so its full length is counted instead of its
        // current number.
        if (PlayerPrefs::GetInt(SAVE_KEY + std::to_string(id), 0) >= 1) {
            done += length;
        } else {
            const int t = TaskNumberOf(id);
            // Capping at the chain's length keeps a surplus in one cinema from covering a gap in
            // another. Lengths 20 and 30 with numbers 25 and 10 give 20 + 10 = 30 of 50, so not
            // all is done.
            done += t > 0 ? std::min(t, length) : 0;
        }
    }
    return done >= total;
}

void PrestigeLevelManager::Upgrade() {
    if (SoundManager::instance) SoundManager::instance->RandomizeSfx(SoundManager::instance->bonus);
    if (GUIManager::instance) GUIManager::instance->CheckHaptic();

    ++prestigeLevel;
    const std::string key = SAVE_KEY + std::to_string(levelIndexCur);
    PlayerPrefs::SetInt(key, prestigeLevel);
    // Written out at once, so the raised counter is on disk before the scene is loaded again.
    PlayerPrefs::Save();
    Log("Prestige level increased to " + std::to_string(prestigeLevel) + ". Key: " + key);

    if (SaveLoadSystem::instance) SaveLoadSystem::instance->PrestigeUpgradedLevel = levelIndexCur;

    ScenesController* scenes = ScenesController::instance.get();
    SceneData* record = scenes ? scenes->GetSceneById(levelIndexCur) : nullptr;
    // Without a record the reset and the report fall back to green cash.
    const CurrencyType cash = record ? record->sceneCash : CurrencyType::greenCash;
    if (!record)
        engine::Debug::LogWarning("[PrestigeLevelManager] no cinema record for " +
                                  std::to_string(levelIndexCur));
    if (CurrencyDataManager::instance) {
        if (CurrencyData* data = CurrencyDataManager::instance->GetDataByType(cash)) data->ResetAmount();
    }

    AnalyticController::PopupAction(OfferType::prestigeUpgrade, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::accepted);
    AnalyticController::IncomeTransaction(cash, 100, TransactionCategories::upgrades,
                                          TransactionSources::PrestigeUpgrade, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
    StartCoroutine(UpgradeSequence(levelIndexCur));
}

// Starts after the counter and cash have changed, so TrySave runs on the new state. Loading the
// scene comes last, one frame later.
engine::Sequence PrestigeLevelManager::UpgradeSequence(int level) {
    if (SaveLoadSystem::instance) SaveLoadSystem::instance->TrySave();
    co_await engine::NextFrame();
    AnalyticController::LoadingStarted();
    engine::SceneManager::LoadScene(level);
}

void PrestigeLevelManager::_OnEmotionsTutorial() {
    // The map's canvas is not part of the level yet, so it is never the open one.
    if (GamePauseManager::instance) GamePauseManager::instance->PauseGame();
}

// ApplyLook calls Setup as well. Both use ShouldReplacement, so a repeat changes nothing, and
// ApplyLook's pass corrects an object that started before the counter was loaded.
void PrestigeLevelObject::Start() {
    Setup(PrestigeLevelManager::ShouldReplacement());
}

// The object and its objectsToDisable are opposites: with status true it shows and they hide. The
// loop still runs after the object has switched itself off.
void PrestigeLevelObject::Setup(bool status) {
    gameObject().SetActive(status);
    for (size_t i = 0; i < objectsToDisable.size(); ++i) {
        if (objectsToDisable[i]) {
            objectsToDisable[i]->SetActive(!status);
        } else {
            engine::Debug::Log("<color=red>[PrestigeLevelObject] ERROR! objectsToDisable[" +
                               std::to_string(i) + "] is null on " + gameObject().name() + " </color>");
        }
    }
}
