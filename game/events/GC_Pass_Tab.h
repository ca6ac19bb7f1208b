#pragma once
// One level of the season pass list and its reward cells. So far what the pass manager's claims
// touch: the level, the two cells' buttons, the collected flags and the premium mode; their
// building and looks grow here.

#include "platform/core/Component.h"

#include <cstdint>

namespace engine {
class Button;
}

class GC_Pass_Button : public engine::Behaviour {
public:
    engine::Ref<engine::Button> _rewardButton;

    engine::Button* RewardButton() const { return _rewardButton.get(); }
};

class GC_Pass_Tab : public engine::Behaviour {
public:
    int32_t _level = 0;
    engine::Ref<GC_Pass_Button> _gcPassButtonFree;
    engine::Ref<GC_Pass_Button> _gcPassButtonPaid;
    bool isRewardCollectedFree = false;
    bool isRewardCollectedPaid = false;
    bool paid = false; // premium mode

    // Redraws the tab from its state (nothing to draw yet).
    void UpdateUI() {}
};
