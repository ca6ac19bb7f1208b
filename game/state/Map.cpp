/*
 * Drives the cinema map: markers that follow world points, their locked or unlocked look, and the
 * opening of a cinema's window. Map passes setup to each UI_Holder, which reads the preference
 * store to choose its look and may centre the camera or play the unlock sequence. ChosenCinema
 * then passes the name, level and camera to MapUIManager. The stored keys are the shared state,
 * and mostly their presence counts rather than their value.
 */
#include "game/state/Map.h"

#include "game/state/MapCameraMover.h"
#include "game/state/MapUIManager.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/Locale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/present/Camera.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#include <string>

using engine::PlayerPrefs;

namespace {
void SetShown(const engine::Ref<ChosenCinema>& marker, bool shown) {
    if (ChosenCinema* m = marker.get()) m->gameObject().SetActive(shown);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->SetActive(shown);
}

// Builds a per-level key by appending the number to the prefix, so level 3 ends in "3".
std::string Key(const char* prefix, int levelIndex) {
    return prefix + std::to_string(levelIndex);
}
} // namespace

// ---- UI_Holder ----

void UI_Holder::Awake() {
    // Stays null when the object has no RectTransform, and LateUpdate then leaves the marker
    // alone.
    myTransform = dynamic_cast<engine::RectTransform*>(&transform());
    // A camera set in the level data takes precedence over the main one.
    if (!cam) {
        if (engine::Camera* main = engine::Camera::main()) cam = engine::Ref<engine::Camera>(*main);
    }
}

void UI_Holder::Start() {
    if (engine::GameObject* model = unlockedModel.get()) {
        if (engine::Animator* animator = model->GetComponent<engine::Animator>())
            unlockedModelAnim = engine::Ref<engine::Animator>(*animator);
    }
}

// Placed after the frame's normal updates, so the marker follows the camera's latest position. Its
// own z is kept, because the projected z is a depth and not a layout value.
void UI_Holder::LateUpdate() {
    const engine::Transform* point = target.get();
    const engine::Camera* camera = cam.get();
    if (!point || !camera || !myTransform) return;
    const engine::Vector3 screen = camera->WorldToScreenPoint(point->position() + offset);
    myTransform->SetPosition({screen.x, screen.y, myTransform->position().z});
}

void UI_Holder::SetupUI() {
    StartCoroutine(SetupSequence());
}

void UI_Holder::CentreCameraOn(bool alsoCurrent) {
    MapCameraMover* mover = MapCameraMover::instance.get();
    if (!mover || !target) return;
    mover->newCinemaTarget = target;
    // Only the active cinema also becomes the current target; a newly opened one changes just the
    // new target.
    if (alsoCurrent) mover->currentCinemaTarget = target;
    mover->CenterOnTarget();
}

engine::Sequence UI_Holder::SetupSequence() {
    const ScenesController* scenes = ScenesController::instance.get();
    const int place = scenes ? scenes->GetIndexBySceneDataWithPriority(sceneData.get()) : -1;
    // Place 2 gives load index 3. An unknown scene or a missing controller counts as -1 and gives
    // 0. ShowChosenCinemaUI searches by this number, so it finds a holder only after setup.
    levelLoadIndex = place + 1;
    co_await engine::RealSeconds(kSetupWait);

    // Everything is hidden first, so a repeated setup leaves nothing from an earlier state.
    SetShown(unlocked, false);
    SetShown(unlockedModel, false);
    SetShown(lockedModel, false);
    SetShown(youHere, false);
    SetShown(locked, false);
    if (ChosenCinema* open = unlocked.get()) open->SetCinemaName();

    // With no stored choice the default 0 matches only a holder whose levelIndex is 0.
    if (PlayerPrefs::GetInt(SAVE_PREF_ACTIVECINEMA, 0) == levelIndex) {
        SetShown(youHere, true);
        SetShown(unlockedModel, true);
        CentreCameraOn(true);
    }
    // Three cases follow: no enabled key means locked, enabled and already shown means plainly
    // unlocked, and enabled but not yet shown plays the unlock sequence.
    if (!PlayerPrefs::HasKey(Key(SAVE_PREF_ENABLEDCINEMA, levelIndex))) {
        SetShown(lockedModel, true);
        SetShown(locked, true);
    } else if (PlayerPrefs::HasKey(Key(SAVE_PREF_SHOWED_NEW_CINEMA, levelIndex))) {
        SetShown(unlocked, true);
        SetShown(unlockedModel, true);
    } else {
        // A later centring replaces a running one: the newly opened cinema wins over the current.
        CentreCameraOn(false);
        StartCoroutine(UnlockingNewLevel());
        // Written as the sequence starts and not when it ends, so leaving the map during the
        // animation does not replay it next time.
        PlayerPrefs::SetInt(Key(SAVE_PREF_SHOWED_NEW_CINEMA, levelIndex), 1);
    }
}

// Shows the locked look first, so that the player sees it change after the wait.
engine::Sequence UI_Holder::UnlockingNewLevel() {
    SetShown(lockedModel, true);
    SetShown(locked, true);
    co_await engine::RealSeconds(kUnlockWait);
    if (engine::ParticleSystem* fx = unlockFX.get()) fx->Play();
    SetShown(confettiFX, true);
    SetShown(lockedModel, false);
    SetShown(locked, false);
    SetShown(unlocked, true);
    SetShown(unlockedModel, true);
    if (engine::Animator* animator = unlockedModelAnim.get()) animator->Play("Pop");
    OnUnlockNewLevel.Invoke();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// Answers a press on a locked cinema with feedback only; nothing is opened or stored.
void UI_Holder::_LockedCinema() {
    if (engine::Animator* animator = lockedAnim.get()) animator->Play("Pop");
    if (engine::Text* label = lockedStageText.get()) label->SetText(std::to_string(stageNumber));
    if (SoundManager* sound = SoundManager::instance.get()) {
        sound->RandomizeSfx(sound->buttonClick);
        sound->RandomizeSfx2(sound->fail);
    }
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

// ---- ChosenCinema ----

void ChosenCinema::Start() {
    if (MapUIManager* screen = MapUIManager::instance.get())
        mapUIManager = engine::Ref<MapUIManager>(*screen);
}

void ChosenCinema::SetCinemaName() {
    if (engine::Text* label = cinemaName.get()) label->SetText(Locale::TranslatedText(cinemaNameKey));
}

void ChosenCinema::_OpenChosenCinemaUI() {
    // Translated at each opening, so the name follows a language change.
    cinemaNameString = Locale::TranslatedText(cinemaNameKey);
    if (MapUIManager* screen = mapUIManager.get()) {
        const UI_Holder* holder = uI_Holder.get();
        // Without a holder the window receives level 0.
        screen->ShowChosenCinemaUI(cinemaNameString, -1, holder ? holder->levelIndex : 0,
                                   cinemaVirtCamera.get());
    }
    // This key has no level number, so the event is raised for the first cinema opened and not
    // once per cinema.
    if (!PlayerPrefs::HasKey(SAVE_PREF_NEW_OPENED_LEVEL)) {
        OnOpenNewLevel.Invoke();
        PlayerPrefs::SetInt(SAVE_PREF_NEW_OPENED_LEVEL, 1);
    }
}

// ---- Map ----

void Map::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
}

void Map::Start() {
    // Must spell the same key as Key() does for level 1. It keeps the first cinema enabled even in
    // an empty store.
    PlayerPrefs::SetInt(std::string(UI_Holder::SAVE_PREF_ENABLEDCINEMA) + "1", 1);
    PlayerPrefs::Save();
}

void Map::SetupMapUIHolders() {
    for (const engine::Ref<UI_Holder>& ref : mapUIHolders) {
        if (UI_Holder* holder = ref.get()) holder->SetupUI();
    }
}

void Map::ShowChosenCinemaUI(int index) {
    for (const engine::Ref<UI_Holder>& ref : mapUIHolders) {
        const UI_Holder* holder = ref.get();
        // Compares the load index and not levelIndex, which the preference keys use. The loop does
        // not stop at a match, so holders sharing an index would all open.
        if (!holder || holder->levelLoadIndex != index) continue;
        if (ChosenCinema* open = holder->unlocked.get()) open->_OpenChosenCinemaUI();
    }
}
