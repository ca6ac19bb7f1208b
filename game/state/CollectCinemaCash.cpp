/*
 * Counts the cash waiting in a chosen cinema and pays it out for an advert, gems or coupons.
 * SetupCashData selects the cinema and starts a refresh loop, which takes the running cinema's
 * figure from its stacks and another cinema's from stored progress and the time away. The result
 * sits in cashValue, which the three buttons test before charging or showing an advert. The
 * payments meet in GetCashInCinema, which reads the amount, clears the source, credits the
 * currency and reports it.
 */
#include "game/state/CollectCinemaCash.h"

#include "game/state/AnalyticController.h"
#include "game/state/CashStack.h"
#include "game/state/CinemaPassiveIncome.h"
#include "game/state/EconomicManager.h"
#include "game/state/Formatting.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/ScenesController.h"
#include "game/state/SoundManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/ui/GUIManager.h"
#include "game/ui/GemsButton.h"
#include "game/ui/RewardedAdvManager.h"
#include "game/ui/TicketsBtn.h"
#include "platform/core/Debug.h"
#include "platform/core/Find.h"
#include "platform/core/GameObject.h"
#include "platform/level/SceneManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/Clock.h"
#include "platform/services/DateTime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

using engine::PlayerPrefs;

namespace {
int32_t RoundHalfEven(float value) {
    // In the default rounding mode a half goes to the even neighbour: 22.5 becomes 22 and 23.5
    // becomes 24.
    return static_cast<int32_t>(std::nearbyint(value));
}

void ClickAndHaptic() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->buttonClick);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
}

int ActiveBuildIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex;
}

std::string NameKey(const char* prefix, int id) {
    // Keys end in the scene's name rather than its index, so what is stored follows the name.
    return prefix + SaveLoadSystem::GetSceneNameByIndex(id);
}

// The cash currency of cinema `id`'s record; green cash when the cinema is not listed.
CurrencyType CinemaCash(int id) {
    const ScenesController* scenes = ScenesController::instance.get();
    const SceneData* scene = scenes ? scenes->GetSceneById(id) : nullptr;
    return scene ? scene->sceneCash : CurrencyType::greenCash;
}
} // namespace

void CollectCinemaCash::Awake() {
    if (!cinemaPassiveIncome) {
        if (CinemaPassiveIncome* income = GetComponent<CinemaPassiveIncome>())
            cinemaPassiveIncome = engine::Ref<CinemaPassiveIncome>(*income);
    }
}

// Repeats the lookup from Awake so that the income block is also found when this is called first;
// the result can still be null.
CinemaPassiveIncome* CollectCinemaCash::Income() {
    if (!cinemaPassiveIncome) {
        if (CinemaPassiveIncome* income = GetComponent<CinemaPassiveIncome>())
            cinemaPassiveIncome = engine::Ref<CinemaPassiveIncome>(*income);
    }
    return cinemaPassiveIncome.get();
}

void CollectCinemaCash::SetupCashData(int id) {
    // Set before the refresh starts, because HoursAway takes the cinema from this field and not
    // from an argument.
    levelIndexCur = id;
    if (CinemaPassiveIncome* income = Income()) income->SetupUI(id);
    if (engine::Image* icon = cashImage.get()) {
        if (id >= 0 && static_cast<size_t>(id) < cashSprites.size())
            icon->sprite = cashSprites[static_cast<size_t>(id)];
    }
    // Without this the old loop would keep running, and two loops would overwrite cashValue and
    // the labels with figures for different cinemas.
    if (refresh_) StopCoroutine(refresh_);
    refresh_ = StartCoroutine(UpdateDataUI(id));
}

// Has no end of its own and runs until it is stopped. The active scene is checked on each pass, so
// the way of counting follows it.
engine::Sequence CollectCinemaCash::UpdateDataUI(int id) {
    while (true) {
        if (id == ActiveBuildIndex()) {
            GetAllCashInCurrentCinema(id);
        } else {
            GetAllCashInCinema(id);
        }
        co_await engine::Seconds(kRefreshSeconds);
    }
}

void CollectCinemaCash::ShowValues(int32_t cap) {
    if (engine::Text* text = cashValueText.get()) text->SetText(Formatting::FormatPrice(cashValue));
    if (engine::Text* text = cashValueMaxText.get()) text->SetText(Formatting::FormatPrice(cap));
}

void CollectCinemaCash::GetAllCashInCurrentCinema(int id) {
    const CinemaPassiveIncome* income = Income();
    const int32_t value = EconomicManager::StacksCashAmount;
    const int32_t profit = income ? income->GetProfitPerHour(id) : 0;
    const int32_t tasks = income ? income->TotalTaskCount(id) : 0;
    const int32_t cap = RoundHalfEven(maxCollectionPeriod * static_cast<float>(profit * tasks));
    // Limits only what is shown and tested. With a cap of 300 and 450 in the stacks, cashValue is
    // 300. The inner max keeps the upper bound from falling below 0, as std::clamp is undefined
    // when its bounds are reversed.
    cashValue = std::clamp(value, 0, std::max(cap, 0));
    ShowValues(cap);
}

// Besides returning the amount it overwrites cashValue and both labels. The time away is read for
// levelIndexCur, so id has to be that same cinema.
int32_t CollectCinemaCash::GetAllCashInCinema(int id) {
    const CinemaPassiveIncome* income = Income();
    const int32_t profit = income ? income->GetProfitPerHour(id) : 0;
    const int32_t task = PlayerPrefs::GetInt(NameKey(TaskUIManager::currentTaskStr, id), 0);
    const int32_t performed = PlayerPrefs::GetInt(NameKey(TaskUIManager::totalTaskPerformedStr, id), 0);
    const float hours = HoursAway();
    // Earnings while away are added to the cash count stored for the cinema. Half an hour at a
    // profit of 10 with a task value of 4 earns 20; with 15 stored the value is 35.
    const int32_t value = RoundHalfEven(hours * static_cast<float>(profit * task)) +
                          PlayerPrefs::GetInt(NameKey(SAVE_PREF_LASTCASHCOUNT, id), 0);
    // The cap uses a different stored count from the earnings. With a period of 1.5, a profit of
    // 10 and a count of 3 it is 45, so a value of 35 passes unchanged and 60 would be cut to 45.
    const int32_t cap = RoundHalfEven(maxCollectionPeriod * static_cast<float>(profit * performed));
    cashValue = std::clamp(value, 0, std::max(cap, 0));
    ShowValues(cap);
    return cashValue;
}

float CollectCinemaCash::HoursAway() const {
    const std::string text = PlayerPrefs::GetString(NameKey(SAVE_PREF_LASTTIMEPLAY, levelIndexCur), "");
    // No stored time means no time away, so only the stored cash count can be collected.
    if (text.empty()) return 0.0f;
    const std::optional<engine::DateTime> since = engine::DateTime::TryParse(text);
    if (!since) return 0.0f;
    const float hours = static_cast<float>((engine::Clock::Now() - *since).TotalHours());
    // A clock set back gives a negative span, which counts as 0; with a period of 1.5, three hours
    // away count as 1.5.
    return std::clamp(hours, 0.0f, maxCollectionPeriod);
}

void CollectCinemaCash::WriteLastTimePlay(int id) {
    // HoursAway parses this text back, so the written format and TryParse must stay in step.
    PlayerPrefs::SetString(NameKey(SAVE_PREF_LASTTIMEPLAY, id), engine::Clock::Now().ToInvariantString());
}

void CollectCinemaCash::Refuse() {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx2(sound->fail);
    OnNotEnoughCash.Invoke();
}

void CollectCinemaCash::_AdGetCash() {
    ClickAndHaptic();
    // Checked before the advert is requested, so the player is not asked to watch one for nothing.
    // No cash is paid in this method; that is done in _GetCashInCinema.
    if (cashValue <= 0) {
        Refuse();
        return;
    }
    AnalyticController::RvClicked();
    if (RewardedAdvManager* adverts = RewardedAdvManager::instance.get()) {
        adverts->ShowRewardedAds(RewardedAdvType::CollectCinemaCash, RV_collectCinemaCash, false, {});
    } else {
        engine::Debug::LogWarning("CollectCinemaCash: the level has no rewarded advert manager");
    }
    AnalyticController::RvOffer("CollectCinemaCashPopUp", "CollectCinemaCash", "", "no more than 30 minutes");
}

void CollectCinemaCash::_GemsGetCash() {
    ClickAndHaptic();
    const int32_t price = myGemsButton ? myGemsButton->needGems : 0;
    // The order matters: evaluation stops at the first failed test, so TryTakeGems, the only step
    // that spends, runs last and never when there is no cash to collect.
    if (cashValue <= 0 || !EconomicManager::IsEnoughGems(price) || !EconomicManager::TryTakeGems(price)) {
        Refuse();
        return;
    }
    GetCashInCinema(CurrencyType::gems);
}

void CollectCinemaCash::_CouponsGetCash() {
    ClickAndHaptic();
    const int32_t price = myCouponsButton ? myCouponsButton->needCoupons : 0;
    // Same order as for gems: coupons are spent only after the cash and the balance have been
    // tested.
    if (cashValue <= 0 || !EconomicManager::IsEnoughCoupons(price) ||
        !EconomicManager::TryTakeCoupons(price)) {
        Refuse();
        return;
    }
    GetCashInCinema(CurrencyType::coupons);
}

void CollectCinemaCash::_GetCashInCinema() {
    AnalyticController::reward_Rv = 0;
    AnalyticController::currency_Rv = "None";
    AnalyticController::currencyName_Rv = CurrencyType::None;
    AnalyticController::RvWatched();
    // No green cash is spent here; as the `spend` argument it marks a payout earned by an advert,
    // which SendAnalytics_CollectCash reports without an expense.
    GetCashInCinema(CurrencyType::greenCash);
    if (EconomicManager::couponsAmount() <= 0) {
        AnalyticController::area_Rv = TransactionSources::None;
        AnalyticController::location_Rv = RV_collectCinemaCash;
        AnalyticController::locationDetailed_Rv = SaveLoadSystem::GetCinemaNameCur(levelIndexCur);
        AnalyticController::RvAvailable();
    }
}

void CollectCinemaCash::GetCashInCinema(CurrencyType spend) {
    if (SoundManager* sound = SoundManager::instance.get()) sound->RandomizeSfx(sound->bonus);
    if (GUIManager* gui = GUIManager::instance.get()) gui->CheckHaptic();
    const int id = levelIndexCur;
    // The currency paid out belongs to the cinema and is separate from `spend`, which says how the
    // player paid.
    const CurrencyType collected = CinemaCash(id);
    // The running cinema pays all that its stacks held; another cinema what the refresh counted.
    const int32_t amount =
        id == ActiveBuildIndex() ? std::max(EconomicManager::StacksCashAmount, 0) : cashValue;
    // Has to come after the amount is read: in the running cinema it empties the stacks, and each
    // one lowers StacksCashAmount as it goes.
    Clear(id);
    if (amount > 0) EconomicManager::AddCurrency(collected, amount, false);
    SendAnalytics_CollectCash(spend, collected, amount);
    // Makes the buttons refuse another press until a refresh counts new cash.
    cashValue = 0;
    if (FlyingUIProjectiles* icons = myFlyingUIProjectiles.get()) icons->_ShowFlyingProjetiles();
}

void CollectCinemaCash::Clear(int id) {
    if (engine::Text* text = cashValueText.get()) text->SetText("0");
    // The stacks found are those of the running level, so they are emptied only when that is the
    // cinema being collected. ClearCash credits nothing; the caller pays the whole sum once.
    if (id == ActiveBuildIndex()) {
        for (CashStack* stack : engine::FindObjectsOfType<CashStack>())
            stack->ClearCash();
    }
    // Restarts the time away from now. Together with zeroing the stored count below, this keeps
    // the cash just paid from being counted again by GetAllCashInCinema.
    WriteLastTimePlay(id);
    PlayerPrefs::SetInt(NameKey(SAVE_PREF_LASTCASHCOUNT, id), 0);
}

void CollectCinemaCash::SendAnalytics_CollectCash(CurrencyType spend, CurrencyType collected,
                                                  int amount) const {
    // An advert payout has income only. The other two ways report an expense first, priced from
    // the same button field that was charged, and then the income.
    if (spend == CurrencyType::greenCash) {
        AnalyticController::IncomeTransaction(collected, amount, TransactionCategories::RV,
                                              TransactionSources::CollectCash, SourceType::Optional, 1, 0,
                                              CurrencyType::greenCash);
        return;
    }
    const int32_t price = spend == CurrencyType::gems ? (myGemsButton ? myGemsButton->needGems : 0)
                                                      : (myCouponsButton ? myCouponsButton->needCoupons : 0);
    AnalyticController::SpentTransaction(spend, price, TransactionCategories::map,
                                         TransactionSources::CollectCash, SourceType::Optional,
                                         TransactionSources::UI, -1);
    AnalyticController::IncomeTransaction(collected, amount, TransactionCategories::map,
                                          TransactionSources::CollectCash, SourceType::Optional, 1, 0,
                                          CurrencyType::greenCash);
}

void CollectCinemaCash::AddToStacks(int amount) {
    const std::vector<CashStack*> stacks = engine::FindObjectsOfType<CashStack>();
    // Also guards the division below against a count of 0.
    if (stacks.empty()) return;
    // Whole-number division: 100 over 3 stacks puts 33 in each. _AddCash raises the stacked-cash
    // total as well, so nothing more needs updating here.
    const int share = amount / static_cast<int>(stacks.size());
    for (CashStack* stack : stacks)
        stack->_AddCash(share);
}
