/*
 * Holds a task's progress within its required amount and builds its display texts. Progress
 * changes do not touch isCompleted, so whoever adds progress must also decide on completion.
 */
#include "game/events/DailyTask.h"

#include "game/player/BuildingZone.h"
#include "game/state/Formatting.h"
#include "game/ui/Locale.h"

#include <algorithm>

// requiredAmount is set before the body runs because the clamp needs it. A negative value becomes
// 0, which keeps the clamp's bounds in order.
DailyTask::DailyTask(const DailyTaskInfo& info, int current, int required, bool completed, bool rewardTaken)
    : dailyTaskInfo(&info), taskType(info.type), taskId(info.id), requiredAmount(std::max(0, required)),
      isCompleted(completed), isRewardTaken(rewardTaken) {
    SetCurrentAmount(current);
}

void DailyTask::SetCurrentAmount(int value) {
    currentAmount_ = std::clamp(value, 0, requiredAmount);
}

// With 8 of 10 done, adding 5 gives 13 and stores 10.
void DailyTask::IncrementAmount(int value) {
    // 64 bits: a huge pick-up must not wrap before the clamp.
    const int64_t sum = static_cast<int64_t>(currentAmount_) + value;
    currentAmount_ = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, requiredAmount));
}

std::string DailyTask::GetDescription() const {
    std::string text = Locale::TranslatedText(dailyTaskInfo->descLocalizationKey);
    const std::string amount = Formatting::FormatPrice(requiredAmount);
    // The search resumes behind the inserted amount, so inserted text is never scanned again.
    for (size_t at = text.find("{n}"); at != std::string::npos; at = text.find("{n}", at + amount.size()))
        text.replace(at, 3, amount);
    return text;
}

std::string DailyTask::GetBZName() const {
    const BuildingZone* zone = requiredBuildingZone.get();
    if (!zone) return "error";
    return Locale::TranslatedText(zone->localizedStringNumber);
}
