/*
 * Turns delivered store purchases into effects: stored entitlements, currency credits, staff and
 * player upgrades, and hidden adverts. A lasting purchase sets a PlayerPrefs key to 1, and
 * LoadPuchases reads those keys at level start to apply the effects again, so a grant and its
 * branch there have to agree. Gem and coupon packs store no key and just credit currency. Event
 * offers find their reward record in the running event's shop and pass it to GiveRewards. The
 * income bonus runs apart from these, as a timed coroutine behind its own button.
 */
#include "game/ui/IAP_Activator.h"

#include "game/events/FilmFestivalManager.h"
#include "game/events/GC_Data.h"
#include "game/events/GC_Pass_Manager.h"
#include "game/player/CharacterReferences.h"
#include "game/player/MonoWheel.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/state/AnalyticController.h"
#include "game/state/EconomicManager.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/PriceMonitor.h"
#include "game/state/RemoteControlParameters.h"
#include "game/state/SoundManager.h"
#include "game/ui/BannerManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/IAPData.h"
#include "game/ui/InterstitialAdvManager.h"
#include "game/ui/Locale.h"
#include "game/ui/PurchaserVASK.h"
#include "game/ui/ShopUIManager.h"
#include "game/ui/UniversalProjectile.h"
#include "game/venue/IAPStaffUpgrades.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

// This helper and the two below accept references that level data left unset, so callers can pass
// optional objects without testing them first.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* go = object.get()) go->SetActive(active);
}

void SetFill(const engine::Ref<engine::Image>& image, float amount) {
    if (engine::Image* fill = image.get()) fill->SetFillAmount(amount);
}

void SetLabel(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->SetText(text);
}

// Amounts of the collectibles-event offers by pack: gems, megaphones, coupons (vid offer only).
struct OfferAmounts {
    int32_t gems;
    int32_t megaphones;
    int32_t coupons;
};
// The index is the pack number: pack 2 gives 80 gems and 80 megaphones. The coupon column stays 0
// here, and PurchaseCollectiblesOffer does not read it.
constexpr OfferAmounts kCollectiblesOffer[] = {{30, 20, 0}, {55, 30, 0}, {80, 80, 0}, {175, 120, 0}};
constexpr OfferAmounts kCollectiblesVidOffer[] = {{10, 20, 20}, {20, 30, 35}, {30, 80, 50}, {75, 120, 100}};
// Indexed by pack number, 0 to 2. The range check in PurchaseCoupons uses the size of this array,
// so adding an amount also opens the next pack number.
constexpr int32_t kCouponPacks[] = {15, 40, 150};
constexpr int32_t kSeasonPassPlusMegaphones = 150;

} // namespace

// ---- statics ----

bool IAP_Activator::Owns(const char* key) {
    // A key that was never written reads as 0, and just the value 1 counts as owned.
    return engine::PlayerPrefs::GetInt(key, 0) == 1;
}

bool IAP_Activator::NoAdsPurchased() {
    return Owns(NOADS_PREF);
}

bool IAP_Activator::StartPackPurchased() {
    return Owns(START_PACK_PREF);
}

// The premium key of the running collectibles event; empty while none runs.
std::string IAP_Activator::GC_PassPremium() {
    // The empty result doubles as the sign that no event is ready, and PurchaseSeasonPass tests
    // for it before it writes a key.
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    return pass && pass->IsGcEventReady() ? pass->GC_PassPremium() : std::string();
}

void IAP_Activator::WriteEntitlement(const char* key) {
    engine::PlayerPrefs::SetInt(key, 1);
    // Paid and stored: a crash from here on must not lose it.
    engine::PlayerPrefs::Save();
}

std::string IAP_Activator::TimeText(float seconds) {
    // The fraction is cut off, and zero, negative or non-finite input becomes 0. The finite test
    // has to come before the cast, since converting NaN or infinity to int is undefined. For
    // example 125.9 becomes 125, shown as 2 minutes and 05 seconds; the minutes wrap at 60.
    const int total = std::isfinite(seconds) && seconds > 0.0f ? static_cast<int>(seconds) : 0;
    char secondsText[8];
    std::snprintf(secondsText, sizeof secondsText, "%02d", total % 60);
    return std::to_string(total / 60 % 60) + Locale::TranslatedText(340) + " " + secondsText +
           Locale::TranslatedText(341);
}

// ---- level start ----

void IAP_Activator::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void IAP_Activator::Start() {
    StartCoroutine(LevelStart());
}

// Start-up is spread over several frames. The first wait gives other components a frame to publish
// their instances before TakeReferences copies them. The animator hashes are set before the first
// SetBool that uses them, and IncomeBonusCycle relies on the same two fields later.
engine::Sequence IAP_Activator::LevelStart() {
    co_await engine::NextFrame();
    TakeReferences();
    co_await engine::NextFrame();
    _isReady = engine::Animator::StringToHash("isReady");
    _use = engine::Animator::StringToHash("use");
    if (engine::Animator* animator = incomeBonusAnimator.get()) animator->SetBool(_isReady, true);
    SetFill(usageImage, 1.0f);
    co_await engine::NextFrame();
    LoadPuchases();
    SetLabel(usageText, TimeText(incomeBonusDuration));
}

void IAP_Activator::TakeReferences() {
    shopUIManager = ShopUIManager::instance;
    purchaserVASK = PurchaserVASK::instance;
    soundManager = SoundManager::instance;
    guiManager = GUIManager::instance;
    filmFestivalManager = FilmFestivalManager::instance;
}

// Applies stored purchases again without crediting their currency a second time. The events are
// raised here as well as at purchase time, so their listeners must cope with being called at level
// start.
void IAP_Activator::LoadPuchases() {
    if (Owns(CAPACITY_AI_PREF)) {
        // In a level without staffUpgrades neither the bonus nor the event happens; the stored key
        // is untouched and takes effect in a level that has the object.
        if (IAPStaffUpgrades* staff = staffUpgrades.get()) {
            staff->ApplyBonusCapacity(bonusCapacity);
            OnHelpersCapacityPurchase.Invoke();
        }
    }
    if (Owns(SPEED_AI_PREF)) {
        if (IAPStaffUpgrades* staff = staffUpgrades.get()) {
            staff->ApplyBonusSpeed(bonusSpeed);
            OnHelpersSpeedPurchase.Invoke();
        }
    }
    if (Owns(INCOME_BONUS_PREF)) {
        ShowIncomeBonusButton();
        OnIncomeIncreasePurchase.Invoke();
    }
    if (Owns(HORSE_STICK_PREF)) {
        ApplyHorseStick();
        OnHorsePurchase.Invoke();
    }
    // PurchasePremiumPack also stores the horse-stick and no-adverts keys, so an owner of this
    // pack passes through those two branches as well. The effects and listeners involved must
    // therefore bear repetition.
    if (Owns(PREMIUM_PACK_PREF)) {
        ApplyHorseStick();
        HideBannerForGood();
        OnPremiumPackPurchase.Invoke();
    }
    if (Owns(NOADS_PREF)) {
        HideBannerForGood();
        OnNoAdsPurchase.Invoke();
    }
    if (Owns(START_PACK_PREF)) OnStarterPackPurchase.Invoke();
    if (Owns(BILLIONAIRE_PACK_PREF)) OnBillionerPackPurchase.Invoke();
    SetGemsPricesFromRemoteControl();
}

void IAP_Activator::SetGemsPricesFromRemoteControl() {
    const RemoteControlParameters* remote = remoteControlParameters.get();
    if (!remote || remote->GemsPrices.empty()) return;
    // Amounts are matched by position: entry i goes to IAPDatas[i], so the order of the assets has
    // to follow the remote list. The shorter list sets the limit: 6 amounts and 10 assets change
    // the first 6. An empty asset slot, or an asset without a gem bonus, still uses up its
    // position.
    for (size_t i = 0; i < remote->GemsPrices.size() && i < IAPDatas.size(); ++i) {
        if (IAPData* data = IAPDatas[i].get()) data->SetGems(remote->GemsPrices[i]);
    }
}

void IAP_Activator::ApplyHorseStick() {
    // The coroutine carries out the ride, animation and speed changes after its delay, while the
    // event below does not wait for it. Listeners must not assume that the player has already
    // changed.
    StartCoroutine(HorseStickAfterDelay());
    OnHorsePurchase.Invoke();
}

engine::Sequence IAP_Activator::HorseStickAfterDelay() {
    co_await engine::Seconds(kHorseStickDelay);
    // The wheel, player and stats are looked up after the wait, so an object that disappeared in
    // the meantime is skipped and a player that appeared is found.
    if (MonoWheel* wheel = monowheel.get()) wheel->DisableMonoWheel();
    // Showing the horse-stick model joins here with the avatar's references.
    if (const PlayerController* player = PlayerController::instance.get()) {
        if (engine::Animator* animator = player->myAnim.get()) animator->SetBool("Horse", true);
    }
    if (PlayerStats* stats = playerStats.get()) stats->SetSpeed(horseStickSpeed);
}

// ---- helpers ----

bool IAP_Activator::IsManualPurchasing() const {
    // Answers false when there is no purchaser. The bundle grants then skip their currency credit
    // but still store their keys and raise their events.
    const PurchaserVASK* purchaser = engine::CachedOr(purchaserVASK);
    return purchaser && purchaser->IsManualPurchasing();
}

ShopUIManager* IAP_Activator::Shop() const {
    return engine::CachedOr(shopUIManager);
}

void IAP_Activator::CloseShop() const {
    if (ShopUIManager* shop = Shop()) shop->CloseShopUI();
}

void IAP_Activator::SetInterstitialNoAds() {
    if (InterstitialAdvManager* interstitials = InterstitialAdvManager::instance.get())
        interstitials->NoAdsStatus = true;
}

void IAP_Activator::HideBannerForGood() {
    if (BannerManager* banner = BannerManager::instance.get()) banner->_HideBanner();
}

void IAP_Activator::ShowIncomeBonusButton() const {
    if (engine::Button* button = incomeBonusButton.get()) button->gameObject().SetActive(true);
}

void IAP_Activator::Fly(const std::vector<engine::Ref<UniversalProjectile>>& emitters, int pack) {
    // A pack without an emitter flies no icons. This is harmless to the purchase, since the
    // callers credit the currency before they call this.
    if (pack < 0 || pack >= static_cast<int>(emitters.size())) return;
    if (UniversalProjectile* icons = emitters[static_cast<size_t>(pack)].get()) icons->_ShowProjectiles();
}

void IAP_Activator::GiveCurrencyRewardForIAP(IdIAP id) {
    // Unset assets are passed over, which is also why the result can be dereferenced below. A
    // product with no matching asset credits nothing, and of two assets with the same id the first
    // wins.
    auto it = std::find_if(IAPDatas.begin(), IAPDatas.end(), [id](const engine::Ref<IAPData>& ref) {
        const IAPData* data = ref.get();
        return data && data->idIAP == id;
    });
    if (it == IAPDatas.end()) return;
    for (const CurrencyBonus& bonus : (*it)->currencyBonuses) {
        // Ordinary currencies are credited as configured, with gem overrides applied through
        // GetAmount. The universalCash type is a multiplier instead and needs the level's current
        // price.
        if (bonus.type != CurrencyType::universalCash) {
            EconomicManager::AddCurrency(bonus.type, bonus.GetAmount(), false);
            continue;
        }
        PriceMonitor* prices = PriceMonitor::instance.get();
        if (!prices) {
            engine::Debug::LogWarning("IAP_Activator: no PriceMonitor in this level; the cash bonus of " +
                                      TypeIAPExtensions::ToStringValue(id) + " is not credited");
            continue;
        }
        // Refreshed first, because the multiplication below reads currentActualPrice.
        prices->UpdateValue();
        // An amount of 50 at a price of 200 gives 10000 cash. The product is formed in 64 bits and
        // then clamped to between 0 and the int32 maximum, so a large price cannot wrap round into
        // a negative credit.
        const int64_t cash = int64_t{bonus.amount} * prices->currentActualPrice;
        EconomicManager::AddCash(
            static_cast<int32_t>(std::clamp<int64_t>(cash, 0, std::numeric_limits<int32_t>::max())));
    }
}

// ---- grants ----

void IAP_Activator::PurchaseRemoveAds() {
    // The entitlement is saved before the currency, the listeners and the shop are touched, so
    // trouble in any of those cannot cost the player the purchase.
    WriteEntitlement(NOADS_PREF);
    if (IsManualPurchasing()) GiveCurrencyRewardForIAP(IdIAP::mq_remove_ads);
    OnNoAdsPurchase.Invoke();
    CloseShop();
    SetInterstitialNoAds();
}

// Does the same as PurchaseRemoveAds without the currency credit. PurchaseBillionerPack uses this
// form, so that the remove-adverts currency is not added to its own.
void IAP_Activator::PurchaseRemoveAdsOnly() {
    WriteEntitlement(NOADS_PREF);
    OnNoAdsPurchase.Invoke();
    CloseShop();
    SetInterstitialNoAds();
}

void IAP_Activator::PurchaseGems(int pack) {
    // Every gem pack credits its own configured gems, the large ones included.
    if (pack >= 0 && pack <= 5) {
        // Relies on the gem packs having consecutive values in IdIAP: pack 3 becomes the value of
        // mq_crystals_pack_1 plus 3. Inserting another product between them would credit the wrong
        // pack.
        GiveCurrencyRewardForIAP(static_cast<IdIAP>(static_cast<int32_t>(IdIAP::mq_crystals_pack_1) + pack));
    }
    // Refreshed after the credit, so that the shop is redrawn with the new balance in place.
    if (ShopUIManager* shop = Shop()) shop->RefreshShopUI();
    Fly(gemsProjectiles, pack);
}

void IAP_Activator::PurchaseCoupons(int pack) {
    // Coupon amounts come from the fixed table, not from an IAPData asset: pack 1 credits 40. An
    // unknown pack credits nothing and leaves a warning.
    if (pack >= 0 && pack < static_cast<int>(std::size(kCouponPacks))) {
        EconomicManager::AddCurrency(CurrencyType::coupons, kCouponPacks[pack], false);
    } else {
        engine::Debug::LogWarning("IAP_Activator: no coupon pack " + std::to_string(pack));
    }
    if (ShopUIManager* shop = Shop()) shop->RefreshShopUI();
    Fly(couponProjectiles, pack);
}

void IAP_Activator::PurchaseHorseStick() {
    WriteEntitlement(HORSE_STICK_PREF);
    // The horse stick replaces the one-wheel ride on the player.
    if (CharacterReferences* avatar = charRefs.get()) avatar->OnPurchaseHorseStick();
    // The offer is hidden by hand, as the entitlement just written does not by itself change a
    // shop that is already open.
    if (ShopUIManager* shop = Shop()) SetActive(shop->speedPack, false);
    ApplyHorseStick();
    CloseShop();
}

void IAP_Activator::PurchasePremiumPack(bool isPurchasedAsPartOfBillioner) {
    WriteEntitlement(NOADS_PREF);
    // As part of the larger bundle this pack brings no currency of its own, because
    // PurchaseBillionerPack has already dealt with the bundle's credit.
    if (IsManualPurchasing() && !isPurchasedAsPartOfBillioner)
        GiveCurrencyRewardForIAP(IdIAP::mq_premium_pack);
    WriteEntitlement(PREMIUM_PACK_PREF);
    // The horse stick belongs to the pack, so its own key is stored too; code that asks just for
    // the horse stick then sees it as owned.
    WriteEntitlement(HORSE_STICK_PREF);
    OnPremiumPackPurchase.Invoke();
    SetInterstitialNoAds();
    ApplyHorseStick();
    CloseShop();
}

void IAP_Activator::PurchaseCapacityAI() {
    // A repeated grant ends here, before the staff bonus could be applied twice. This matters for
    // the billionaire pack, which calls this method even when the player had bought the upgrade on
    // its own.
    if (Owns(CAPACITY_AI_PREF)) return;
    WriteEntitlement(CAPACITY_AI_PREF);
    if (ShopUIManager* shop = Shop()) SetActive(shop->helpersCapacityPack, false);
    OnHelpersCapacityPurchase.Invoke();
    if (IAPStaffUpgrades* staff = staffUpgrades.get()) staff->ApplyBonusCapacity(bonusCapacity);
    CloseShop();
}

void IAP_Activator::PurchaseSpeedAI() {
    // Guards against a second speed bonus in the same way, whether the upgrade arrives alone or
    // inside the bundle.
    if (Owns(SPEED_AI_PREF)) return;
    WriteEntitlement(SPEED_AI_PREF);
    if (ShopUIManager* shop = Shop()) SetActive(shop->helpersSpeedPack, false);
    OnHelpersSpeedPurchase.Invoke();
    if (IAPStaffUpgrades* staff = staffUpgrades.get()) staff->ApplyBonusSpeed(bonusSpeed);
    CloseShop();
}

void IAP_Activator::PurchaseIncomeBonus() {
    WriteEntitlement(INCOME_BONUS_PREF);
    OnIncomeIncreasePurchase.Invoke();
    // LoadPuchases shows the same button at later level starts; calling it here makes the bonus
    // usable straight away.
    ShowIncomeBonusButton();
    CloseShop();
}

void IAP_Activator::PurchaseStarterPack() {
    if (IsManualPurchasing()) GiveCurrencyRewardForIAP(IdIAP::mq_starter_pack);
    OnStarterPackPurchase.Invoke();
    // The key lets StartPackPurchased answer true and makes LoadPuchases raise the event again;
    // the pack's currency is not credited from it.
    WriteEntitlement(START_PACK_PREF);
    CloseShop();
}

// Built from the other grants. The bundle credits its own currency once, then calls the variants
// that add none: PurchaseRemoveAdsOnly, the two helper upgrades, and the premium pack with its
// flag set to true. Several of these close the shop themselves, so CloseShop has to tolerate
// repeated calls.
void IAP_Activator::PurchaseBillionerPack() {
    if (IsManualPurchasing()) GiveCurrencyRewardForIAP(IdIAP::mq_billionaire_pack_plus);
    PurchaseRemoveAdsOnly();
    PurchaseCapacityAI();
    PurchaseSpeedAI();
    PurchasePremiumPack(true);
    WriteEntitlement(BILLIONAIRE_PACK_PREF);
    OnBillionerPackPurchase.Invoke();
    CloseShop();
}

void IAP_Activator::PurchaseSeasonPass(bool isPlus) {
    // The extra megaphones do not depend on a running event, so they are credited before the pass
    // key is looked up.
    if (isPlus) EconomicManager::AddCurrency(CurrencyType::megaphones, kSeasonPassPlusMegaphones, false);
    // The key is supplied by the event that is running now, which ties the premium pass to that
    // event and not to the player in general.
    const std::string passKey = GC_PassPremium();
    if (!passKey.empty()) {
        engine::PlayerPrefs::SetInt(passKey, 1);
        engine::PlayerPrefs::Save();
    } else {
        engine::Debug::LogError(
            std::string("IAP_Activator: ") + (isPlus ? "mq_season_pass_pack_plus" : "mq_season_pass_pack") +
            " arrived while no collectibles event runs; the premium pass has no key to store");
    }
    OnEventPassPurchase.Invoke();
}

void IAP_Activator::PurchaseOfflineIncomeCollectionTime() {
    OfflineIncomeScript* offline = OfflineIncomeScript::instance.get();
    // Without the script there is nothing to extend, so the method leaves before the save with
    // just a warning.
    if (!offline) {
        engine::Debug::LogWarning(
            "IAP_Activator: no OfflineIncomeScript in this level; the longer window is not applied");
        return;
    }
    offline->IncreaseCollectionTime();
    engine::PlayerPrefs::Save();
}

void IAP_Activator::PurchaseLazyPack() {
    CloseShop();
}

void IAP_Activator::PurchaseCollectiblesOffer(int pack) {
    // An unknown pack is ignored without a log entry, and nothing is credited. Pack 3 is the last
    // valid one and gives 175 gems and 120 megaphones.
    if (pack < 0 || pack >= static_cast<int>(std::size(kCollectiblesOffer))) return;
    const OfferAmounts& amounts = kCollectiblesOffer[pack];
    EconomicManager::AddCurrency(CurrencyType::gems, amounts.gems, false);
    EconomicManager::AddCurrency(CurrencyType::megaphones, amounts.megaphones, false);
}

void IAP_Activator::PurchaseCollectiblesVidOffer(int pack) {
    if (pack < 0 || pack >= static_cast<int>(std::size(kCollectiblesVidOffer))) return;
    // The last column is used here: pack 1 gives 20 gems, 30 megaphones and 35 coupons.
    const OfferAmounts& amounts = kCollectiblesVidOffer[pack];
    EconomicManager::AddCurrency(CurrencyType::gems, amounts.gems, false);
    EconomicManager::AddCurrency(CurrencyType::megaphones, amounts.megaphones, false);
    EconomicManager::AddCurrency(CurrencyType::coupons, amounts.coupons, false);
}

void IAP_Activator::GiveGCOfferReward(IdIAP id) {
    // Each step yields null when the one before it did, so the single test of record covers a
    // missing manager, event, shop or product. data is kept apart because it decides which of the
    // two messages is logged.
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr;
    GC_Data_Shop* shop = data ? data->GCDataShop() : nullptr;
    IAPPurchaseData* record = shop ? shop->GetIAPPurchaseData(id) : nullptr;
    if (!record) {
        engine::Debug::LogError("IAP_Activator: " + TypeIAPExtensions::ToStringValue(id) +
                                (data ? " is not sold by the running collectibles event"
                                      : " arrived while no collectibles event runs") +
                                "; nothing granted");
        return;
    }
    GiveRewards(record->_rewards, id);
}

// Shared by the collectibles event and the film festival. Every reward is credited and then
// reported to analytics under the event's label and the product's name.
void IAP_Activator::GiveRewards(std::vector<GC_Reward>& rewards, IdIAP id) {
    const GC_Pass_Manager* pass = GC_Pass_Manager::instance.get();
    const GC_Data* data = pass ? pass->GCDataCurrent.get() : nullptr;
    // The fixed label applies when no collectibles event has current data, as when a film festival
    // purchase arrives on its own.
    const std::string label = data ? ToString(data->eventName) : std::string("LO_FilmFestival");
    const std::string product = TypeIAPExtensions::ToStringValue(id);
    for (GC_Reward& reward : rewards) {
        const CurrencyData* currency = reward.currencyData.get();
        // One reward without a currency is logged and left out; the remaining rewards of the
        // product are still granted.
        if (!currency) {
            engine::Debug::LogError("IAP_Activator: a reward of " + product + " has no currency; skipped");
            continue;
        }
        // Computed once and kept, so that the credited amount and the reported amount are the same
        // number.
        const int amount = reward.InterpolateCount();
        EconomicManager::AddCurrency(currency->type, amount, false);
        AnalyticController::IncomeTransaction(currency->type, amount, label, product, SourceType::Optional, 1,
                                              0, CurrencyType::greenCash);
    }
}

void IAP_Activator::GiveFilmFestivalReward(IdIAP id) {
    const FilmFestivalManager* festival = engine::CachedOr(filmFestivalManager);
    const bool started = festival && festival->IsEventStarted();
    FilmFestivalData* data = festival ? festival->FilmFestivalDataAsset() : nullptr;
    FilmFestivalShopData* shop = data ? data->ShopData() : nullptr;
    // The festival has to be running as well as selling the product: shop data can be present
    // while the event has not started, and then nothing is granted.
    IAPPurchaseData* record = started && shop ? shop->GetIAPPurchaseData(id) : nullptr;
    if (!record) {
        engine::Debug::LogError("IAP_Activator: " + TypeIAPExtensions::ToStringValue(id) +
                                (started ? " is not sold by the film festival's shop"
                                         : " arrived while the film festival is not running") +
                                "; nothing granted");
        return;
    }
    GiveRewards(record->_rewards, id);
}

// ---- income bonus ----

void IAP_Activator::_AddBonusToCashTriggers() {
    GUIManager::ClickFeedback(engine::CachedOr(soundManager), engine::CachedOr(guiManager));
    // The cycle disables the button and enables it again as its last step, which keeps a press
    // from starting a second cycle on top of the first.
    StartCoroutine(IncomeBonusCycle());
}

void IAP_Activator::BoostIncomeMultiplier(float value) {
    // The duration goes along with the factor, and the cycle itself never switches the boost off.
    // The countdown on screen uses the same duration, so the two have to be changed together.
    if (PlayerStats* stats = playerStats.get()) stats->BoostProfit(value, incomeBonusDuration);
}

// Runs through three phases: use, recharge and ready. The first sets the boost and empties the
// usage bar, the second fills the recharge bar, and the third restores the look that LevelStart
// set up.
engine::Sequence IAP_Activator::IncomeBonusCycle() {
    BoostIncomeMultiplier(incomeMultiplier);
    engine::Animator* animator = incomeBonusAnimator.get();
    if (animator) {
        animator->SetBool(_use, true);
        animator->SetBool(_isReady, false);
    }
    if (engine::Button* button = incomeBonusButton.get()) button->SetInteractable(false);
    SetActive(usageSlider, true);
    SetActive(rechargeSlider, false);
    float counter = incomeBonusDuration;
    SetFill(usageImage, 1.0f);
    // Counts down before it waits, so the first second is already taken off at the start. With a
    // duration of 60 the bar begins at 59/60, and after 60 waits of one second the phase ends. A
    // duration of 0 skips the loop and with it the division.
    while (counter > 0.0f) {
        counter -= 1.0f;
        SetFill(usageImage, counter / incomeBonusDuration);
        SetLabel(usageText, TimeText(counter));
        co_await engine::Seconds(1.0f);
    }

    SetActive(usageSlider, false);
    SetActive(rechargeSlider, true);
    float recharge = incomeBonusDelay;
    SetFill(rechargeImage, 0.0f);
    // Looked up again because the object may have gone during the waits; the pointer taken at the
    // start must not be carried across them.
    if ((animator = incomeBonusAnimator.get())) animator->SetBool(_use, false);
    // Waits before it counts, the reverse of the usage loop, so the bar shows completed seconds.
    // With a delay of 4 the fill goes 0.25, 0.5, 0.75 and 1. A delay of 0 skips the loop, so the
    // division is not reached.
    while (recharge > 0.0f) {
        co_await engine::Seconds(1.0f);
        recharge -= 1.0f;
        SetFill(rechargeImage, 1.0f - recharge / incomeBonusDelay);
        SetLabel(rechargeText, TimeText(recharge));
    }

    SetFill(rechargeImage, 0.0f);
    if ((animator = incomeBonusAnimator.get())) animator->SetBool(_isReady, true);
    SetActive(usageSlider, true);
    SetActive(rechargeSlider, false);
    SetFill(usageImage, 1.0f);
    // Enabled last, once the bars and the animator are back in the ready state, so that a press
    // starts the next cycle from a complete reset.
    if (engine::Button* button = incomeBonusButton.get()) button->SetInteractable(true);
}
