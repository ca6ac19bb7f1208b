/*
 * Pays visitors' cash onto a stack after a delay. Both _AddCash overloads only start a coroutine,
 * which waits cachedWait, works out the amount from multiplier, reward and bonus, and passes it to
 * the stack through _AddCashAmount. The mood-scaled path then calls ShowBubble, which uses the
 * label and animator that Start collects in prestige levels.
 */
#include "game/player/CashGenerator.h"

#include "game/venue/ClientEmotionsManager.h"

#include "game/state/CashStack.h"
#include "game/state/PrestigeLevelManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/math/Mathf.h"
#include "platform/present/Animator.h"
#include "platform/time/Sequence.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <limits>
#include <string>

void CashGenerator::Start() {
    if (!PrestigeLevelManager::IsPrestige()) return;
    engine::GameObject* bubbleTemplate = PrestigeLevelManager::CashStackBonusUI.get();
    if (!bubbleTemplate) return;
    if (engine::GameObject* bubble = engine::Instantiate(*bubbleTemplate, &transform())) {
        engine::Transform& t = bubble->transform();
        t.SetLocalPosition(engine::Vector3(0.0f, kBubbleHeight, 0.0f));
        // Only the yaw is forced to 180; the pitch and roll the copy was created with stay.
        const engine::Vector3 angles = t.eulerAngles();
        t.SetEulerAngles(engine::Vector3(angles.x, 180.0f, angles.z));
    }
    // Both lookups replace whatever level data put in these references. They search this object's
    // children, where the bubble was just attached.
    bonusText = engine::Ref<engine::Text>(gameObject().GetComponentInChildren<engine::Text>(true));
    bonusAnimator =
        engine::Ref<engine::Animator>(gameObject().GetComponentInChildren<engine::Animator>(true));
}

// Rounding happens before the bonus is added: multiplier 1.5 and reward 15 give 22.5, which rounds
// to the even 22, and a bonus of 5 makes 27. The sum is 64-bit so that the clamp sees an overflow
// instead of a wrapped value.
int CashGenerator::CalculateReward() const {
    const float product = multiplier * static_cast<float>(reward);
    const int64_t sum = int64_t{engine::Mathf::RoundToIntSaturating(product)} + bonus;
    return static_cast<int>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int CashGenerator::GetEmotionPercent(Emotions emotion) {
    switch (emotion) {
    case Emotions::happy:
        return 200;
    case Emotions::upset:
        return 150;
    default:
        return 100;
    }
}

void CashGenerator::_AddCash() {
    StartCoroutine(PayLater());
}

void CashGenerator::_AddCash(Emotions emotion) {
    StartCoroutine(PayLaterScaled(GetEmotionPercent(emotion), emotion));
}

engine::Sequence CashGenerator::PayLater() {
    co_await engine::Seconds(cachedWait);
    // Read now, not at the call: boosts that started or ended during the wait count.
    _AddCashAmount(CalculateReward());
    // Raised after the stack call, even if no stack was set and the amount was dropped.
    OnCashAdd.Invoke();
}

engine::Sequence CashGenerator::PayLaterScaled(int percent, Emotions emotion) {
    co_await engine::Seconds(cachedWait);
    // Integer division drops the fraction: a reward of 27 at 150 percent gives 4050 / 100 = 40.
    const int amount = static_cast<int>(int64_t{CalculateReward()} * percent / 100);
    _AddCashAmount(amount);
    ShowBubble(amount, emotion);
}

void CashGenerator::ShowBubble(int amount, Emotions emotion) {
    if (engine::Text* label = bonusText.get()) {
        label->SetText("+$" + std::to_string(amount));
        // Without a mood manager the amount is shown in white.
        const ClientEmotionsManager* moods = ClientEmotionsManager::instance.get();
        label->color = moods ? engine::ToColor(moods->GetColorByEmotion(emotion)) : engine::Color::white;
    }
    if (engine::Animator* animator = bonusAnimator.get()) animator->SetTrigger("play");
}

void CashGenerator::_AddCashAmount(int amount) {
    CashStack* stack = cashStack.get();
    if (!stack) {
        engine::Debug::LogWarning("CashGenerator " + gameObject().name() + ": no cash stack; " +
                                  std::to_string(amount) + " cash lost");
        return;
    }
    stack->_AddCash(amount);
}

void CashGenerator::_AddCashAmountSlowly(int amount) {
    CashStack* stack = cashStack.get();
    if (!stack) {
        engine::Debug::LogWarning("CashGenerator " + gameObject().name() + ": no cash stack; " +
                                  std::to_string(amount) + " cash lost");
        return;
    }
    stack->_AddCashSlowly(amount);
}

void CashGenerator::AddRewardBonus(int value) {
    bonus = value;
}
