/*
 * Gates the level's close-up behind a preference key: a key that exists ends StartFocus at once,
 * whatever value it holds.
 */
#include "game/state/ShowCelebrity.h"

#include "game/state/ShowCelebrityFace.h"
#include "platform/core/Find.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void ShowCelebrity::Start() {
    StartFocus();
}

void ShowCelebrity::StartFocus() {
    if (PlayerPrefs::HasKey(key)) return;
    showCelebrityFace = engine::FindObjectOfType<ShowCelebrityFace>();
    if (ShowCelebrityFace* face = showCelebrityFace.get()) face->StartShowingCelebrity();
    PlayerPrefs::SetInt(key, 1);
}
