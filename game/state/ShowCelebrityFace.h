#pragma once
// The level's celebrity close-up: switches its virtual camera on, aimed at and following an
// active celebrity, and off again after `timeToShowCelebrity` seconds of game time. A close-up
// started while one runs lasts its own time from its start.

#include "platform/core/Component.h"
#include "platform/present/VirtualCamera.h"

class CelebrityAI;

class ShowCelebrityFace : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::VirtualCamera> myVirtualCamera; // its object is off outside the close-up
    engine::Ref<CelebrityAI> myCelebrity;               // found when the close-up starts
    float timeToShowCelebrity = 0.0f;                   // seconds of game time

    // Takes an active celebrity (when there is one) into the camera, and in every case switches
    // the camera off after the wait.
    void StartShowingCelebrity();

private:
    engine::Sequence HideAfter(float seconds);

    engine::SequenceId hide_;
};
