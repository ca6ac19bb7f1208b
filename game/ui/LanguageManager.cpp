/*
 * Switches the language in two stages: the table and the stored choice change at once, then a
 * coroutine saves, waits a frame and reloads the active level.
 */
#include "game/ui/LanguageManager.h"

#include "game/state/AnalyticController.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SoundManager.h"
#include "game/ui/LocalizeBase.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"

void LanguageManager::ChangeLanguage(Language language, bool chinese) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    LocalizeBase::SetCurrentLanguage(language);
    StartCoroutine(SaveAndReload(chinese));
}

engine::Sequence LanguageManager::SaveAndReload(bool chinese) {
    if (SaveLoadSystem* save = SaveLoadSystem::instance.get()) save->TrySave();
    co_await engine::NextFrame();
    AnalyticController::LoadingStarted();
    engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().name);
    // No co_await separates this from the load request, so the coroutine cannot be suspended
    // between the two.
    engine::PlayerPrefs::SetInt(kChineseKey, chinese ? 1 : 0);
    engine::PlayerPrefs::Save();
}
