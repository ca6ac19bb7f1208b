/*
 * Aims a virtual camera at a celebrity found in the level and leaves a timed sequence, remembered
 * in hide_, to switch it off.
 */
#include "game/state/ShowCelebrityFace.h"

#include "game/venue/CelebrityAI.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"

void ShowCelebrityFace::StartShowingCelebrity() {
    CelebrityAI* celebrity = engine::FindObjectOfType<CelebrityAI>();
    myCelebrity = celebrity;
    engine::VirtualCamera* camera = myVirtualCamera.get();
    if (celebrity && camera) {
        camera->gameObject().SetActive(true);
        camera->lookAt = &celebrity->transform();
        camera->follow = &celebrity->transform();
    }
    // Only the latest close-up switches the camera off.
    StopCoroutine(hide_);
    hide_ = StartCoroutine(HideAfter(timeToShowCelebrity));
}

engine::Sequence ShowCelebrityFace::HideAfter(float seconds) {
    co_await engine::Seconds(seconds);
    // Cleared once the wait is over, so a later StartShowingCelebrity does not try to stop a
    // sequence that has run out.
    hide_ = {};
    if (engine::VirtualCamera* camera = myVirtualCamera.get()) camera->gameObject().SetActive(false);
}
