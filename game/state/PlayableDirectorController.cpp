/*
 * Runs a cut-scene from start to end around a timeline. Playing locks the player, keeps the screen
 * awake and starts a coroutine that watches the timeline. The coroutine and the skip both finish
 * in EndPlaying, where isPlaying lets the end steps through once per play and wait_ holds the
 * coroutine still to be stopped.
 */
#include "game/state/PlayableDirectorController.h"

#include "game/player/PlayerController.h"
#include "game/state/AnalyticController.h"
#include "game/state/PrestigeLevelManager.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskScript.h"
#include "game/ui/GUIManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/present/Screen.h"

namespace {
void SetPlayerCanMove(bool canMove) {
    if (PlayerController* player = PlayerController::instance.get()) player->canMove = canMove;
}
} // namespace

void PlayableDirectorController::_PlayCutScene() {
    const ScenesController* scenes = ScenesController::instance.get();
    if ((scenes && scenes->IsCurrentSceneEvent()) || PrestigeLevelManager::IsPrestige()) return;
    engine::PlayableDirector* director = playableDirector.get();
    if (!director) {
        engine::Debug::LogWarning("PlayableDirectorController on '" + gameObject().name() +
                                  "': no timeline to play");
        return;
    }
    // Must be set for the end steps to run later, since EndPlaying returns at once while it is
    // false.
    isPlaying = true;
    director->gameObject().SetActive(true);
    OnPlay.Invoke();
    SetPlayerCanMove(false);
    engine::Screen::sleepTimeout = engine::SleepTimeout::NeverSleep;
    director->Play();
    // One wait per controller: a second play replaces the first one's.
    StopCoroutine(wait_);
    wait_ = StartCoroutine(WaitForTimeline());
}

// A missing director counts as not playing, so the wait also ends when the director is gone.
bool PlayableDirectorController::TimelinePlaying() const {
    const engine::PlayableDirector* director = playableDirector.get();
    return director && director->isPlaying();
}

engine::Sequence PlayableDirectorController::WaitForTimeline() {
    while (TimelinePlaying())
        co_await engine::NextFrame();
    // Cleared first so that EndPlaying does not try to stop the coroutine it is being called from.
    wait_ = {};
    EndPlaying();
}

void PlayableDirectorController::_SetCutSceneMissionNumber(TaskScript* myTask) {
    if (!myTask) {
        engine::Debug::LogWarning("PlayableDirectorController on '" + gameObject().name() +
                                  "': no task for the mission number");
        return;
    }
    // A task with taskNumber 0 is reported as mission 1.
    missionNumber = myTask->taskNumber + 1;
}

void PlayableDirectorController::EndCutscene() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    EndPlaying();
}

void PlayableDirectorController::EndPlaying() {
    if (!isPlaying) return;
    // The skip ends the wait, so the timeline's stop cannot run these steps a second time.
    if (wait_) {
        StopCoroutine(wait_);
        wait_ = {};
    }
    isPlaying = false;
    SetPlayerCanMove(true);
    engine::Screen::sleepTimeout = engine::SleepTimeout::SystemSetting;
    OnPlayed.Invoke();
    // Hidden last, after the OnPlayed listeners have been called.
    if (engine::PlayableDirector* director = playableDirector.get()) director->gameObject().SetActive(false);
}

void PlayableDirectorController::AnalyticsCheckSkip() {
    AnalyticController::SkipButton(missionNumber, cutsceneNumber);
}
