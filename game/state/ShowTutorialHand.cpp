#include "game/state/ShowTutorialHand.h"

#include "platform/core/GameObject.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

bool ShowTutorialHand::IsShowing() const {
    return !PlayerPrefs::HasKey(key);
}

void ShowTutorialHand::Start() {
    if (PlayerPrefs::HasKey(key)) {
        gameObject().SetActive(false);
        return;
    }
    // Not flushed: the next save cycle writes it.
    PlayerPrefs::SetInt(key, 1);
}
