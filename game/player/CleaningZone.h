#pragma once
// A dirty spot that is cleaned by time: each Cleaning call while dirty adds the frame time (times
// a speed factor) until cleaningDuration is passed, then the spot is clean, counts for its task and,
// with DisableOnClean, hides itself delayInHide seconds later.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"

#include <vector>

class TaskScript;

class CleaningZone : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Transform> LookAtTarget;
    bool DisableOnClean = true;
    bool isDirty = false;
    bool isCleaning = false;
    float cleaningDuration = 3.0f;
    float cleaningTimer = 0.0f;
    std::vector<engine::Ref<engine::Animator>> animators;
    engine::Ref<engine::Image> progressUI;
    engine::Ref<TaskScript> myTask;
    float delayInHide = 1.0f;
    engine::EventSlot OnDirty;
    engine::EventSlot OnClean;

    // ---- state ----
    int _Pop = 0;   // state "Pop"
    int _Clean = 0; // trigger "clean"

    // Clean: OnClean, the task report, "Pop" on every active animator. Dirty: OnDirty.
    void _SetCleanStatus(bool clean);
    // One cleaning step; a clean zone ignores it.
    void Cleaning(float speedMultiplier);
    float CleanDuration() const { return cleaningDuration; }
    // Fill cleaningTimer / cleaningDuration (0 while the duration is 0).
    void UpdateUI();
    void HideObject();

    void Awake() override;
    void Start() override;
};
