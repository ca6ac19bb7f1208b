/*
 * Describes the celebrity classes to the type registry by pairing text names with enum numbers,
 * fields and methods. RegisterCelebrityTypes is the way in and runs five helpers, grouped by
 * catalogue, arrival, character, paparazzi and signing. The names are plain strings that the
 * compiler doesn't compare with the members, so renaming a member leaves the old string in force.
 * References that a class looks up for itself at run time, such as the catalogue in the room and
 * the timer, are left out of the lists.
 */
#include "game/venue/CelebrityTypes.h"

#include "game/player/CameraFocus.h"
#include "game/player/CashGenerator.h"
#include "game/player/ItemReceiver.h"
#include "game/player/PlayerStats.h"
#include "game/player/SoftBag.h"
#include "game/state/CashDependLooks.h"
#include "game/ui/FlyingUIProjectiles.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/UniversalProjectile.h"
#include "game/venue/CelebritiesTabs.h"
#include "game/venue/CelebrityAI.h"
#include "game/venue/CelebrityAIController.h"
#include "game/venue/CelebrityCatalog.h"
#include "game/venue/CelebrityCatalogExtras.h"
#include "game/venue/CelebrityData.h"
#include "game/venue/CelebrityFirstTime.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CelebrityRoomController.h"
#include "game/venue/CelebrityTimer.h"
#include "game/venue/CelebrityUI.h"
#include "game/venue/CelebrityWorkController.h"
#include "game/venue/PaparazziAI.h"
#include "game/venue/PaparazziAIController.h"
#include "game/venue/PlayerRewardSliderPrediction.h"
#include "game/venue/QueueController.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/present/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {

// The catalogue's data and screens, from the data upwards: rarity and CelebrityData first, then
// pages, cards, tabs and the catalogue itself. A field added to one of these classes needs its own
// line here before it has a name in the registry.
void RegisterCatalog() {
    // The numbers are written out by hand and have to agree with the enum's own values. A rarity
    // added to the enum needs its own pair here.
    TypeRegistry::Enum<CelebrityRarity>("CelebrityRarity", {{"common", 0}, {"rare", 1}});
    // Registered as an Asset, while the scene classes below are Components and the plain values
    // are Records. isOpen sits beside fixed facts such as the price; CelebrityUI reads it together
    // with the rarity to choose the tint and the buy button.
    TypeRegistry::Asset<CelebrityData>("CelebrityData")
        .Field("name", &CelebrityData::name)
        .Field("id", &CelebrityData::id)
        .Field("localizationId", &CelebrityData::localizationId)
        .Field("isOpen", &CelebrityData::isOpen)
        .Field("celebrityRarity", &CelebrityData::celebrityRarity)
        .Field("icon", &CelebrityData::icon)
        .Field("OpenGemsPrice", &CelebrityData::OpenGemsPrice)
        .Field("celebrityPrefab", &CelebrityData::celebrityPrefab);
    // The link from a character in the scene back to its CelebrityData. CelebrityWorkController
    // reads it when a visit closes, to tell the catalogue whose visit it was, and passes null if
    // the component or its data is absent.
    TypeRegistry::Component<CelebrityID>("CelebrityID").Field("data", &CelebrityID::data);
    // A Record, like the page below that has a rewards field. RewardItem further down has entries
    // called type and amount too, but none for cashMultiplier.
    TypeRegistry::Record<Reward>("Reward")
        .Field("type", &Reward::type)
        .Field("amount", &Reward::amount)
        .Field("cashMultiplier", &Reward::cashMultiplier);
    // Progress and contents share one record: isRewardTaken belongs to the page itself, so each
    // page carries its own flag beside its celebrities and rewards.
    TypeRegistry::Record<CelebritiesPage>("CelebritiesPage")
        .Field("isRewardTaken", &CelebritiesPage::isRewardTaken)
        .Field("celebrities", &CelebritiesPage::celebrities)
        .Field("grid", &CelebritiesPage::grid)
        .Field("rewards", &CelebritiesPage::rewards);
    // myAnim, data and catalog have no entry. Init sets the first two, and CelebrityUI never sets
    // catalog, so whoever makes the card has to supply it. UnlockCelebrity is the one method bound
    // by name, for the buy button's success.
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
    // Fields alone: the tab's two looks and its red sign can be filled by name, but no method of
    // CatalogTab can be bound through this list.
    TypeRegistry::Component<CatalogTab>("CatalogTab")
        .Field("selectedTab", &CatalogTab::selectedTab)
        .Field("unselectedTab", &CatalogTab::unselectedTab)
        .Field("redSign", &CatalogTab::redSign);
    // _OpenTab is the handler offered by name. If this string changes, data that still says
    // _OpenTab no longer matches an entry, and the compiler gives no hint of it.
    TypeRegistry::Component<CelebritiesTabs>("CelebritiesTabs")
        .Field("catalog", &CelebritiesTabs::catalog)
        .Method("_OpenTab", &CelebritiesTabs::_OpenTab);
    // The catalogue's flags, pages, icons, progress bars, reward buttons and prefabs, then the
    // methods that can be bound by name. OpenCelebrity, CelebrityStartSign, CelebrityGone and the
    // two timer setters have no entry: the room, the timer and the work controller call them
    // directly in C++.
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
    // Locked and unlocked variants come in pairs, both as fields and as methods. Swapping two
    // members of the same type still compiles, so check each string against the pointer beside it
    // when editing.
    TypeRegistry::Component<CelebrityCatalogTutorial>("CelebrityCatalogTutorial")
        .Field("tutorialUnlocked", &CelebrityCatalogTutorial::tutorialUnlocked)
        .Field("tutorialLocked", &CelebrityCatalogTutorial::tutorialLocked)
        .Field("tutorialHolder", &CelebrityCatalogTutorial::tutorialHolder)
        .Field("btn_locked", &CelebrityCatalogTutorial::btn_locked)
        .Field("btn_unlocked", &CelebrityCatalogTutorial::btn_unlocked)
        .Field("celebrityCatalog", &CelebrityCatalogTutorial::celebrityCatalog)
        .Method("_ShowLockedCatalog", &CelebrityCatalogTutorial::_ShowLockedCatalog)
        .Method("_ShowUnlockedCatalog", &CelebrityCatalogTutorial::_ShowUnlockedCatalog);
    // Two named fields rather than a list, so the first and the second celebrity each keep a fixed
    // place that doesn't depend on order.
    TypeRegistry::Component<CelebrityCatalogFirstTwo>("CelebrityCatalogFirstTwo")
        .Field("firstCelebrity", &CelebrityCatalogFirstTwo::firstCelebrity)
        .Field("secondCelebrity", &CelebrityCatalogFirstTwo::secondCelebrity);
    // The item holds a type and an amount of its own under the same names that Reward uses. They
    // are separate members, so a change to one class's entries has to be repeated for the other if
    // the names are to stay alike.
    TypeRegistry::Component<RewardItem>("RewardItem")
        .Field("amountText", &RewardItem::amountText)
        .Field("type", &RewardItem::type)
        .Field("amount", &RewardItem::amount)
        .Field("projectiles", &RewardItem::projectiles)
        .Method("SetReward", &RewardItem::SetReward)
        .Method("ShowParticles", &RewardItem::ShowParticles);
}

// What brings a celebrity in: the controller that creates it, the countdown on screen and the pool
// with its rare chance.
void RegisterArrival() {
    // celebrityCurrent and OnForceCelebrityStart have no entry, because CelebrityWorkController
    // reads the one and listens to the other in C++. The first arrival has an interval of its own
    // beside the usual one. _SelebrityOnWork is spelled alike in string and member, and whatever
    // binds to it needs exactly that spelling.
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
    // celebrityCatalog is left out because the timer takes it from the shared instance at start.
    // No method is listed either, so DisplayTime and the show and hide calls can't be bound by
    // name from here; they need a C++ caller.
    TypeRegistry::Component<CelebrityTimer>("CelebrityTimer")
        .Field("timerUI", &CelebrityTimer::timerUI)
        .Field("timerText", &CelebrityTimer::timerText)
        .Field("interactAdvCelebrity", &CelebrityTimer::interactAdvCelebrity)
        .Field("timerArrivesGO", &CelebrityTimer::timerArrivesGO);
    // The pool offers a single tuning value by name. Nothing at this point checks its range, so a
    // limit on the chance would have to be kept where the value is used.
    TypeRegistry::Component<CelebrityPoolManager>("CelebrityPoolManager")
        .Field("rareStarSpawnChance", &CelebrityPoolManager::rareStarSpawnChance);
}

// The celebrity itself and what surrounds it: its movement states, the room's readiness, the signs
// and the greeting.
void RegisterCharacter() {
    // These pairs repeat CelebrityState by hand. If one side changes alone, a name in the data
    // turns into a different state: with Sits registered as 1, for example, a celebrity set to
    // Sits would be walking to the room.
    TypeRegistry::Enum<CelebrityState>("CelebrityState",
                                       {{"Idle", 0}, {"WalkToRoom", 1}, {"Sits", 2}, {"WalkToExit", 3}});
    // The state appears twice, as the field curCelebrityState and through the method
    // SetCelebrityState. The signing code reads the field to learn whether the celebrity sits, but
    // changes the state through the method, and new code should follow that split.
    TypeRegistry::Component<CelebrityAI>("CelebrityAI")
        .Field("curAnimator", &CelebrityAI::curAnimator)
        .Field("curAgent", &CelebrityAI::curAgent)
        .Field("myCameraFocus", &CelebrityAI::myCameraFocus)
        .Field("speedMove", &CelebrityAI::speedMove)
        .Field("keyString", &CelebrityAI::keyString)
        .Field("curCelebrityState", &CelebrityAI::curCelebrityState)
        .Method("SetCelebrityState", &CelebrityAI::SetCelebrityState)
        .Method("ResetWorkPose", &CelebrityAI::ResetWorkPose);
    // OnReady and OnNotReady are event slots, so listeners can be attached by name. Writing ready
    // as a field raises neither of them; that takes a call to SetReady. instance and catalog are
    // absent because Awake and Start fill them.
    TypeRegistry::Component<CelebrityRoomController>("CelebrityRoomController")
        .Field("ready", &CelebrityRoomController::ready)
        .Field("queueController", &CelebrityRoomController::queueController)
        .Field("itemPaperPosteReceiver", &CelebrityRoomController::itemPaperPosteReceiver)
        .Field("OnReady", &CelebrityRoomController::OnReady)
        .Field("OnNotReady", &CelebrityRoomController::OnNotReady)
        .Method("SetStatus", &CelebrityRoomController::SetStatus)
        .Method("SetReady", &CelebrityRoomController::SetReady);
    // Both listed methods take no arguments, so a caller needs nothing but the name. SetVisible is
    // public yet unlisted, since it wants an object and a flag. Without a value from data, delay
    // stays at half a second.
    TypeRegistry::Component<CelebrityUIController>("CelebrityUIController")
        .Field("delay", &CelebrityUIController::delay)
        .Field("inSignUI", &CelebrityUIController::inSignUI)
        .Field("inWaitUI", &CelebrityUIController::inWaitUI)
        .Method("ShowInSign", &CelebrityUIController::ShowInSign)
        .Method("ShowInWait", &CelebrityUIController::ShowInWait);
    // The animator is all this class needs from data. Start plays the wave by itself, so no method
    // is listed.
    TypeRegistry::Component<AnimateCelebrity>("AnimateCelebrity")
        .Field("celebAnim", &AnimateCelebrity::celebAnim);
    // keyString is also the name of a field in CelebrityAI. The two are separate members of
    // separate classes, so setting one leaves the other unchanged.
    TypeRegistry::Component<CelebrityFirstTime>("CelebrityFirstTime")
        .Field("keyString", &CelebrityFirstTime::keyString);
}

// The paparazzi group: the controller that creates them, the walking character and its camera.
void RegisterPaparazzi() {
    // The numbering follows CelebrityState except for the name of 2, which is Stand here and Sits
    // there. Each enum has its own list, so an added state must go into the right one.
    TypeRegistry::Enum<PaparazziState>("PaparazziState",
                                       {{"Idle", 0}, {"WalkToRoom", 1}, {"Stand", 2}, {"WalkToExit", 3}});
    // paparazziStendPosition is spelled the same in the string and the member. Data refers to the
    // string, so a rename of the member alone compiles and changes nothing for the data, while a
    // new string needs new data.
    TypeRegistry::Component<PaparazziAIController>("PaparazziAIController")
        .Field("paparazziCount", &PaparazziAIController::paparazziCount)
        .Field("paparazziStartPosition", &PaparazziAIController::paparazziStartPosition)
        .Field("paparazziStendPosition", &PaparazziAIController::paparazziStendPosition)
        .Field("paparazziExitPosition", &PaparazziAIController::paparazziExitPosition)
        .Method("CreatePaparazzi", &PaparazziAIController::CreatePaparazzi);
    // The state can be filled as a field, but unlike CelebrityAI there is no state-changing method
    // in the list, and no entry for a camera focus.
    TypeRegistry::Component<PaparazziAI>("PaparazziAI")
        .Field("curAnimator", &PaparazziAI::curAnimator)
        .Field("curAgent", &PaparazziAI::curAgent)
        .Field("speedMove", &PaparazziAI::speedMove)
        .Field("curPaparazziState", &PaparazziAI::curPaparazziState);
    // Shoot and StopShoot are listed as a pair, so whatever starts the camera by name can also
    // stop it by name.
    TypeRegistry::Component<PaparazziCamera>("PaparazziCamera")
        .Field("myAnim", &PaparazziCamera::myAnim)
        .Method("Shoot", &PaparazziCamera::Shoot)
        .Method("StopShoot", &PaparazziCamera::StopShoot);
}

// The signing table's controller and its reward slider. W and S are local aliases that keep the
// member pointers short, and they end with this function.
void RegisterSigning() {
    using W = CelebrityWorkController;
    // Paid routes come in matching sets: advert, gems and film tickets for adding posters, and the
    // same three for calling a celebrity. A further currency would need a button field and a
    // method in each set. WaitPlayerInteraction, ShowResultsWindow and GoToExit have no entry, so
    // they can't be bound by name from this list.
    TypeRegistry::Component<W>("CelebrityWorkController")
        .Field("queueController", &W::queueController)
        .Field("itemReceiver", &W::itemReceiver)
        .Field("cashGenerator", &W::cashGenerator)
        .Field("subtractTimeStepFail", &W::subtractTimeStepFail)
        .Field("subtractTimeStepWin", &W::subtractTimeStepWin)
        .Field("minTimeWork", &W::minTimeWork)
        .Field("amountUI", &W::amountUI)
        .Field("amountUIAnimator", &W::amountUIAnimator)
        .Field("playerStats", &W::playerStats)
        .Field("playerRewardSliderPrediction", &W::playerRewardSliderPrediction)
        .Field("resultsWindowBody", &W::resultsWindowBody)
        .Field("resultsWindowBodyAnim", &W::resultsWindowBodyAnim)
        .Field("resultsWindowItemsCount", &W::resultsWindowItemsCount)
        .Field("resultsWindowMaxItemsCount", &W::resultsWindowMaxItemsCount)
        .Field("resultColorBad", &W::resultColorBad)
        .Field("resultColorNormal", &W::resultColorNormal)
        .Field("resultColorGreat", &W::resultColorGreat)
        .Field("addPostersCountText", &W::addPostersCountText)
        .Field("resultsWindowAdvBtn", &W::resultsWindowAdvBtn)
        .Field("resultsWindowEndSessionBtn", &W::resultsWindowEndSessionBtn)
        .Field("interactAdvCelebrity", &W::interactAdvCelebrity)
        .Field("uiWindowAdvCelebrity", &W::uiWindowAdvCelebrity)
        .Field("softbag", &W::softbag)
        .Field("multiplierSoftBag", &W::multiplierSoftBag)
        .Field("RV_starProlong", &W::RV_starProlong)
        .Field("OnCelebrityStartWork", &W::OnCelebrityStartWork)
        .Field("OnCelebrityFinishWork", &W::OnCelebrityFinishWork)
        .Field("celebrityLevelValue", &W::celebrityLevelValue)
        .Field("celebCapBtn", &W::celebCapBtn)
        .Field("teleportTransform", &W::teleportTransform)
        .Field("gemsButton_CallCelebrity", &W::gemsButton_CallCelebrity)
        .Field("filmTickets_CallCelebrity", &W::filmTickets_CallCelebrity)
        .Field("gemsButton_AddPosters", &W::gemsButton_AddPosters)
        .Field("filmTickets_AddPosters", &W::filmTickets_AddPosters)
        .Field("EventRewardLast", &W::EventRewardLast)
        .Field("IsCanUseAssistant", &W::IsCanUseAssistant)
        .Method("_OnItemsReceive", &W::_OnItemsReceive)
        .Method("_OnItemsFullLoaded", &W::_OnItemsFullLoaded)
        .Method("_OnItemsSubtract", &W::_OnItemsSubtract)
        .Method("_OnItemsEmpty", &W::_OnItemsEmpty)
        .Method("_PosterSigned", &W::_PosterSigned)
        .Method("_PlayerGivePosters1", &W::_PlayerGivePosters1)
        .Method("_CelebrityReceivePosters", &W::_CelebrityReceivePosters)
        .Method("_AdvTryAddPosters", &W::_AdvTryAddPosters)
        .Method("_GemsAddPosters", &W::_GemsAddPosters)
        .Method("_FilmTicketsAddPosters", &W::_FilmTicketsAddPosters)
        .Method("_AdvAddPosters", &W::_AdvAddPosters)
        .Method("_AdvAddPostersFailed", &W::_AdvAddPostersFailed)
        .Method("_AdvTryAddCelebrity", &W::_AdvTryAddCelebrity)
        .Method("_AddCelebrityGems", &W::_AddCelebrityGems)
        .Method("_AddCelebrityFilmTickets", &W::_AddCelebrityFilmTickets)
        .Method("_AdvGetNewCelebrity", &W::_AdvGetNewCelebrity)
        .Method("OnShow_SummonStarUI", &W::OnShow_SummonStarUI)
        .Method("OnClick_CloseSummonStarUI", &W::OnClick_CloseSummonStarUI)
        .Method("CloseResultsWindow", &W::CloseResultsWindow)
        .Method("LevelUpdated", &W::LevelUpdated)
        .Method("StartWaitPlayerTimer", &W::StartWaitPlayerTimer)
        .Method("RemoveItemsAndKeepOnlyIE", &W::RemoveItemsAndKeepOnlyIE)
        .Method("LerpValue", &W::LerpValue)
        .Method("AddPosters", &W::AddPosters)
        .Method("ShowInteractAdvCelebrity", &W::ShowInteractAdvCelebrity);
    using S = PlayerRewardSliderPrediction;
    // Limits, rewards, limit events and reset events all come in threes, and a further step would
    // touch each group. CelebrityWorkController works out its own limits and rewards and passes
    // them to Setup, so it doesn't take them from these fields. Setup, AddValue and
    // ChangeSliderValue are C++ calls without an entry.
    TypeRegistry::Component<S>("PlayerRewardSliderPrediction")
        .Field("slider", &S::slider)
        .Field("sliderAnim", &S::sliderAnim)
        .Field("sliderHolderAnim", &S::sliderHolderAnim)
        .Field("firstRewardLine", &S::firstRewardLine)
        .Field("secondRewardLine", &S::secondRewardLine)
        .Field("thirdRewardLine", &S::thirdRewardLine)
        .Field("firstRewardLimit", &S::firstRewardLimit)
        .Field("secondRewardLimit", &S::secondRewardLimit)
        .Field("thirdRewardLimit", &S::thirdRewardLimit)
        .Field("firstRewardValue", &S::firstRewardValue)
        .Field("secondRewardValue", &S::secondRewardValue)
        .Field("thirdRewardValue", &S::thirdRewardValue)
        .Field("thirdRewardValueForFinalResultUI", &S::thirdRewardValueForFinalResultUI)
        .Field("OnFirstRewardLimit", &S::OnFirstRewardLimit)
        .Field("OnSecondRewardLimit", &S::OnSecondRewardLimit)
        .Field("OnThirdRewardLimit", &S::OnThirdRewardLimit)
        .Field("OnFirstRewardLimitReset", &S::OnFirstRewardLimitReset)
        .Field("OnSecondRewardLimitReset", &S::OnSecondRewardLimitReset)
        .Field("OnThirdRewardLimitReset", &S::OnThirdRewardLimitReset)
        .Method("Show", &S::Show)
        .Method("Hide", &S::Hide);
}

} // namespace

// The helpers sit in an unnamed namespace, so other source files can reach them through this
// function alone. Keep all five calls: dropping one leaves its whole group without the full field
// and method lists, and the code still compiles.
void RegisterCelebrityTypes() {
    RegisterCatalog();
    RegisterArrival();
    RegisterCharacter();
    RegisterPaparazzi();
    RegisterSigning();
}
