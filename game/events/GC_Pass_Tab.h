#pragma once
// One level of the season pass list (`GC_Pass_Tab`) and its two reward cells (`GC_Pass_Button`):
// the level number, the free and premium claims, the locks, the collected marks, the highlight
// edge and the reached part of the list's progress line.

#include "platform/core/Component.h"

#include <cstdint>
#include <string>

class GC_Pass_Manager;
struct GC_Data_Pass_Core;
struct GC_Reward;

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
} // namespace engine

class GC_Pass_Button : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> _rewardCountText;
    engine::Ref<engine::Image> _rewardImage;
    engine::Ref<engine::Button> _rewardButton;
    engine::Ref<GC_Pass_Manager> _gcPassManager;

    // The reward's amount as a price and its currency's flying icon. A reward without a currency
    // (a skin, not made yet) logs a red line and leaves the cell as it is.
    void Init(GC_Pass_Manager* manager, GC_Reward* reward);
    void EnableDisableText(bool shown);
    engine::Button* RewardButton() const;
};

class GC_Pass_Tab : public engine::Behaviour {
public:
    // ---- level data ----
    int32_t _level = 0;
    engine::Ref<engine::Text> _levelText;
    engine::Ref<GC_Pass_Button> _gcPassButtonFree;
    engine::Ref<GC_Pass_Button> _gcPassButtonPaid;
    engine::Ref<GC_Pass_Manager> _gcPassManager;
    bool isRewardCollectedFree = false;
    bool isRewardCollectedPaid = false;
    engine::Ref<engine::GameObject> lockSpritePaid; // premium lock; its Animator plays "Unlock"
    engine::Ref<engine::GameObject> lockSpriteTab;
    engine::Ref<engine::GameObject> rewardCollectedMarkFree;
    engine::Ref<engine::GameObject> edgeSprite;     // highlight of the current tab
    engine::Ref<engine::GameObject> yellowVertLine; // the reached part of the progress line
    engine::Ref<engine::GameObject> rewardCollectedMarkPaid;
    std::string _freeRewardKey;
    std::string _paidRewardKey;
    bool paid = false; // premium mode
    engine::Ref<engine::RectTransform> _rectTransform;

    // Binds the tab to pass level `entry.level`: keys, level text, cells and claim handlers. A level
    // whose free reward has no currency gets no handlers and unfilled cells.
    void Init(GC_Pass_Manager* manager, GC_Data_Pass_Core& entry);
    void InitButtons(GC_Pass_Manager* manager, GC_Data_Pass_Core& entry);
    void UpdateUI();
    void LockTab();
    void RemoveLockOnTab();
    void SetActiveEdge(bool shown);
    // The reward button made interactive and shown, or neither.
    void FreeTabStatus(bool available);
    void PaidTabStatus(bool available);
    // "Unlock" on the premium lock; the premium button becomes available on a bought level.
    void RemovePaidOnTab();

    int GetLevel() const { return _level; }
    engine::RectTransform* GetRectTransform() const;

    // The claim handlers the reward buttons run.
    void ClaimFree();
    void ClaimPaid();

private:
    void Close(GC_Pass_Button* cell) const;
    void FlyIcons(GC_Pass_Button* cell, const GC_Reward* reward) const;
    GC_Data_Pass_Core* Entry() const;
};
