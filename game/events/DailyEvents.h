#pragma once
// The daily quests. So far what the task chain's load asks: whether the quests' button shows;
// the quest sets, their rewards and their saving grow here.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

class DailyEvents : public engine::Behaviour {
public:
    static constexpr const char* EnabledDailyEventButtonKey = "EnabledDailyEventButton";

    // ---- level data ----
    engine::Ref<engine::GameObject> dailyEventsBtn; // the HUD's daily quests button

    // Shows the button exactly when EnabledDailyEventButtonKey exists (a missing button is skipped).
    void CheckToOpenDailyEvents();
};
