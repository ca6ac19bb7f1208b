/*
 * Runs onboarding steps that are found by key and chain to their follow-ups. Trigger raises the
 * step's event, records it as done and hands the follow-ups to the manager, whose coroutine waits
 * and comes back through TriggerStep, so a follow-up passes the same tests as a direct call.
 */
#include "game/state/TutorialManager.h"

#include "game/state/PrestigeLevelManager.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void TutorialStep::Trigger() {
    if (requirePrestigeMode != PrestigeLevelManager::IsPrestige()) return;
    if (PlayerPrefs::GetInt(stepKey, 0) == 1) return;
    onTutorialTrigger.Invoke();
    // Written after the event, so a handler running inside Invoke still reads the step as not
    // done.
    PlayerPrefs::SetInt(stepKey, 1);
    PlayerPrefs::Save();
    TutorialManager* manager = TutorialManager::Instance.get();
    if (!manager) return;
    for (const NextTutorialStep& next : nextSteps) {
        if (!next.stepKey.empty()) manager->TriggerStepWithDelay(next.stepKey, next.delay);
    }
}

void TutorialStep::ResetStep() {
    PlayerPrefs::SetInt(stepKey, 0);
    PlayerPrefs::Save();
}

void TutorialManager::Awake() {
    engine::PublishInstance(Instance, *this, engine::InstancePolicy::DestroyDuplicate);
}

void TutorialManager::TriggerStep(const std::string& key) {
    for (TutorialStep& step : tutorialSteps) {
        if (step.stepKey == key) {
            step.Trigger();
            return;
        }
    }
}

void TutorialManager::TriggerStepWithDelay(const std::string& key, float delay) {
    StartCoroutine(DelayedTrigger(key, delay));
}

// The key is taken by value because the coroutine outlives the call; a reference could dangle
// after the wait.
engine::Sequence TutorialManager::DelayedTrigger(std::string key, float delay) {
    co_await engine::Seconds(delay);
    TriggerStep(key);
}

void TutorialManager::ResetTutorial() {
    for (TutorialStep& step : tutorialSteps)
        step.ResetStep();
}
