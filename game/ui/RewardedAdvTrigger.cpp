/*
 * Turns an advert result into one of two level-data events. ShowResult, ShowSuccess and ShowFailed
 * follow the event with a resume, while RaiseResult leaves the resume to its caller.
 */
#include "game/ui/RewardedAdvTrigger.h"

#include "game/ui/GamePauseManager.h"

namespace {

void Resume() {
    if (GamePauseManager* pause = GamePauseManager::instance.get()) pause->ResumeGame();
}

} // namespace

void RewardedAdvTrigger::ShowResult(bool result) {
    if (result) {
        ShowSuccess();
    } else {
        ShowFailed();
    }
}

void RewardedAdvTrigger::ShowSuccess() {
    // The event comes first, so its handlers run before the game resumes.
    RaiseResult(true);
    Resume();
}

void RewardedAdvTrigger::ShowFailed() {
    RaiseResult(false);
    Resume();
}

void RewardedAdvTrigger::RaiseResult(bool result) {
    if (result) {
        OnShowSuccess.Invoke();
    } else {
        OnShowFailed.Invoke();
    }
}
