/*
 * Runs the level-up window from the level-up event to the credited reward. The event handler
 * starts a delayed sequence, which shows the window and computes both offers from one reference
 * price. A claim locks the buttons, starts the icon flights and leaves the crediting to a second
 * sequence. The amounts live in the two LevelUpReward blocks, which also decide between gems and
 * film tickets, so the income reports read them back from the claimed block.
 */
#include "game/state/LevelUpManager.h"

#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/LevelUpReward.h"
#include "game/state/PlayerUpgradesManager.h"
#include "game/state/PriceMonitor.h"
#include "game/state/ProgressManager.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/RewardedAdvManager.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/present/Animator.h"
#include "platform/ui/Text.h"

#include <cmath>
#include <string>

namespace {
// Does nothing without a hub or with its hapticOn flag off.
void Haptic(const engine::Ref<GUIManager>& gui) {
    GUIManager* hub = gui.get();
    if (hub && hub->hapticOn) hub->CheckHaptic();
}
// Takes a pointer to member so that the clip set is read only after the null check; callers pass,
// for example, &SoundManager::bonus.
void Play(const engine::Ref<SoundManager>& sound, SoundManager::Clips SoundManager::*clips) {
    if (SoundManager* s = sound.get()) s->RandomizeSfx(s->*clips);
}
} // namespace

void LevelUpManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::FirstWins);
    // Hashed once here and reused at each opening.
    pop_ = engine::Animator::StringToHash("Pop");
}

void LevelUpManager::Start() {
    // Until this has run the reference is empty and Play stays silent.
    soundManager_ = SoundManager::instance;
}

void LevelUpManager::On_ShowLevelUp_Pressed() {
    // A sequence per call: several level-ups in one moment each open the window.
    StartCoroutine(OpenAfterDelay());
}

engine::Sequence LevelUpManager::OpenAfterDelay() {
    // The level is read after this wait, so the window shows the level reached by then and not the
    // one at the moment of the call.
    co_await engine::Seconds(kOpenDelay);
    ShowLevelUpUI();
}

void LevelUpManager::ShowLevelUpUI() {
    Play(soundManager_, &SoundManager::bonus);
    Haptic(guiManager);
    const int level = ProgressManager::playerLevel;
    if (engine::Text* label = levelNumberText.get()) label->SetText(std::to_string(level));
    if (engine::GameObject* window = levelUpScreenHolder.get()) window->SetActive(true);
    if (engine::GameObject* rewards = rewardsHolder.get()) rewards->SetActive(true);
    if (engine::Animator* anim = levelUpScreenAnimator.get()) anim->Play(pop_);
    // Exactly one feature is on at most: level 4 shows element 2 and hides the others. Level 1, or
    // a level past the end of the list, shows none.
    for (size_t i = 0; i < levelUpFeatures.size(); ++i) {
        if (engine::GameObject* feature = levelUpFeatures[i].get())
            feature->SetActive(level == static_cast<int>(i) + 2);
    }
    SetRewardsAmounts();
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::auto_, PopupEntryPoint::automatic,
                                    PopupActionType::open);
}

void LevelUpManager::SetRewardsAmounts() {
    PriceMonitor* monitor = PriceMonitor::instance.get();
    if (!monitor)
        engine::Debug::LogWarning("LevelUpManager: the level has no price monitor; the cash rewards are 0");
    const int32_t price = monitor ? monitor->GetActualPrice() : 0;
    // Under the default rounding mode ties go to the even number: a price of 5 gives 2.5 and pays
    // 2, while 7 gives 3.5 and pays 4.
    cashAmount = static_cast<int32_t>(std::nearbyint(static_cast<float>(price) * 0.5f));
    diamondAmount = 2;
    adsDiamondAmount = 4;
    adsCashAmount = price;
    if (LevelUpReward* block = normalReward.get()) {
        block->Init(diamondAmount, cashAmount);
        // Undoes the lock that the previous claim put on the buttons.
        block->SetBtnInteractable(true);
    }
    if (LevelUpReward* block = adsReward.get()) {
        block->Init(adsDiamondAmount, adsCashAmount);
        block->SetBtnInteractable(true);
    }
}

void LevelUpManager::TryClaimReward(bool useTicket) {
    RewardedAdvManager* adverts = RewardedAdvManager::instance.get();
    if (!adverts) {
        engine::Debug::LogWarning("LevelUpManager: the level has no rewarded advert manager");
        return;
    }
    // The callback only sets and sends analytics and captures nothing, so it grants no reward.
    // Crediting happens in ClaimReward(true).
    adverts->ShowRewardedAds(RewardedAdvType::LevelUpReward, RV_LevelUpReward, useTicket, [] {
        AnalyticController::reward_Rv = 0;
        AnalyticController::currency_Rv = "None";
        AnalyticController::currencyName_Rv = CurrencyType::None;
        AnalyticController::RvWatched();
    });
    // Payment by coupon is not reported as an advert offer.
    if (!useTicket) AnalyticController::RvOffer("LevelUpPopUp", "LevelUpReward", "", "unlimited");
}

void LevelUpManager::ClaimReward(bool isAds) {
    LevelUpReward* chosen = (isAds ? adsReward : normalReward).get();
    // Both blocks are locked before the credit delay starts; otherwise a second press within that
    // second would start another ClaimSequence and pay again.
    if (LevelUpReward* block = normalReward.get()) block->SetBtnInteractable(false);
    if (LevelUpReward* block = adsReward.get()) block->SetBtnInteractable(false);
    AnalyticController::PopupAction(OfferType::levelUp, PopupOpenType::requiredClick,
                                    PopupEntryPoint::automatic, PopupActionType::accepted);
    if (chosen) chosen->ShowProjectiles();
    // The wait uses real time, so a change of the game's time scale does not hold back the credit.
    StartCoroutine(ClaimSequence(isAds));
    Play(soundManager_, &SoundManager::reward);
    Haptic(guiManager);
}

engine::Sequence LevelUpManager::ClaimSequence(bool isAds) {
    co_await engine::RealSeconds(kCreditDelay);
    // Looked up again after the wait, since the block may have gone in the meantime.
    LevelUpReward* chosen = (isAds ? adsReward : normalReward).get();
    if (chosen) chosen->GiveReward();
    if (PlayerUpgradesManager* upgrades = PlayerUpgradesManager::instance.get())
        upgrades->On_ShowPlayerLevelUp_Pressed();
    if (engine::GameObject* rewards = rewardsHolder.get()) rewards->SetActive(false);
    // Report what the claimed block paid (the free block's figures only for the free claim).
    const bool eventLevel = ScenesController::instance && ScenesController::instance->IsCurrentSceneEvent();
    // With no block nothing was credited, so both reports carry 0. For the advert block in an
    // event level the second amount is 8 film tickets, from 2 x 4 gems.
    const int32_t cash = chosen ? chosen->cashAmount : 0;
    const int32_t hard = chosen ? (eventLevel ? chosen->filmTicketsAmount : chosen->gemsAmount) : 0;
    AnalyticController::IncomeTransaction(EconomicManager::GetCashType(), cash,
                                          TransactionCategories::levelUp, TransactionSources::LevelUp,
                                          SourceType::Mandatory, 1, 0, CurrencyType::greenCash);
    AnalyticController::IncomeTransaction(eventLevel ? CurrencyType::filmTickets : CurrencyType::gems, hard,
                                          TransactionCategories::levelUp, TransactionSources::LevelUp,
                                          SourceType::Mandatory, 1, 0, CurrencyType::greenCash);
}
