#include "game/events/DailyEvents.h"

#include "platform/prefs/PlayerPrefs.h"

void DailyEvents::CheckToOpenDailyEvents() {
    const bool enabled = engine::PlayerPrefs::HasKey(EnabledDailyEventButtonKey);
    if (engine::GameObject* button = dailyEventsBtn.get()) button->SetActive(enabled);
}
