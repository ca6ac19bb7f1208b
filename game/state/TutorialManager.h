#pragma once
// Once-only onboarding hints fired by key. Features ask the level's manager for a step by key;
// the step fires at most once per device (its key holds 1 afterwards, shared by every cinema and
// rebuild) and schedules its follow-ups on game time, each tested again when its delay ends.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <string>
#include <vector>

struct NextTutorialStep {
    float delay = 0.0f;  // seconds of game time
    std::string stepKey; // empty: skipped
};

struct TutorialStep {
    bool requirePrestigeMode =
        false;           // fires only in a rebuilt cinema when true, only in a fresh one when false
    std::string stepKey; // also its preference key (1 once done)
    engine::EventSlot onTutorialTrigger;
    std::vector<NextTutorialStep> nextSteps;

    // Fires once: unless the prestige state differs or the key holds 1, raises the event, writes 1
    // under the key, flushes, and schedules the follow-ups with a key on the manager.
    void Trigger();
    // Writes 0 under the key and flushes.
    void ResetStep();
};

class TutorialManager : public engine::Behaviour {
public:
    // A second manager while a live one exists destroys its own object.
    static inline engine::Ref<TutorialManager> Instance;

    std::vector<TutorialStep> tutorialSteps;

    void Awake() override;

    // Fires the first step whose key equals `key` (exact); nothing when no step has it.
    void TriggerStep(const std::string& key);
    // TriggerStep(key) after `delay` seconds of game time; dropped when the manager's object goes
    // (with its level) or is switched off before then.
    void TriggerStepWithDelay(const std::string& key, float delay);
    void ResetTutorial();

private:
    engine::Sequence DelayedTrigger(std::string key, float delay);
};
