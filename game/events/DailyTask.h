#pragma once
// One task of the running daily set and the catalogue record it is made from.

#include "game/events/DailyTaskType.h"
#include "game/player/ItemType.h"
#include "platform/core/GameObject.h"
#include "platform/level/Asset.h"

#include <cstdint>
#include <string>

class BuildingZone;

// The groups a generated set draws from.
enum class DailyTaskLogic : int32_t {
    Delivery = 0,
    Build = 1,
    Money = 2,
    Celebrity = 3,
    Booster = 4,
    Other = 5
};

// A catalogue entry (configuration asset); its asset name is the quest name in analytics.
class DailyTaskInfo : public engine::Asset {
public:
    int32_t id = 0;                  // unique in the catalogue; also names the side task
    std::string description;         // editor note, never shown
    int32_t descLocalizationKey = 0; // translated text; "{n}" becomes the required amount
    DailyTaskType type = DailyTaskType::DeliveredReels;
    DailyTaskLogic logic = DailyTaskLogic::Delivery;
    ItemType deliveryItemType = ItemType::none; // the good of a Delivery info
    int32_t requiredAmount = 1;
    int32_t rewardTokens = 0; // paid in domination credits
};

class DailyTask {
public:
    DailyTask(const DailyTaskInfo& info, int currentAmount, int requiredAmount, bool isCompleted = false,
              bool isRewardTaken = false);

    const DailyTaskInfo* dailyTaskInfo = nullptr; // the asset outlives every level
    DailyTaskType taskType;
    int32_t taskId;
    int32_t requiredAmount;
    bool isCompleted = false;
    bool isRewardTaken = false;
    engine::Ref<BuildingZone> requiredBuildingZone; // only the side task has one
    std::string requiredBuildingZoneName;           // "<zone object name>#<build index>"

    int currentAmount() const { return currentAmount_; }
    // Both clamp to 0..requiredAmount.
    void SetCurrentAmount(int value);
    void IncrementAmount(int value);

    // The translated description with "{n}" replaced by the formatted required amount.
    std::string GetDescription() const;
    // The translated name of the bound zone; "error" without one.
    std::string GetBZName() const;

private:
    int32_t currentAmount_ = 0;
};
