#pragma once
// One cut-scene: plays its timeline with the player locked and the screen kept awake, and gives
// both back when the timeline stops or the skip ends it. Never plays in an event level or a
// rebuilt cinema. Its start, skip, skip report and mission number are bound in the level data.
//
// A controller keeps one wait for its timeline: a new play replaces it and the skip ends it, so
// OnPlayed is raised once per play wherever the controller sits.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/present/PlayableDirector.h"

#include <cstdint>

class TaskScript;

class PlayableDirectorController : public engine::Behaviour {
public:
    // ---- level data ----
    bool isPlaying = false;                                 // from the start until the end steps run
    engine::Ref<engine::PlayableDirector> playableDirector; // its object is shown only while playing
    int32_t cutsceneNumber = 0;                             // reported as "narativeID" on a skip
    int32_t missionNumber = 0;                              // reported as "missionID" on a skip
    engine::EventSlot OnPlay;
    engine::EventSlot OnPlayed;

    // Starts the cut-scene (again from the start when it plays already).
    void _PlayCutScene();
    // missionNumber := the task's 1-based position in the chain; a missing task is reported.
    void _SetCutSceneMissionNumber(TaskScript* myTask);
    // The skip: haptic pulse, click sound, then the end steps.
    void EndCutscene();
    // The end steps; nothing when no cut-scene plays.
    void EndPlaying();
    // Sends "skipButton" with the mission and cut-scene numbers.
    void AnalyticsCheckSkip();

private:
    engine::Sequence WaitForTimeline();
    bool TimelinePlaying() const;

    engine::SequenceId wait_;
};
