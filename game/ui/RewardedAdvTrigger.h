#pragma once
// One receiver of rewarded-advert outcomes, placed as a direct child of the RewardedAdvManager.
// Level data wires its success event to the feature's grant and its failure event to the
// feature's cleanup. Several triggers may share a type; each of them hears the outcome.

#include "game/ui/RewardedAdvType.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

class RewardedAdvTrigger : public engine::Behaviour {
public:
    // ---- level data ----
    RewardedAdvType RewardedAdsType = RewardedAdvType::Empty;
    engine::EventSlot OnShowSuccess;
    engine::EventSlot OnShowFailed;

    // ShowSuccess when true, else ShowFailed.
    void ShowResult(bool result);
    // The event, then GamePauseManager::ResumeGame (also when the game was not paused).
    void ShowSuccess();
    void ShowFailed();

    // The event alone, without the resume: the manager raises every matching trigger this way and
    // then resumes the game once for the whole advert.
    void RaiseResult(bool result);
};
