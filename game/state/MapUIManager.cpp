/*
 * Opens and closes the cinema map and its chosen-cinema panel, switching cameras, canvases, player
 * movement and the game's HUD together. `ShowMapUI` must run first, because it collects the
 * markers that the panel later hides and shows. Opening the panel stores the cinema's id in
 * `levelIndexCur`, and the play button uses it either to load that level or, for the current one,
 * to return to the game. `chosenOpen_` records whether the prestige display still has to be put
 * back on closing. Missing scene objects are skipped, so a level may leave parts out.
 */
#include "game/state/MapUIManager.h"

#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/CollectCinemaCash.h"
#include "game/state/Map.h"
#include "game/state/MapCameraMover.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TutorialManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/PreciseCurrencyExchange.h"
#include "game/venue/ClientEmotionsManager.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/Instance.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/present/VirtualCamera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

using engine::PlayerPrefs;

namespace {
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

void Pop(const engine::Ref<engine::Animator>& animator) {
    if (engine::Animator* a = animator.get()) a->Play("Pop");
}

void Report(PopupActionType action) {
    AnalyticController::PopupAction(OfferType::chosenCinema, PopupOpenType::requiredClick,
                                    PopupEntryPoint::mapUI, action);
}

void SetCanMove(bool canMove) {
    if (PlayerController* player = PlayerController::instance.get()) player->canMove = canMove;
}

// Without a `ScenesController` the level counts as a regular one.
bool InEventLevel() {
    const ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}
} // namespace

void MapUIManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void MapUIManager::Start() {
    // May find no map yet; `ShowMapUI` looks again in that case.
    if (Map* level = Map::instance.get()) map = engine::Ref<Map>(*level);
    if (!collectCinemaCash)
        engine::Debug::LogWarning(
            "MapUIManager: collectCinemaCash is not set; the chosen-cinema panel has no income blocks");
}

void MapUIManager::Click() const {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// All three values change together: alpha alone would leave an invisible HUD that still catches
// taps.
void MapUIManager::SetHudBlocked(bool blocked) const {
    engine::CanvasGroup* hud = gameCanvasHolder.get();
    if (!hud) return;
    hud->alpha = blocked ? 0.0f : 1.0f;
    hud->blocksRaycasts = !blocked;
    hud->interactable = !blocked;
}

// Works through the markers collected by the last `ShowMapUI`, so it does nothing before the first
// opening. Markers of one set share a holder, which then simply receives the same value again.
void MapUIManager::SetMarkerSetsShown(bool shown) const {
    for (const engine::Ref<ChosenCinema>& ref : chosenCinemas) {
        const ChosenCinema* marker = ref.get();
        if (!marker) continue;
        if (UI_Holder* holder = marker->uI_Holder.get()) holder->gameObject().SetActive(shown);
    }
}

void MapUIManager::CheckToOpenMap() {
    engine::GameObject* button = mapBtn.get();
    if (!button) return;
    // The presence of the key counts, not its value. Event levels hide the button even when the
    // key exists.
    button->SetActive(PlayerPrefs::HasKey(SAVE_PREF_ENABLED_MAP_BUTTON) && !InEventLevel());
}

void MapUIManager::_EnableMap() {
    PlayerPrefs::SetInt(SAVE_PREF_ENABLED_MAP_BUTTON, 1);
    PlayerPrefs::Save();
}

void MapUIManager::ShowMapUI() {
    Click();
    if (!PlayerPrefs::HasKey(SAVE_PREF_ENABLED_MAP_BUTTON))
        PlayerPrefs::SetInt(SAVE_PREF_ENABLED_MAP_BUTTON, 1);
    // During the opening, `showMapCount` holds the number of earlier openings and is raised only
    // at the end. With 2 stored, it reads 2 while the markers set up, then 3 is written back.
    showMapCount = PlayerPrefs::GetInt(SAVE_PREF_SHOWED_MAP_COUNT, 0);
    SetShown(mapBtn, true);
    SetShown(mapCamera, true);
    SetShown(deepWater, false);
    Map* level = map.get();
    if (!level) {
        if ((level = Map::instance.get())) map = engine::Ref<Map>(*level);
    }
    if (level) SetShown(level->mapGO, true);
    // The canvas goes on before the markers set up: a marker set below it cannot run its set-up
    // while it is off.
    SetShown(mapCanvasHolder, true);

    // Every marker, hidden ones included: a marker hidden by its cinema's state must come back
    // with its set.
    chosenCinemas.clear();
    for (ChosenCinema* marker : engine::FindObjectsOfType<ChosenCinema>(true))
        chosenCinemas.emplace_back(*marker);

    if (level) level->SetupMapUIHolders();
    // Goes to the target set at this moment; with none set, the call only stops a running glide.
    if (MapCameraMover* mover = MapCameraMover::instance.get()) mover->CenterOnTarget();
    SetCanMove(false);
    SetHudBlocked(true);
    mapOpen_ = true;

    // Both tutorial flags work once: the opening that sees them clears them. The second is cleared
    // even when no `TutorialManager` exists to take the step.
    if (startPrestigeTut) {
        StartPrestigeOnboarding();
        startPrestigeTut = false;
    }
    if (startComeBackToAnoLevTut) {
        if (TutorialManager* tutorial = TutorialManager::Instance.get())
            tutorial->TriggerStep("prestige_comeback_2");
        startComeBackToAnoLevTut = false;
    }
    ++showMapCount;
    PlayerPrefs::SetInt(SAVE_PREF_SHOWED_MAP_COUNT, showMapCount);
}

void MapUIManager::CloseMapUI() {
    Click();
    SetShown(mapCamera, false);
    SetShown(deepWater, true);
    SetCanMove(true);
    if (const Map* level = map.get()) SetShown(level->mapGO, false);
    SetShown(chosenCinemaVirtCam, false);
    SetShown(mapCanvasHolder, false);
    // Undoes the block from `ShowMapUI`; without it the HUD would stay invisible and dead to taps
    // after the map closes.
    SetHudBlocked(false);
    // Closed with the chosen-cinema panel still up: the prestige answer is the current cinema's again.
    if (chosenOpen_) {
        // `CloseChosenCinemaUI` clears this flag too, so closing the panel first and then the map
        // does not reload the prestige level twice.
        chosenOpen_ = false;
        if (PrestigeLevelManager* prestige = prestigeLevelManager.get()) prestige->LoadPrestigeLevel();
    }
    mapOpen_ = false;
    if (ClientEmotionsManager* moods = ClientEmotionsManager::instance.get()) moods->ResumeEmotionUpdates();
}

void MapUIManager::ShowChosenCinemaUI(const std::string& cinemaName, int /*cinemaLevel*/, int levelIndex,
                                      engine::GameObject* chosenCam) {
    Click();
    SetShown(mainMapUI, false);
    SetShown(chosenCinemaUI, true);
    Pop(chosenCinemaAnim);
    // Kept so that either closing method can switch off the same camera. A null camera leaves an
    // empty reference, which `SetShown` ignores.
    chosenCinemaVirtCam =
        chosenCam ? engine::Ref<engine::GameObject>(*chosenCam) : engine::Ref<engine::GameObject>();
    SetShown(chosenCinemaVirtCam, true);
    SetMarkerSetsShown(false);
    if (engine::Text* label = chosenCinemaName.get()) label->SetText(cinemaName);
    // Outlives the panel's opening: `_PlayChosenCinema` reads it later to decide where to go.
    levelIndexCur = levelIndex;
    chosenOpen_ = true;
    if (CollectCinemaCash* collect = collectCinemaCash.get()) collect->SetupCashData(levelIndexCur);
    if (PrestigeLevelManager* prestige = prestigeLevelManager.get())
        prestige->ShowPrestigeUpgrade(levelIndexCur);
    Report(PopupActionType::open);
}

void MapUIManager::CloseChosenCinemaUI() {
    Click();
    // The markers return after `kWait` seconds, while the panel itself goes at once.
    StartCoroutine(ShowMarkersLater());
    SetShown(chosenCinemaUI, false);
    SetShown(mainMapUI, true);
    chosenOpen_ = false;
    if (PrestigeLevelManager* prestige = prestigeLevelManager.get()) prestige->LoadPrestigeLevel();
    // The overview camera goes on before the cinema's camera goes off, so the switch has no moment
    // with both off.
    if (engine::VirtualCamera* overview = mapMainVirtualCamera.get()) overview->gameObject().SetActive(true);
    SetShown(chosenCinemaVirtCam, false);
    Report(PopupActionType::close);
}

engine::Sequence MapUIManager::ShowMarkersLater() {
    co_await engine::Seconds(kWait);
    SetMarkerSetsShown(true);
}

void MapUIManager::_PlayChosenCinema() {
    Click();
    Report(PopupActionType::play);
    AnalyticController::CinemaTransition(levelIndexCur);
    // Ids are build indices. With level 3 active, choosing 4 travels and choosing 3 falls through
    // to closing the panel and the map.
    if (levelIndexCur != engine::SceneManager::GetActiveScene().buildIndex) {
        StartCoroutine(Travel(levelIndexCur));
        return;
    }
    CloseChosenCinemaUI();
    // Brings the sets back now instead of leaving it to the delayed sequence, as the canvas is
    // switched off in the next step.
    SetMarkerSetsShown(true);
    CloseMapUI();
}

engine::Sequence MapUIManager::Travel(int buildIndex) {
    SetShown(loadingUI, true);
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->TrySave();
    // Gives the loading screen a frame to appear before the load begins. The save is attempted
    // before this wait, while the old level is still present.
    co_await engine::NextFrame();
    AnalyticController::LoadingStarted();
    engine::SceneManager::LoadScene(buildIndex);
}

void MapUIManager::_ShowPrestigeInboardingUI() {
    SetShown(onboardingPrestigeUI, true);
    Pop(onboardingPrestigeUIAnim);
    Click();
}

void MapUIManager::_ClosePrestigeInboardingUI() {
    SetShown(onboardingPrestigeUI, false);
    Click();
}

// Only stores the wish; the step itself is triggered by the next `ShowMapUI`.
void MapUIManager::_PrestigeTutorial(bool flag) {
    startPrestigeTut = flag;
}

void MapUIManager::_ComeBackToAnoLevTutorial(bool flag) {
    startComeBackToAnoLevTut = flag;
}

void MapUIManager::StartPrestigeOnboarding() {
    if (TutorialManager* tutorial = TutorialManager::Instance.get())
        tutorial->TriggerStep("prestige_on_map_1");
}

// A null target clears `lookAt` rather than keeping the previous one.
void MapUIManager::SetCameraLookAtAndAim(engine::GameObject* target) {
    engine::VirtualCamera* overview = mapMainVirtualCamera.get();
    if (!overview) return;
    overview->lookAt =
        target ? engine::Ref<engine::Transform>(target->transform()) : engine::Ref<engine::Transform>();
}

void MapUIManager::UpdateCurrencyExchanges() {
    for (const engine::Ref<PreciseCurrencyExchange>& exchanger : preciseCurrencyExchanges) {
        if (PreciseCurrencyExchange* widget = exchanger.get()) widget->SetValues();
    }
}

// The event check happens at the call, before the wait. Otherwise `OnContentEnd` is raised `kWait`
// seconds later, and whatever is attached to that slot does the restarting.
void MapUIManager::RestartPrestigeTutorial() {
    if (InEventLevel()) return;
    StartCoroutine(RestartPrestigeTutorialIE());
}

engine::Sequence MapUIManager::RestartPrestigeTutorialIE() {
    co_await engine::Seconds(kWait);
    OnContentEnd.Invoke();
}
