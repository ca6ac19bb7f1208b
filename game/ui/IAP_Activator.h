#pragma once
// Turns a bought product into what the player owns. Lasting entitlements are stored as global
// integer flags (1 = owned) and flushed to disk at once, so a crash right after paying loses
// nothing; they are applied again at every level start. Consumables are credited through the
// wallet. Configured packs take their amounts from IAPData assets, whose gem amounts remote
// configuration may replace. Also runs the income bonus button: a reusable doubling of income
// for 60 seconds of game time with a 300-second recharge.
//
// The configured currency of remove adverts, the premium pack, the starter pack and the
// billionaire pack is credited only on a manual purchase (PurchaserVASK::IsManualPurchasing);
// everything else is granted in every case.

#include "game/ui/IdIAP.h"
#include "platform/core/Component.h"
#include "platform/level/EventSlot.h"
#include "platform/time/Sequence.h"

#include <cstdint>
#include <string>
#include <vector>

class CharacterReferences;
class FilmFestivalManager;
struct GC_Reward;
class GUIManager;
class IAPData;
class IAPStaffUpgrades;
class MonoWheel;
class PlayerStats;
class PurchaserVASK;
class RemoteControlParameters;
class ShopUIManager;
class SoundManager;
class UniversalProjectile;

namespace engine {
class Animator;
class Button;
class Image;
class Text;
} // namespace engine

class IAP_Activator : public engine::Behaviour {
public:
    // The last one created wins.
    static inline engine::Ref<IAP_Activator> instance;

    // Entitlement keys (global, 1 = owned, never removed here).
    static constexpr const char* NOADS_PREF = "NOADS_purchased";
    static constexpr const char* PREMIUM_PACK_PREF = "PremiumPack_purchased";
    static constexpr const char* HORSE_STICK_PREF = "HorseStick_purchased";
    static constexpr const char* CAPACITY_AI_PREF = "capacityAI_purchased";
    static constexpr const char* SPEED_AI_PREF = "speedAI_purchased";
    static constexpr const char* INCOME_BONUS_PREF = "incomeBonus_purchased";
    static constexpr const char* START_PACK_PREF = "StartPack_purchased";
    static constexpr const char* BILLIONAIRE_PACK_PREF = "BillionairePack_purchased";
    static constexpr float kHorseStickDelay = 1.0f; // seconds before the ride is swapped after the purchase

    // ---- level data: tunables ----
    int32_t bonusCapacity = 3; // items added to every staff carrier
    float bonusSpeed = 1.3f;   // added to every staff member's walk speed
    float incomeMultiplier = 2.0f;
    float incomeBonusDuration = 60.0f; // seconds of game time
    float incomeBonusDelay = 300.0f;   // recharge, seconds of game time
    float horseStickSpeed = 6.0f;

    // ---- level data: references ----
    std::vector<engine::Ref<IAPData>> IAPDatas;
    engine::Ref<RemoteControlParameters> remoteControlParameters;
    engine::Ref<IAPStaffUpgrades> staffUpgrades;
    engine::Ref<PlayerStats> playerStats;
    engine::Ref<MonoWheel> monowheel;
    engine::Ref<CharacterReferences> charRefs;
    engine::Ref<engine::Button> incomeBonusButton;
    engine::Ref<engine::Animator> incomeBonusAnimator;
    engine::Ref<engine::Image> usageImage;    // filled
    engine::Ref<engine::Image> rechargeImage; // filled
    engine::Ref<engine::GameObject> usageSlider;
    engine::Ref<engine::GameObject> rechargeSlider;
    engine::Ref<engine::Text> usageText;
    engine::Ref<engine::Text> rechargeText;
    std::vector<engine::Ref<UniversalProjectile>> gemsProjectiles;   // by pack number
    std::vector<engine::Ref<UniversalProjectile>> couponProjectiles; // by pack number

    // ---- level data: events ----
    engine::EventSlot OnPremiumPackPurchase;
    engine::EventSlot OnNoAdsPurchase;
    engine::EventSlot OnHelpersCapacityPurchase;
    engine::EventSlot OnHelpersSpeedPurchase;
    engine::EventSlot OnIncomeIncreasePurchase;
    engine::EventSlot OnHorsePurchase;
    engine::EventSlot OnEventPassPurchase;
    engine::EventSlot OnStarterPackPurchase;
    engine::EventSlot OnBillionerPackPurchase;

    // ---- references taken at start (a grant before that uses the instances) ----
    engine::Ref<ShopUIManager> shopUIManager;
    engine::Ref<PurchaserVASK> purchaserVASK;
    engine::Ref<SoundManager> soundManager;
    engine::Ref<GUIManager> guiManager;
    engine::Ref<FilmFestivalManager> filmFestivalManager;

    // ---- state ----
    int _isReady = 0; // animator parameter ids, computed at level start
    int _use = 0;

    // "NOADS_purchased" / "StartPack_purchased" is 1.
    static bool NoAdsPurchased();
    static bool StartPackPurchased();
    // The premium-pass key of the running collectibles event; empty while none runs.
    static std::string GC_PassPremium();

    void Awake() override;
    // Level start, one frame apart: references; the income button's ready look; LoadPuchases.
    void Start() override;

    // ---- grants ----
    void PurchaseRemoveAds();
    void PurchaseRemoveAdsOnly();
    // Packs 0 to 5 credit the configured gems of mq_crystals_pack_1 to _6 (no manual condition).
    void PurchaseGems(int pack);
    // Packs 0, 1, 2: 15, 40, 150 coupons; another pack credits nothing.
    void PurchaseCoupons(int pack);
    void PurchaseHorseStick();
    void PurchasePremiumPack(bool isPurchasedAsPartOfBillioner);
    // Nothing at all when already owned.
    void PurchaseCapacityAI();
    void PurchaseSpeedAI();
    void PurchaseIncomeBonus();
    void PurchaseStarterPack();
    void PurchaseBillionerPack();
    void PurchaseSeasonPass(bool isPlus);
    void PurchaseOfflineIncomeCollectionTime();
    void PurchaseLazyPack();
    // Packs 0 to 3 (fixed amounts); another pack credits nothing.
    void PurchaseCollectiblesOffer(int pack);
    void PurchaseCollectiblesVidOffer(int pack);
    // Event packs: granted from the running event's purchase record; while none runs (a late
    // delivery, a restore) nothing is granted and an error line names the product.
    void GiveGCOfferReward(IdIAP id);
    // Credits each reward's InterpolateCount with an income report under the running
    // collectibles event's name ("LO_FilmFestival" without one) and the product as source.
    void GiveRewards(std::vector<GC_Reward>& rewards, IdIAP id);
    // Festival packs: granted from the festival shop's record while the level's festival is
    // started; otherwise (a late delivery, a restore) nothing is granted and an error line names
    // the product.
    void GiveFilmFestivalReward(IdIAP id);
    // The configured currency of the first IAPDatas entry of `id`: a universalCash bonus credits
    // its amount times the reference price as level cash, any other its GetAmount. No entry:
    // nothing.
    void GiveCurrencyRewardForIAP(IdIAP id);

    // ---- level start ----
    // Applies every stored entitlement again, then the remote gem amounts.
    void LoadPuchases();
    // One second of game time later the speed ride goes for good and the horse stick is ridden
    // (the player's base speed becomes horseStickSpeed); OnHorsePurchase at once.
    void ApplyHorseStick();
    // GemsPrices[i] becomes the gem amount of IAPDatas[i] (by position, not by product).
    void SetGemsPricesFromRemoteControl();

    // ---- income bonus ----
    // The income bonus button's tap: click feedback and the use-and-recharge cycle.
    void _AddBonusToCashTriggers();
    // The player's cash generators earn `value` times for incomeBonusDuration seconds.
    void BoostIncomeMultiplier(float value);

    // "<minutes within the hour><text 340> <seconds, two digits><text 341>".
    static std::string TimeText(float seconds);

private:
    engine::Sequence LevelStart();
    engine::Sequence HorseStickAfterDelay();
    engine::Sequence IncomeBonusCycle();
    void TakeReferences();
    // Writes the flag and flushes the store at once.
    static void WriteEntitlement(const char* key);
    static bool Owns(const char* key);
    bool IsManualPurchasing() const;
    ShopUIManager* Shop() const;
    void CloseShop() const;
    static void SetInterstitialNoAds();
    static void HideBannerForGood();
    void ShowIncomeBonusButton() const;
    static void Fly(const std::vector<engine::Ref<UniversalProjectile>>& emitters, int pack);
};
