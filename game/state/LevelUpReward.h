#pragma once
// One reward block of the level-up window: gems (film tickets in an event level) and level cash,
// shown, flown and granted.

#include "platform/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {
class Button;
class Image;
class Text;
} // namespace engine
class CashDependObject;

class LevelUpReward : public engine::Behaviour {
public:
    // ---- level data ----
    engine::Ref<engine::Text> cashAmountText;
    engine::Ref<engine::Text> gemsAmountText;
    engine::Ref<engine::Image> gemsProjectiles; // gem (or ticket) icons fly from here
    engine::Ref<CashDependObject> cashProjectiles;
    std::vector<engine::Ref<engine::Button>> claimBtns;

    // ---- state ----
    int32_t cashAmount = 0;
    int32_t gemsAmount = 0;
    int32_t filmTicketsAmount = 0;

    // In an event level the block offers 2 x gems film tickets (its icon the ticket's) and keeps
    // gemsAmount; otherwise gems. The cash label shows the formatted price of `cash`.
    void Init(int32_t gems, int32_t cash);
    // Film tickets in an event level, else gems; then the cash in level cash.
    void GiveReward();
    void ShowProjectiles();
    void SetBtnInteractable(bool state);
};
