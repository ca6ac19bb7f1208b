/*
 * Adds up cleaning time and switches a spot between dirty and clean. Cleaning advances
 * cleaningTimer on each call; once it passes cleaningDuration, _SetCleanStatus raises OnClean,
 * notifies the task and pops the animators, and the timer starts over.
 */
#include "game/player/CleaningZone.h"

#include "game/state/TaskScript.h"
#include "platform/core/GameObject.h"
#include "platform/time/Time.h"

void CleaningZone::Awake() {
    _Pop = engine::Animator::StringToHash("Pop");
    _Clean = engine::Animator::StringToHash("clean");
}

void CleaningZone::Start() {
    if (isDirty) {
        OnDirty.Invoke();
        UpdateUI();
    }
}

void CleaningZone::_SetCleanStatus(bool clean) {
    isDirty = !clean;
    if (!clean) {
        OnDirty.Invoke();
        return;
    }
    OnClean.Invoke();
    if (TaskScript* task = myTask.get()) {
        if (task->gameObject().activeInHierarchy()) task->CheckIfDone(1);
    }
    for (const auto& ref : animators) {
        engine::Animator* animator = ref.get();
        if (animator && animator->gameObject().activeInHierarchy()) animator->Play(_Pop);
    }
}

void CleaningZone::Cleaning(float speedMultiplier) {
    if (!isDirty) return;
    isCleaning = true;
    // Scaled by frame time, so it expects one call per frame: a multiplier of 2 cleans a 3 second
    // spot in about 1.5 seconds.
    cleaningTimer += engine::Time::deltaTime * speedMultiplier;
    UpdateUI();
    if (cleaningTimer <= cleaningDuration) return;
    _SetCleanStatus(true);
    // Cleared before UpdateUI, so the bar shows empty and a spot that gets dirty again starts from
    // zero.
    cleaningTimer = 0.0f;
    UpdateUI();
    isCleaning = false;
    for (const auto& ref : animators) {
        if (engine::Animator* animator = ref.get()) animator->SetTrigger(_Clean);
    }
    if (DisableOnClean) Invoke(&CleaningZone::HideObject, delayInHide);
}

void CleaningZone::UpdateUI() {
    if (engine::Image* fill = progressUI.get())
        fill->SetFillAmount(cleaningDuration > 0.0f ? cleaningTimer / cleaningDuration : 0.0f);
}

void CleaningZone::HideObject() {
    gameObject().SetActive(false);
}
