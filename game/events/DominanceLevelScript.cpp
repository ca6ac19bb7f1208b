/*
 * Keeps a ladder cell's widgets in step with its saved reward state and pays the reward. Init has
 * to run first, since the level number ends every key and the threshold bounds both progress
 * values. The cash price flows from ReferenceCash through SetRewardType or SetRewardAmount into
 * cashRewardAmount, and _ClaimReward pays that stored number without pricing it again. The unlock
 * key is only read here; the collected mark and the cash price are also written.
 */
#include "game/events/DominanceLevelScript.h"

#include "game/state/AnalyticController.h"
#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/state/CurrencyDataManager.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/ProjectilesUI.h"
#include "platform/level/SceneManager.h"
#include "platform/math/Mathf.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

#include <algorithm>

using engine::PlayerPrefs;

namespace {

void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.get()) go->SetActive(on);
}

// An object under an inactive parent counts as not shown, even if its own switch is on.
bool Shown(const engine::Ref<engine::GameObject>& ref) {
    const engine::GameObject* go = ref.get();
    return go && go->activeInHierarchy();
}

bool EventLevel() {
    const ScenesController* scenes = ScenesController::instance.get();
    return scenes && scenes->IsCurrentSceneEvent();
}

int BuildIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex;
}

// Without a price monitor the result is 0. A price of 1500 with multiplier 3 gives 4500. The
// product is made in float, so large prices lose their last digits, and one beyond the 32-bit
// range stops at the limit instead of wrapping.
int32_t ReferenceCash(int multiplier) {
    PriceMonitor* monitor = PriceMonitor::instance.get();
    const int32_t price = monitor ? monitor->GetActualPrice() : 0;
    return engine::Mathf::RoundToIntSaturating(static_cast<float>(price) * static_cast<float>(multiplier));
}

// Only reports the income; the balance is changed by a separate AddCurrency call next to each use.
void Income(CurrencyType type, int amount) {
    AnalyticController::IncomeTransaction(type, amount, TransactionCategories::bossPVP,
                                          TransactionSources::None, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
}

} // namespace

void DominanceLevelScript::Init(int32_t levelNumber, int32_t levelThreshold) {
    level = levelNumber;
    threshold = std::max(0, levelThreshold);
    // Level 1 pays cash and level 2 gems, until SetRewardType says otherwise.
    isEvenReward_ = level % 2 == 0;
    for (engine::Slider* slider : {playerCreditsSlider.get(), bossCreditsSlider.get()}) {
        if (!slider) continue;
        // The range is set before the value, because a slider holds its value within its current
        // range.
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(static_cast<float>(threshold));
        slider->SetValueWithoutNotify(0.0f);
    }
    playerCurCreditsValue = bossCurCreditsValue = 0.0f;
    for (engine::Text* label : {levelTextUnlocked.get(), levelTextLocked.get()})
        if (label) label->text = std::to_string(level);
    Show(domLevelUnlocked, level == 1);
    Show(domLevelLocked, level != 1);
    const std::string l = std::to_string(level);
    isRewardUnlocked = PlayerPrefs::GetInt(UnlockKey + l, 0) == 1;
    isRewardCollected = PlayerPrefs::GetInt(CollectedKey + l, 0) == 1;
    // A reward unlocked in an earlier session but never collected gets its button back here.
    Show(claimRewardBtn, isRewardUnlocked && !isRewardCollected);
    Show(rewardCheckMark, isRewardCollected);
}

// Relies on a threshold of at least 0, as Init guarantees: std::clamp is undefined when the upper
// bound lies below the lower one.
float DominanceLevelScript::Clamp(float value) const {
    return std::clamp(value, 0.0f, static_cast<float>(threshold));
}

// The clamped value is stored even without a slider, so readers of the field do not depend on the
// widget. With a threshold of 100, a value of 130 is kept as 100.
void DominanceLevelScript::PlayerCurrentValue(float value) {
    playerCurCreditsValue = Clamp(value);
    if (engine::Slider* slider = playerCreditsSlider.get())
        slider->SetValueWithoutNotify(playerCurCreditsValue);
}

void DominanceLevelScript::BossCurrentValue(float value) {
    bossCurCreditsValue = Clamp(value);
    if (engine::Slider* slider = bossCreditsSlider.get()) slider->SetValueWithoutNotify(bossCurCreditsValue);
}

void DominanceLevelScript::CheckLevelStatus(bool unlocked) {
    Show(domLevelUnlocked, unlocked);
    Show(domLevelLocked, !unlocked);
}

// The amount texts are hidden because the claim button takes over; LockStatus may show them again
// if it is called later with false while the reward is uncollected.
void DominanceLevelScript::UnlockReward() {
    isRewardUnlocked = true;
    if (engine::Animator* anim = domLevelUnlockedAnim.get()) anim->Play("Unlock");
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    for (engine::Text* label : {rewardGemsText.get(), rewardCashText.get()})
        if (label) label->gameObject().SetActive(false);
    Show(claimRewardBtn, true);
}

void DominanceLevelScript::LockStatus(bool status) {
    Show(rewardLock, status);
    // Amounts appear only on a cell that is neither locked nor already collected.
    const bool amounts = !status && !isRewardCollected;
    for (engine::Text* label : {rewardGemsText.get(), rewardCashText.get()})
        if (label) label->gameObject().SetActive(amounts);
}

// Chooses the gems or the cash holder and fills both texts, whichever is visible. It reads the
// saved cash price, so level must be set before.
void DominanceLevelScript::SetRewardType(bool isEven) {
    isEvenReward_ = isEven;
    Show(rewardGemsHolder, isEven);
    Show(rewardCashHolder, !isEven);
    const std::string l = std::to_string(level);
    cashRewardAmount = PlayerPrefs::GetInt(CashAmountKey + l, 0);
    cashType = PlayerPrefs::GetInt(CashTypeKey + l, 0);
    // A price saved in another cinema is not reused. If 4500 was saved under build index 2 and the
    // scene is now 3 with a reference price of 2000, multiplier 3 makes it 6000. The new amount
    // lives only in memory until SetRewardAmount saves one.
    if (cashType != BuildIndex()) cashRewardAmount = ReferenceCash(softbagMultiplier);
    const bool event = EventLevel();
    if (engine::Text* label = rewardGemsText.get())
        label->text = std::to_string(event ? 2 * gemsRewardAmount : gemsRewardAmount);
    if (event) {
        const CurrencyDataManager* currencies = CurrencyDataManager::instance.get();
        const CurrencyData* tickets =
            currencies ? currencies->GetDataByType(CurrencyType::filmTickets) : nullptr;
        // If the ticket data cannot be found, the icon already on the image stays.
        if (engine::Image* icon = iconGemsReward.get(); icon && tickets) icon->sprite = tickets->GetIcon(0);
    }
    if (engine::Text* label = rewardCashText.get())
        label->text = "$" + Formatting::FormatPrice(cashRewardAmount);
}

// The branch follows the holder that is visible, not the argument, so SetRewardType has to come
// first. While the panel is hidden neither holder counts as shown and nothing happens.
void DominanceLevelScript::SetRewardAmount(bool) {
    if (Shown(rewardGemsHolder)) {
        if (engine::Text* label = rewardGemsText.get())
            label->text = std::to_string(EventLevel() ? 2 * gemsRewardAmount : gemsRewardAmount);
    } else if (Shown(rewardCashHolder)) {
        // Prices the reward afresh and replaces the saved amount. The build index is saved with
        // it, since SetRewardType needs it to tell whether the amount belongs to the current
        // cinema.
        cashRewardAmount = ReferenceCash(softbagMultiplier);
        if (engine::Text* label = rewardCashText.get())
            label->text = "$" + Formatting::FormatPrice(cashRewardAmount);
        const std::string l = std::to_string(level);
        PlayerPrefs::SetInt(CashAmountKey + l, cashRewardAmount);
        PlayerPrefs::SetInt(CashTypeKey + l, BuildIndex());
        PlayerPrefs::Save();
    }
}

void DominanceLevelScript::PlayerHolderStatus(bool show) {
    Show(playerPositionGO, show);
}

void DominanceLevelScript::BossHolderStatus(bool show) {
    Show(bossPositionGO, show);
}

// Marks the reward as collected, then pays by kind: film tickets or gems on an even reward, cash
// on an odd one.
void DominanceLevelScript::_ClaimReward() {
    if (!isRewardUnlocked || isRewardCollected) return;
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->reward);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    // Set before any payment, so that a second call in the same frame ends at the check above.
    isRewardCollected = true;
    Show(claimRewardBtn, false);
    Show(rewardCheckMark, true);
    if (engine::Animator* anim = rewardCheckMarkAnim.get()) anim->Play("Unlock");
    const std::string key = CollectedKey + std::to_string(level);
    // The mark is saved before the currency is added, so an interruption between the two cannot
    // lead to a second payment.
    if (!PlayerPrefs::HasKey(key)) {
        PlayerPrefs::SetInt(key, 1);
        PlayerPrefs::Save();
    }
    if (isEvenReward_) {
        if (EventLevel()) {
            // With a gemsRewardAmount of 5 this pays 10 tickets.
            const int tickets = 2 * gemsRewardAmount;
            EconomicManager::AddCurrency(CurrencyType::filmTickets, tickets);
            Income(CurrencyType::filmTickets, tickets);
            if (ProjectilesUI* icons = ProjectilesUI::Instance.get()) {
                engine::Image* from = iconGemsReward.get();
                icons->Show(CurrencyType::filmTickets,
                            from ? from->GetComponent<engine::RectTransform>() : nullptr, tickets);
            }
        } else {
            EconomicManager::AddCurrency(CurrencyType::gems, gemsRewardAmount);
            // Raised for gems alone, after the balance has changed, so listeners that read it see
            // the new total.
            OnGemsClaimed.Invoke();
            Income(CurrencyType::gems, gemsRewardAmount);
        }
    } else {
        // The currency is looked up at the moment of the claim, while the amount is the one priced
        // earlier.
        const CurrencyType cash = EconomicManager::GetCashType();
        EconomicManager::AddCurrency(cash, cashRewardAmount);
        if (CashDependObject* icons = cashDependObject.get()) icons->ShowFlyingProjectiles();
        Income(cash, cashRewardAmount);
    }
    AnalyticController::PopupAction(OfferType::bossPVP, PopupOpenType::requiredClick,
                                    PopupEntryPoint::windowUI, PopupActionType::claimReward);
}
