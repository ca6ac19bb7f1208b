#pragma once
// Once-only onboarding hints fired by key. So far the level's steps and their firing; follow-up
// steps, delays and the hint components grow here.

#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <string>
#include <vector>

struct TutorialStep {
    bool requirePrestigeMode =
        false;           // fires only in a rebuilt cinema when true, only in a fresh one when false
    std::string stepKey; // also its preference key (1 once done)
    engine::EventSlot onTutorialTrigger;

    // Fires once: unless the prestige state differs or the key holds 1, raises the event, then
    // writes 1 under the key and flushes.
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
    void ResetTutorial();
};
