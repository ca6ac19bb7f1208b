/*
 * Binds text names to C++ component types, their fields and their methods in the type registry.
 * RegisterIncomeTypes is the one entry point: it runs the two local helpers, for the looks and for
 * the level-up windows, and then describes the offline income itself. Each chain starts with a
 * type and adds members to that type until its semicolon. The registry is the only state touched.
 */
#include "game/state/IncomeTypes.h"

#include "game/state/CashDependLooks.h"
#include "game/state/CurrencyData.h"
#include "game/state/LevelUpManager.h"
#include "game/state/LevelUpReward.h"
#include "game/state/LevelingSystem.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/PlayerUpgradesManager.h"
#include "game/state/ScreenUpgardesManager.h"
#include "game/state/TaskUIManager.h"
#include "game/ui/GUIManager.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/PopUp.h"
#include "game/ui/UniversalProjectile.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/MeshRenderer.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {
// The member pointers are checked by the compiler, but the quoted names are not. Renaming a C++
// member breaks the build here, while a changed string compiles and silently alters the name under
// which the member is known.
void RegisterLooks() {
    TypeRegistry::Component<CashDependColor>("CashDependColor").Field("image", &CashDependColor::image);
    TypeRegistry::Component<CashDependMaterial>("CashDependMaterial")
        .Field("meshRenderer", &CashDependMaterial::meshRenderer);
    // ShowFlyingProjectiles is also called directly by LevelUpReward::ShowProjectiles, so a change
    // to its signature affects both the registered name and that call.
    TypeRegistry::Component<CashDependObject>("CashDependObject")
        .Field("image", &CashDependObject::image)
        .Field("cashIconId", &CashDependObject::cashIconId)
        .Field("universalProjectile", &CashDependObject::universalProjectile)
        .Method("ShowFlyingProjectiles", &CashDependObject::ShowFlyingProjectiles);
    TypeRegistry::Component<CashDependVFX>("CashDependVFX")
        .Field("particleSystem", &CashDependVFX::particleSystem);
    // Variations is a nested plain type and not a component, so it goes in through Record. Its
    // registered name carries no outer class name, so another record called "Variations" would use
    // the same text.
    TypeRegistry::Record<CurrencyDependObject::Variations>("Variations")
        .Field("type", &CurrencyDependObject::Variations::type)
        .Field("objects", &CurrencyDependObject::Variations::objects);
    TypeRegistry::Component<CurrencyDependObject>("CurrencyDependObject")
        .Field("InitOnStart", &CurrencyDependObject::InitOnStart)
        .Field("currencyVariations", &CurrencyDependObject::currencyVariations);
}

// Covers the reward blocks, the window that owns them, the player-upgrade panel that opens after a
// claim, and the screen-upgrade panel.
void RegisterLevelUp() {
    // Only the references are listed as fields. The amounts cashAmount, gemsAmount and
    // filmTicketsAmount are left out because Init fills them on every opening of the window. A new
    // reference member needs its own line here, or it has no registered name.
    TypeRegistry::Component<LevelUpReward>("LevelUpReward")
        .Field("cashAmountText", &LevelUpReward::cashAmountText)
        .Field("gemsAmountText", &LevelUpReward::gemsAmountText)
        .Field("gemsProjectiles", &LevelUpReward::gemsProjectiles)
        .Field("cashProjectiles", &LevelUpReward::cashProjectiles)
        .Field("claimBtns", &LevelUpReward::claimBtns)
        .Method("GiveReward", &LevelUpReward::GiveReward)
        .Method("ShowProjectiles", &LevelUpReward::ShowProjectiles)
        .Method("SetBtnInteractable", &LevelUpReward::SetBtnInteractable);
    using L = LevelUpManager;
    // ShowLevelUpUI has no entry, so opening the window by name goes through
    // On_ShowLevelUp_Pressed and its delay. ClaimReward and TryClaimReward both take a bool, but
    // with different meanings: the first selects the advert block, the second selects payment by
    // coupon. The order of levelUpFeatures matters, since the position of an element decides its
    // level.
    TypeRegistry::Component<L>("LevelUpManager")
        .Field("levelUpScreenHolder", &L::levelUpScreenHolder)
        .Field("rewardsHolder", &L::rewardsHolder)
        .Field("levelUpScreenAnimator", &L::levelUpScreenAnimator)
        .Field("guiManager", &L::guiManager)
        .Field("levelingSystem", &L::levelingSystem)
        .Field("levelNumberText", &L::levelNumberText)
        .Field("levelUpFeatures", &L::levelUpFeatures)
        .Field("normalReward", &L::normalReward)
        .Field("adsReward", &L::adsReward)
        .Method("On_ShowLevelUp_Pressed", &L::On_ShowLevelUp_Pressed)
        .Method("ClaimReward", &L::ClaimReward)
        .Method("TryClaimReward", &L::TryClaimReward);
    using P = PlayerUpgradesManager;
    // Speed and capacity have matching sets of four methods, so a change to one set usually needs
    // its twin changed as well. The leading underscores are part of the registered names.
    // On_ShowPlayerLevelUp_Pressed is also called from code, at the end of a level-up claim.
    TypeRegistry::Component<P>("PlayerUpgradesManager")
        .Field("playerLevelUpHolder", &P::playerLevelUpHolder)
        .Field("levelUpHolder", &P::levelUpHolder)
        .Field("playerLevelUpAnimator", &P::playerLevelUpAnimator)
        .Field("upgradeFX", &P::upgradeFX)
        .Field("taskUIManager", &P::taskUIManager)
        .Field("capacityUpgrade", &P::capacityUpgrade)
        .Field("speedUpgrade", &P::speedUpgrade)
        .Field("hardCurrencyButtons", &P::hardCurrencyButtons)
        .Method("On_ShowPlayerLevelUp_Pressed", &P::On_ShowPlayerLevelUp_Pressed)
        .Method("_UpgradePlayerSpeed", &P::_UpgradePlayerSpeed)
        .Method("AdReward_UpgradePlayerSpeed", &P::AdReward_UpgradePlayerSpeed)
        .Method("_Gems_UpgradePlayerSpeed", &P::_Gems_UpgradePlayerSpeed)
        .Method("_TryRewardAds_PlayerSpeed", &P::_TryRewardAds_PlayerSpeed)
        .Method("_UpgradePlayerCapacity", &P::_UpgradePlayerCapacity)
        .Method("AdReward_UpgradePlayerCapacity", &P::AdReward_UpgradePlayerCapacity)
        .Method("_Gems_UpgradePlayerCapacity", &P::_Gems_UpgradePlayerCapacity)
        .Method("_TryRewardAds_PlayerCapacity", &P::_TryRewardAds_PlayerCapacity)
        .Method("On_Upgrade_Press", &P::On_Upgrade_Press);
    // The spelling "Upgardes" is used for both the class and its registered name; correcting only
    // the string would change the name that lookups have to use.
    TypeRegistry::Component<ScreenUpgardesManager>("ScreenUpgardesManager")
        .Field("screenUpgradeHolder", &ScreenUpgardesManager::screenUpgradeHolder)
        .Field("screenUpgradeAnimator", &ScreenUpgardesManager::screenUpgradeAnimator)
        .Method("On_ShowScreenUpgrades_Pressed", &ScreenUpgardesManager::On_ShowScreenUpgrades_Pressed)
        .Method("On_CloseScreenUpgrades_Pressed", &ScreenUpgardesManager::On_CloseScreenUpgrades_Pressed);
}
} // namespace

// Code that looks these types up by name depends on this having run first.
void RegisterIncomeTypes() {
    RegisterLooks();
    RegisterLevelUp();
    using O = OfflineIncomeScript;
    // OnReceivedReward is registered as a field although it reads like a handler, and isLoad is a
    // field while _IsLoadStatus is a method. The normal, gems, film-ticket, ticket and advert
    // rewards each have their own method name, so a button bound by name selects the kind of
    // reward through the method and not through an argument.
    TypeRegistry::Component<O>("OfflineIncomeScript")
        .Field("canvasGroup", &O::canvasGroup)
        .Field("popUp", &O::popUp)
        .Field("normalIncomeText", &O::normalIncomeText)
        .Field("gemsIncomeText", &O::gemsIncomeText)
        .Field("passedTimeMaxText", &O::passedTimeMaxText)
        .Field("totalTimeMaxText", &O::totalTimeMaxText)
        .Field("IAP_Block", &O::IAP_Block)
        .Field("_collectionTimeMinutes", &O::_collectionTimeMinutes)
        .Field("_collectionTimePremiumMinutes", &O::_collectionTimePremiumMinutes)
        .Field("_minTimeToShowPopUp", &O::_minTimeToShowPopUp)
        .Field("_isForceInvoke", &O::_isForceInvoke)
        .Field("gemsButton", &O::gemsButton)
        .Field("filmTicketsButton", &O::filmTicketsButton)
        .Field("isLoad", &O::isLoad)
        .Field("amountMultiplier", &O::amountMultiplier)
        .Field("OnReceivedReward", &O::OnReceivedReward)
        .Method("_CalculateIncomeAmounts", &O::_CalculateIncomeAmounts)
        .Method("IncreaseCollectionTime", &O::IncreaseCollectionTime)
        .Method("ResetTimer", &O::ResetTimer)
        .Method("_IsLoadStatus", &O::_IsLoadStatus)
        .Method("_ReceiveRewardNormal", &O::_ReceiveRewardNormal)
        .Method("_ReceiveRewardGems", &O::_ReceiveRewardGems)
        .Method("_ReceiveRewardFilmTickets", &O::_ReceiveRewardFilmTickets)
        .Method("_ReceiveRewardTicket", &O::_ReceiveRewardTicket)
        .Method("_TryRewardAds", &O::_TryRewardAds)
        .Method("_ReceiveRewardAds", &O::_ReceiveRewardAds)
        .Method("_TryIncreaseCollectionTime", &O::_TryIncreaseCollectionTime);
}
