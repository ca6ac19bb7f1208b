/*
 * Pays cash once an advert is over. Activating the window makes OnEnable work out this opening's
 * amount in cashValue and write the label; the coroutine then adds that amount after the first
 * delay and reveals the buttons after the second. Both share cashValue, so it has to be set before
 * RewardSteps reads it.
 */
#include "game/ui/InterstitialRewardWindow.h"

#include "game/state/AnalyticController.h"
#include "game/state/CashDependLooks.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/PriceMonitor.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "platform/core/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

namespace {

void Haptic() {
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

} // namespace

void InterstitialRewardWindow::OnEnable() {
    PriceMonitor* monitor = PriceMonitor::instance.get();
    const int32_t price = monitor ? monitor->GetActualPrice() : 0;
    // With cashMultiplier 0.05 and a price of 250 the product is 12.5, and the tie goes to the
    // even 12.
    cashValue = engine::Mathf::RoundToIntSaturating(cashMultiplier * static_cast<float>(price));
    if (engine::Text* label = cashText.get()) label->text = "$" + Formatting::FormatPrice(cashValue);
}

void InterstitialRewardWindow::Open() {
    Haptic();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->reward);
    gameObject().SetActive(true);
    StartCoroutine(RewardSteps());
    if (engine::Animator* anim = myAnim.get()) anim->Play("Pop");
}

engine::Sequence InterstitialRewardWindow::RewardSteps() {
    co_await engine::RealSeconds(kPayDelay);
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    Haptic();
    if (CashDependObject* icons = cashDependObject.get()) icons->ShowFlyingProjectiles();
    const CurrencyType cash = EconomicManager::GetCashType();
    // Copied because another OnEnable may recalculate cashValue during the wait below; the income
    // record then still names the amount that was added.
    const int32_t paid = cashValue;
    EconomicManager::AddCurrency(cash, paid);
    co_await engine::RealSeconds(kButtonsDelay);
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    if (engine::GameObject* button = noAdsGO.get()) button->SetActive(true);
    if (engine::GameObject* button = closeBtn.get()) button->SetActive(true);
    AnalyticController::IncomeTransaction(cash, paid, TransactionCategories::InterstitialReward,
                                          TransactionSources::None, SourceType::Mandatory, 1, 0,
                                          CurrencyType::greenCash);
}

void InterstitialRewardWindow::Close() {
    Haptic();
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->buttonClick);
    gameObject().SetActive(false);
    // The buttons are hidden along with the window so that the next opening starts without them
    // until RewardSteps shows them again.
    if (engine::GameObject* button = closeBtn.get()) button->SetActive(false);
    if (engine::GameObject* button = noAdsGO.get()) button->SetActive(false);
}
