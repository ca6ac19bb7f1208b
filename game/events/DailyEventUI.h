#pragma once
// One row of the daily quests panel: the task's text, progress and reward, and its claim, change
// and show-the-zone buttons.

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

#include <memory>
#include <vector>

class DailyEvents;
class DailyTask;
class UniversalProjectile;

namespace engine {
class Button;
class CanvasGroup;
class Slider;
class Text;
} // namespace engine

class DailyEventUI : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> description;
    engine::Ref<engine::Text> reward;
    engine::Ref<engine::Text> progressValue;
    engine::Ref<engine::Text> location;
    engine::Ref<engine::Slider> progress;
    engine::Ref<engine::Button> btn_reward;
    engine::Ref<engine::GameObject> btn_change; // holds the advert and ticket change buttons
    engine::Ref<engine::Button> btn_show;
    engine::Ref<engine::GameObject> checkedIcon;
    std::vector<engine::Ref<UniversalProjectile>> projectiles;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    // ---- state ----
    std::shared_ptr<DailyTask> task;
    engine::Ref<DailyEvents> dailyEventsManager;
    bool needsToChange = false;

    void Init(std::shared_ptr<DailyTask> task, DailyEvents& manager);
    void UpdateValue();
    void Complete() { UpdateValue(); }
    // Once per task: the tick shows at once, the tokens arrive 0.3 game seconds later.
    void OnTakeReward();
    void OnShowBZ();
    // Bound to the change buttons (true: the ticket button, which has taken its ticket already).
    void TryChangeDailyTask(bool useTicket);
    void ShowLocation();

private:
    void ClaimLook();
};
