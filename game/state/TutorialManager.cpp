#include "game/state/TutorialManager.h"

#include "game/state/PrestigeLevelManager.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"

using engine::PlayerPrefs;

void TutorialStep::Trigger() {
    if (requirePrestigeMode != PrestigeLevelManager::IsPrestige()) return;
    if (PlayerPrefs::GetInt(stepKey, 0) == 1) return;
    onTutorialTrigger.Invoke();
    PlayerPrefs::SetInt(stepKey, 1);
    PlayerPrefs::Save();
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

void TutorialManager::ResetTutorial() {
    for (TutorialStep& step : tutorialSteps)
        step.ResetStep();
}
