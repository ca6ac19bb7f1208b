#pragma once
// A place where visitors pay (a counter, a hall's tip point, the celebrity's table). A payment
// lands on the generator's cash stack cachedWait seconds of game time later; the reward is read
// at that moment, so a profit boost that ends during the wait lowers the payment. Payments
// overlap freely: each runs its own sequence. In rebuilt cinemas a mood-scaled payment also shows
// its amount in a bubble above the pile.

#include "game/venue/Emotions.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"

#include <cstdint>

class CashStack;
namespace engine {
class Animator;
class Text;
} // namespace engine

class CashGenerator : public engine::Behaviour {
public:
    // Where the mood bubble sits above the generator.
    static constexpr float kBubbleHeight = 2.0f;

    // ---- level data ----
    float multiplier = 1.0f; // profit multiplier, written by the player's stats
    int32_t bonus = 0;       // flat bonus on every reward, set by building-zone upgrades
    int32_t reward = 10;     // base reward
    engine::Ref<CashStack> cashStack;
    float cachedWait = 0.75f;                    // seconds between a payment and its cash on the pile
    engine::EventSlot OnCashAdd;                 // raised after each plain payment lands
    engine::Ref<engine::Animator> bonusAnimator; // the mood bubble's animator
    engine::Ref<engine::Text> bonusText;         // the mood bubble's label

    // In a rebuilt cinema: puts a copy of the level's bubble template above the generator and
    // takes its label and animator.
    void Start() override;

    // round_half_even(multiplier * reward) in single precision, plus bonus (saturated to int32).
    int CalculateReward() const;
    int GetReward() const { return CalculateReward(); }

    // A plain payment: after cachedWait, CalculateReward() onto the pile, then OnCashAdd.
    void _AddCash();
    // A mood-scaled payment: the percent of the mood at the call; after cachedWait,
    // CalculateReward() * percent / 100 (truncated) onto the pile and the bubble shows
    // "+$<amount>". No OnCashAdd.
    void _AddCash(Emotions emotion);
    // Straight onto the pile, at once (slowly: revealed gradually).
    void _AddCashAmount(int amount);
    void _AddCashAmountSlowly(int amount);
    // Replaces the bonus (not added).
    void AddRewardBonus(int value);
    // 200 happy, 150 upset, 100 angry and any other mood.
    static int GetEmotionPercent(Emotions emotion);

private:
    engine::Sequence PayLater();
    engine::Sequence PayLaterScaled(int percent, Emotions emotion);
    void ShowBubble(int amount, Emotions emotion);
};
