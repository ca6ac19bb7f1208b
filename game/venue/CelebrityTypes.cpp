#include "game/venue/CelebrityTypes.h"

#include "game/events/HiddenObjectsController.h"
#include "game/state/CashDependLooks.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/UniversalProjectile.h"
#include "game/venue/CelebritiesTabs.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityCatalogExtras.h"
#include "game/venue/CelebrityData.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CelebrityTimer.h"
#include "game/venue/CelebrityUI.h"
#include "game/venue/PaparazziAIController.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {

void RegisterCatalog() {
    TypeRegistry::Enum<CelebrityRarity>("CelebrityRarity", {{"common", 0}, {"rare", 1}});
    TypeRegistry::Asset<CelebrityData>("CelebrityData")
        .Field("name", &CelebrityData::name)
        .Field("id", &CelebrityData::id)
        .Field("localizationId", &CelebrityData::localizationId)
        .Field("isOpen", &CelebrityData::isOpen)
        .Field("celebrityRarity", &CelebrityData::celebrityRarity)
        .Field("icon", &CelebrityData::icon)
        .Field("OpenGemsPrice", &CelebrityData::OpenGemsPrice)
        .Field("celebrityPrefab", &CelebrityData::celebrityPrefab);
    TypeRegistry::Component<CelebrityID>("CelebrityID").Field("data", &CelebrityID::data);
    TypeRegistry::Record<Reward>("Reward")
        .Field("type", &Reward::type)
        .Field("amount", &Reward::amount)
        .Field("cashMultiplier", &Reward::cashMultiplier);
    TypeRegistry::Record<CelebritiesPage>("CelebritiesPage")
        .Field("isRewardTaken", &CelebritiesPage::isRewardTaken)
        .Field("celebrities", &CelebritiesPage::celebrities)
        .Field("grid", &CelebritiesPage::grid)
        .Field("rewards", &CelebritiesPage::rewards);
    TypeRegistry::Component<CelebrityUI>("CelebrityUI")
        .Field("commonNameText", &CelebrityUI::commonNameText)
        .Field("rareNameText", &CelebrityUI::rareNameText)
        .Field("icon", &CelebrityUI::icon)
        .Field("newTagLabel", &CelebrityUI::newTagLabel)
        .Field("rareBack", &CelebrityUI::rareBack)
        .Field("rareName", &CelebrityUI::rareName)
        .Field("commonName", &CelebrityUI::commonName)
        .Field("commonBack", &CelebrityUI::commonBack)
        .Field("lockedColor", &CelebrityUI::lockedColor)
        .Field("openBtnCanvasGroup", &CelebrityUI::openBtnCanvasGroup)
        .Field("hardCurrencyButtons", &CelebrityUI::hardCurrencyButtons)
        .Field("cardHolder", &CelebrityUI::cardHolder)
        .Field("cardBack", &CelebrityUI::cardBack)
        .Method("UnlockCelebrity", &CelebrityUI::UnlockCelebrity);
    TypeRegistry::Component<CatalogTab>("CatalogTab")
        .Field("selectedTab", &CatalogTab::selectedTab)
        .Field("unselectedTab", &CatalogTab::unselectedTab)
        .Field("redSign", &CatalogTab::redSign);
    TypeRegistry::Component<CelebritiesTabs>("CelebritiesTabs")
        .Field("catalog", &CelebritiesTabs::catalog)
        .Method("_OpenTab", &CelebritiesTabs::_OpenTab);
    TypeRegistry::Component<CelebrityCatalog>("CelebrityCatalog")
        .Field("isActive", &CelebrityCatalog::isActive)
        .Field("logs", &CelebrityCatalog::logs)
        .Field("celebritiesPages", &CelebrityCatalog::celebritiesPages)
        .Field("curPage", &CelebrityCatalog::curPage)
        .Field("tabs", &CelebrityCatalog::tabs)
        .Field("catalogBtn", &CelebrityCatalog::catalogBtn)
        .Field("catalogBtnLocked", &CelebrityCatalog::catalogBtnLocked)
        .Field("buttonRedSign", &CelebrityCatalog::buttonRedSign)
        .Field("celebrityArrivedIcon", &CelebrityCatalog::celebrityArrivedIcon)
        .Field("celebrityPreviewIcon", &CelebrityCatalog::celebrityPreviewIcon)
        .Field("celebrityTimeComing", &CelebrityCatalog::celebrityTimeComing)
        .Field("celebrityGoneTimer", &CelebrityCatalog::celebrityGoneTimer)
        .Field("celebrityGoneCircle", &CelebrityCatalog::celebrityGoneCircle)
        .Field("celebrityOpenedIcon", &CelebrityCatalog::celebrityOpenedIcon)
        .Field("pageProgressSlider", &CelebrityCatalog::pageProgressSlider)
        .Field("pageProgressText", &CelebrityCatalog::pageProgressText)
        .Field("totalProgressSlider", &CelebrityCatalog::totalProgressSlider)
        .Field("totalProgressText", &CelebrityCatalog::totalProgressText)
        .Field("pageRewardButtonClaim", &CelebrityCatalog::pageRewardButtonClaim)
        .Field("totalRewardButtonClaim", &CelebrityCatalog::totalRewardButtonClaim)
        .Field("cashDependObject", &CelebrityCatalog::cashDependObject)
        .Field("dominanceProjectiles", &CelebrityCatalog::dominanceProjectiles)
        .Field("totalRewardFlyingProjectiles", &CelebrityCatalog::totalRewardFlyingProjectiles)
        .Field("totalRewardGems", &CelebrityCatalog::totalRewardGems)
        .Field("celebrityPanel", &CelebrityCatalog::celebrityPanel)
        .Field("celebrityUIPrefab", &CelebrityCatalog::celebrityUIPrefab)
        .Field("catalogWarningUI", &CelebrityCatalog::catalogWarningUI)
        .Field("onboardingUI", &CelebrityCatalog::onboardingUI)
        .Field("amountMultiplier", &CelebrityCatalog::amountMultiplier)
        .Method("_OpenCatalog", &CelebrityCatalog::_OpenCatalog)
        .Method("_CloseCatalog", &CelebrityCatalog::_CloseCatalog)
        .Method("_ShowPage", &CelebrityCatalog::_ShowPage)
        .Method("_ShowOnboardingUIOnInfoBtn", &CelebrityCatalog::_ShowOnboardingUIOnInfoBtn)
        .Method("_ShowOnboardingUI", &CelebrityCatalog::_ShowOnboardingUI)
        .Method("_CloseOnboardingUI", &CelebrityCatalog::_CloseOnboardingUI)
        .Method("_ShowCatalogWarningUI", &CelebrityCatalog::_ShowCatalogWarningUI)
        .Method("_CloseCatalogWarningUI", &CelebrityCatalog::_CloseCatalogWarningUI)
        .Method("_ShowCelebrityCatalogButton", &CelebrityCatalog::_ShowCelebrityCatalogButton)
        .Method("_UnlockCelebrityButton", &CelebrityCatalog::_UnlockCelebrityButton)
        .Method("OpenAll", &CelebrityCatalog::OpenAll)
        .Method("OpenNext", &CelebrityCatalog::OpenNext)
        .Method("LockAllPage", &CelebrityCatalog::LockAllPage);
    TypeRegistry::Component<CelebrityCatalogTutorial>("CelebrityCatalogTutorial")
        .Field("tutorialUnlocked", &CelebrityCatalogTutorial::tutorialUnlocked)
        .Field("tutorialLocked", &CelebrityCatalogTutorial::tutorialLocked)
        .Field("tutorialHolder", &CelebrityCatalogTutorial::tutorialHolder)
        .Field("btn_locked", &CelebrityCatalogTutorial::btn_locked)
        .Field("btn_unlocked", &CelebrityCatalogTutorial::btn_unlocked)
        .Field("celebrityCatalog", &CelebrityCatalogTutorial::celebrityCatalog)
        .Method("_ShowLockedCatalog", &CelebrityCatalogTutorial::_ShowLockedCatalog)
        .Method("_ShowUnlockedCatalog", &CelebrityCatalogTutorial::_ShowUnlockedCatalog);
    TypeRegistry::Component<CelebrityCatalogFirstTwo>("CelebrityCatalogFirstTwo")
        .Field("firstCelebrity", &CelebrityCatalogFirstTwo::firstCelebrity)
        .Field("secondCelebrity", &CelebrityCatalogFirstTwo::secondCelebrity);
    TypeRegistry::Component<RewardItem>("RewardItem")
        .Field("amountText", &RewardItem::amountText)
        .Field("type", &RewardItem::type)
        .Field("amount", &RewardItem::amount)
        .Field("projectiles", &RewardItem::projectiles)
        .Method("SetReward", &RewardItem::SetReward)
        .Method("ShowParticles", &RewardItem::ShowParticles);
}

void RegisterArrival() {
    TypeRegistry::Component<CelebrityAIController>("CelebrityAIController")
        .Field("purchased", &CelebrityAIController::purchased)
        .Field("celebrityStartPosition", &CelebrityAIController::celebrityStartPosition)
        .Field("celebritySitsPosition", &CelebrityAIController::celebritySitsPosition)
        .Field("celebrityExitPosition", &CelebrityAIController::celebrityExitPosition)
        .Field("waitPose", &CelebrityAIController::waitPose)
        .Field("workPose", &CelebrityAIController::workPose)
        .Field("spawnIntervalFirstTime", &CelebrityAIController::spawnIntervalFirstTime)
        .Field("spawnInterval", &CelebrityAIController::spawnInterval)
        .Method("SetPurchased", &CelebrityAIController::SetPurchased)
        .Method("CheckToCreateNewCelebrity", &CelebrityAIController::CheckToCreateNewCelebrity)
        .Method("_ShowCelebrityWithCamera", &CelebrityAIController::_ShowCelebrityWithCamera)
        .Method("_SelebrityOnWork", &CelebrityAIController::_SelebrityOnWork)
        .Method("_ResetWorkPose", &CelebrityAIController::_ResetWorkPose);
    TypeRegistry::Component<CelebrityTimer>("CelebrityTimer")
        .Field("timerUI", &CelebrityTimer::timerUI)
        .Field("timerText", &CelebrityTimer::timerText)
        .Field("interactAdvCelebrity", &CelebrityTimer::interactAdvCelebrity)
        .Field("timerArrivesGO", &CelebrityTimer::timerArrivesGO);
    TypeRegistry::Component<CelebrityPoolManager>("CelebrityPoolManager")
        .Field("rareStarSpawnChance", &CelebrityPoolManager::rareStarSpawnChance);
    TypeRegistry::Component<PaparazziAIController>("PaparazziAIController");
    TypeRegistry::Component<HiddenObjectsController>("HiddenObjectsController");
}

} // namespace

void RegisterCelebrityTypes() {
    RegisterCatalog();
    RegisterArrival();
}
