/*
 * Binds the player module's classes to text names, so that types, fields and methods can be found
 * by string instead of by C++ symbol. RegisterPlayerTypes is the way in: it runs the skin
 * registration first, then one helper per theme, and the booster helper in turn registers the map
 * boosters. Each chain starts with a type and pairs strings with member pointers. The compiler
 * checks the pointer but not the string, so a renamed member stops the build while a mistyped name
 * passes unnoticed. A member left out of its chain gets no name from it.
 */
#include "game/player/PlayerTypes.h"

#include "game/events/GC_Block_SoftBag_UI.h"
#include "game/player/Booster.h"
#include "game/player/BoosterTrigger.h"
#include "game/player/BoosterTriggerManager.h"
#include "game/player/CameraControl.h"
#include "game/player/CameraFocus.h"
#include "game/player/CameraFollow.h"
#include "game/player/CapBooster.h"
#include "game/player/CashCannon.h"
#include "game/player/CashGenerator.h"
#include "game/player/CelebrityCapBooster.h"
#include "game/player/CharacterReferences.h"
#include "game/player/DrawAndStopInputs.h"
#include "game/player/Interactions.h"
#include "game/player/MonoWheel.h"
#include "game/player/NavmeshPathDraw.h"
#include "game/player/PickableCash.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerUpgrade.h"
#include "game/player/SkinTypes.h"
#include "game/player/SoftBag.h"
#include "game/player/SoftBagButton.h"
#include "game/player/TriggerPlayer.h"
#include "game/state/RemoteControlParameters.h"
#include "game/ui/Character_UI.h"
#include "game/ui/HardCurrencyButton.h"
#include "game/ui/RewardedAdvTrigger.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/present/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {

void RegisterMovement() {
    // Only the members under "level data" in the header get names; the state after them, such as
    // canMove, velocity and walkableMask, is left out, and so are MoveCharacter and MaskWithout. A
    // moveSpeed set by name lasts until PlayerStats pushes its own value. A field that nobody sets
    // keeps its header initialiser, as bodyRotSpeed does with 720.
    TypeRegistry::Component<PlayerController>("PlayerController")
        .Field("myCharRef", &PlayerController::myCharRef)
        .Field("myAnim", &PlayerController::myAnim)
        .Field("myAgent", &PlayerController::myAgent)
        .Field("myCollider", &PlayerController::myCollider)
        .Field("playerCircle", &PlayerController::playerCircle)
        .Field("myTransform", &PlayerController::myTransform)
        .Field("body", &PlayerController::body)
        .Field("goProCamAxis", &PlayerController::goProCamAxis)
        .Field("moveSpeed", &PlayerController::moveSpeed)
        .Field("bodyRotSpeed", &PlayerController::bodyRotSpeed)
        .Field("myCamera", &PlayerController::myCamera)
        .Field("moveHorzAxis", &PlayerController::moveHorzAxis)
        .Field("moveVertAxis", &PlayerController::moveVertAxis)
        .Field("cameraControl", &PlayerController::cameraControl)
        .Field("playerUI", &PlayerController::playerUI)
        .Field("playerHead", &PlayerController::playerHead)
        .Field("playerStats", &PlayerController::playerStats)
        .Field("goProCamera", &PlayerController::goProCamera)
        .Field("appearFX", &PlayerController::appearFX)
        .Field("monobikeSmoke", &PlayerController::monobikeSmoke)
        .Field("keyString", &PlayerController::keyString)
        .Field("keyString2", &PlayerController::keyString2)
        .Field("OnExtendedPostersTutorial", &PlayerController::OnExtendedPostersTutorial)
        .Field("playerTutorialPath", &PlayerController::playerTutorialPath)
        .Method("ShowAppearFX", &PlayerController::ShowAppearFX)
        .Method("RotateGoProCamera", &PlayerController::RotateGoProCamera)
        .Method("DisableMove", &PlayerController::DisableMove)
        .Method("EnableMove", &PlayerController::EnableMove)
        .Method("ExtendPostersTutorial", &PlayerController::ExtendPostersTutorial)
        .Method("ActivateTutorialPath", &PlayerController::ActivateTutorialPath)
        .Method("DeactivateTutorialPath", &PlayerController::DeactivateTutorialPath);
    // The kind of member decides the call: CarryBool is data and goes through Field, CarryItem is
    // a function and goes through Method.
    TypeRegistry::Component<PlayerAnimator>("PlayerAnimator")
        .Field("animator", &PlayerAnimator::animator)
        .Field("interactions", &PlayerAnimator::interactions)
        .Field("CarryBool", &PlayerAnimator::CarryBool)
        .Method("CarryItem", &PlayerAnimator::CarryItem);
    // No method is bound. PlayerController holds this component as the typed reference
    // playerTutorialPath, which needs no method names.
    TypeRegistry::Component<DrawAndStopInputs>("DrawAndStopInputs")
        .Field("destinationTransform", &DrawAndStopInputs::destinationTransform)
        .Field("navmeshDraw", &DrawAndStopInputs::navmeshDraw);
    // recalculatePath is a data member in spite of its verb; the callable names are Draw and Stop.
    TypeRegistry::Component<NavmeshPathDraw>("NavmeshPathDraw")
        .Field("destination", &NavmeshPathDraw::destination)
        .Field("recalculatePath", &NavmeshPathDraw::recalculatePath)
        .Field("recalculationTime", &NavmeshPathDraw::recalculationTime)
        .Field("groundLayers", &NavmeshPathDraw::groundLayers)
        .Field("offsetHeight", &NavmeshPathDraw::offsetHeight)
        .Method("Draw", &NavmeshPathDraw::Draw)
        .Method("Stop", &NavmeshPathDraw::Stop);
}

void RegisterCamera() {
    // The string "smooothSmoothTime" has three o's, as the member does. Changing the string alone
    // would still compile, but data written with the present name would no longer match it.
    TypeRegistry::Component<CameraControl>("CameraControl")
        .Field("hasFinished", &CameraControl::hasFinished)
        .Field("cameraTargets", &CameraControl::cameraTargets)
        .Field("hardSmoothTime", &CameraControl::hardSmoothTime)
        .Field("smooothSmoothTime", &CameraControl::smooothSmoothTime)
        .Field("smoothTime", &CameraControl::smoothTime)
        .Field("brainCamera", &CameraControl::brainCamera)
        .Field("playerCamera", &CameraControl::playerCamera)
        .Field("myTransform", &CameraControl::myTransform)
        .Field("fovTransitionDuration", &CameraControl::fovTransitionDuration);
    // CameraControl also has a smoothTime and a fovTransitionDuration. Names are bound per class,
    // so these are separate fields, and setting one here does not by itself set the one over
    // there.
    TypeRegistry::Component<CameraFocus>("CameraFocus")
        .Field("cameraControl", &CameraFocus::cameraControl)
        .Field("player", &CameraFocus::player)
        .Field("showTime", &CameraFocus::showTime)
        .Field("fovTransitionDuration", &CameraFocus::fovTransitionDuration)
        .Field("key", &CameraFocus::key)
        .Field("isCreative", &CameraFocus::isCreative)
        .Field("notOnStart", &CameraFocus::notOnStart)
        .Field("smoothTime", &CameraFocus::smoothTime)
        .Field("isTargeting", &CameraFocus::isTargeting)
        .Method("RestartFocus", &CameraFocus::RestartFocus)
        .Method("FocusOnObject", &CameraFocus::FocusOnObject)
        .Method("FocusAnyway", &CameraFocus::FocusAnyway);
    // SetTarget and SetTarget3sec are two names for two functions. Giving SetTarget an overload
    // would make the plain &CameraFollow::SetTarget ambiguous, and this line would then need a
    // cast.
    TypeRegistry::Component<CameraFollow>("CameraFollow")
        .Field("target", &CameraFollow::target)
        .Field("smoothSpeed", &CameraFollow::smoothSpeed)
        .Field("focusTime", &CameraFollow::focusTime)
        .Method("SetTarget", &CameraFollow::SetTarget)
        .Method("SetTarget3sec", &CameraFollow::SetTarget3sec)
        .Method("ReturnTargetToPlayer", &CameraFollow::ReturnTargetToPlayer);
}

void RegisterStats() {
    // Registered ahead of PlayerUpgrade, which has an upgradeType field. The numbers are literals,
    // not enumerators, so a change to the values of UpgradeType has to be repeated here:
    // "capacity" means 1 in this table whatever the enum says.
    TypeRegistry::Enum<UpgradeType>("UpgradeType", {{"speed", 0}, {"capacity", 1}, {"profits", 2}});
    // speed, capacity and profitMultiplier have names, but both paths through Load overwrite them,
    // so a level's starting numbers belong in the default fields: with no key stored, a
    // defaultCapacity of 5 gives 5, whatever capacity was set to. In the same way interactions and
    // controller give way in Awake to components found on the same object. The boosts, their
    // reverts and their flags have no entry, so this chain offers no way to start or end a boost
    // by name.
    TypeRegistry::Component<PlayerStats>("PlayerStats")
        .Field("speed", &PlayerStats::speed)
        .Field("capacity", &PlayerStats::capacity)
        .Field("profitMultiplier", &PlayerStats::profitMultiplier)
        .Field("cashGenerators", &PlayerStats::cashGenerators)
        .Field("interactions", &PlayerStats::interactions)
        .Field("controller", &PlayerStats::controller)
        .Field("remoteControlParameters", &PlayerStats::remoteControlParameters)
        .Field("defaultCapacity", &PlayerStats::defaultCapacity)
        .Field("defaultSpeed", &PlayerStats::defaultSpeed)
        .Field("defaultMultiplier", &PlayerStats::defaultMultiplier)
        .Method("SetSpeed", &PlayerStats::SetSpeed)
        .Method("AddSpeed", &PlayerStats::AddSpeed)
        .Method("SetCapacity", &PlayerStats::SetCapacity)
        .Method("AddCapacity", &PlayerStats::AddCapacity)
        .Method("SetProfitMultiplier", &PlayerStats::SetProfitMultiplier)
        .Method("AddToProfit", &PlayerStats::AddToProfit)
        .Method("Initvalues", &PlayerStats::Initvalues)
        .Method("RemoteParametersChanged", &PlayerStats::RemoteParametersChanged);
    // speedToAdd, capacityToAdd and profitstoAdd run parallel to the three names of UpgradeType,
    // so a new kind of upgrade would touch the enum table as well as this chain. The strings
    // "profitstoAdd" and "ativeTextValue" follow the members letter by letter and must go on
    // matching the data that uses them.
    TypeRegistry::Component<PlayerUpgrade>("PlayerUpgrade")
        .Field("upgradeType", &PlayerUpgrade::upgradeType)
        .Field("unlockedParts", &PlayerUpgrade::unlockedParts)
        .Field("highlight", &PlayerUpgrade::highlight)
        .Field("isActive", &PlayerUpgrade::isActive)
        .Field("checkBox", &PlayerUpgrade::checkBox)
        .Field("activeAnim", &PlayerUpgrade::activeAnim)
        .Field("raysFX", &PlayerUpgrade::raysFX)
        .Field("speedToAdd", &PlayerUpgrade::speedToAdd)
        .Field("capacityToAdd", &PlayerUpgrade::capacityToAdd)
        .Field("profitstoAdd", &PlayerUpgrade::profitstoAdd)
        .Field("levelNumber", &PlayerUpgrade::levelNumber)
        .Field("ativeTextValue", &PlayerUpgrade::ativeTextValue)
        .Field("inactiveTextValue", &PlayerUpgrade::inactiveTextValue)
        .Field("levelTextActive", &PlayerUpgrade::levelTextActive)
        .Field("levelTextInactive", &PlayerUpgrade::levelTextInactive)
        .Field("textToActivate", &PlayerUpgrade::textToActivate)
        .Method("UpgradeValue", &PlayerUpgrade::UpgradeValue)
        .Method("HighlightUpdate", &PlayerUpgrade::HighlightUpdate)
        .Method("Setup", &PlayerUpgrade::Setup)
        .Method("Checked", &PlayerUpgrade::Checked);
}

void RegisterPads() {
    // The three On... entries are data members bound with Field, although they are named like
    // handlers; no method of this class is bound.
    TypeRegistry::Component<TriggerPlayer>("TriggerPlayer")
        .Field("LookAtTarget", &TriggerPlayer::LookAtTarget)
        .Field("OnTriggerEnterEvent", &TriggerPlayer::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &TriggerPlayer::OnTriggerExitEvent)
        .Field("OnTriggerStayEvent", &TriggerPlayer::OnTriggerStayEvent);
}

// Called from RegisterBoosters and not from RegisterPlayerTypes, so that the booster type and the
// Booster asset are in place before the components with booster data. Calling it from both would
// register each of these names twice.
void RegisterMapBoosters() {
    TypeRegistry::Component<BoosterTriggerManager>("BoosterTriggerManager")
        .Field("ObjectWithBoosters", &BoosterTriggerManager::ObjectWithBoosters);
    // The bare call is complete as it stands: it makes the class known by name, with no field or
    // method to set or call.
    TypeRegistry::Component<BoosterAppearTrigger>("BoosterAppearTrigger");
    // OnPlayerStay and OnPlayerExit are fields, like the events of TriggerPlayer, but this chain
    // has no counterpart for entering.
    TypeRegistry::Component<BoosterTrigger>("BoosterTrigger")
        .Field("panelUI", &BoosterTrigger::panelUI)
        .Field("loadingUI", &BoosterTrigger::loadingUI)
        .Field("loadTime", &BoosterTrigger::loadTime)
        .Field("OnPlayerStay", &BoosterTrigger::OnPlayerStay)
        .Field("OnPlayerExit", &BoosterTrigger::OnPlayerExit);
    // The leading underscore is part of a bound name, so "_ActivateBooster" and "ActivateBooster"
    // are different strings. This class binds the one without it, while MonoWheel and
    // CelebrityCapBooster bind the one with it. capBooster and capBoosterData are likewise two
    // separate members.
    TypeRegistry::Component<CapBooster>("CapBooster")
        .Field("spawnRadius", &CapBooster::spawnRadius)
        .Field("capBoostDuration", &CapBooster::capBoostDuration)
        .Field("multiplier", &CapBooster::multiplier)
        .Field("capBoosterData", &CapBooster::capBoosterData)
        .Field("capBooster", &CapBooster::capBooster)
        .Field("panel", &CapBooster::panel)
        .Field("panelAnim", &CapBooster::panelAnim)
        .Field("panelCrystalPrice", &CapBooster::panelCrystalPrice)
        .Field("durationSliderHolder", &CapBooster::durationSliderHolder)
        .Field("durationSlider", &CapBooster::durationSlider)
        .Field("playerStats", &CapBooster::playerStats)
        .Field("rewardTrigger", &CapBooster::rewardTrigger)
        .Field("OnChangeLocation", &CapBooster::OnChangeLocation)
        .Field("OnBoosterStart", &CapBooster::OnBoosterStart)
        .Field("OnBoosterEnd", &CapBooster::OnBoosterEnd)
        .Method("_ShowPanelUI", &CapBooster::_ShowPanelUI)
        .Method("_HidePanelUI", &CapBooster::_HidePanelUI)
        .Method("_TryRewardAds", &CapBooster::_TryRewardAds)
        .Method("_TakeRewardAds", &CapBooster::_TakeRewardAds)
        .Method("_TakeRewardCrystal", &CapBooster::_TakeRewardCrystal)
        .Method("ActivateBooster", &CapBooster::ActivateBooster)
        .Method("SetCapBoosterReady", &CapBooster::SetCapBoosterReady);
    // The reward methods for ads, crystals and film tickets are called _UseBooster... here, where
    // the other booster and bag chains say _TakeReward.... A button set up by method name for one
    // of those classes therefore can't be copied to this one unchanged, although _ShowPanelUI,
    // _HidePanelUI and _TryRewardAds are shared by all four.
    TypeRegistry::Component<MonoWheel>("MonoWheel")
        .Field("spawnRadius", &MonoWheel::spawnRadius)
        .Field("speedMultiplier", &MonoWheel::speedMultiplier)
        .Field("wheelData", &MonoWheel::wheelData)
        .Field("wheelOnScene", &MonoWheel::wheelOnScene)
        .Field("amountMultiplier", &MonoWheel::amountMultiplier)
        .Field("panel", &MonoWheel::panel)
        .Field("panelAnim", &MonoWheel::panelAnim)
        .Field("durationSliderHolder", &MonoWheel::durationSliderHolder)
        .Field("durationSlider", &MonoWheel::durationSlider)
        .Field("durationSliderText", &MonoWheel::durationSliderText)
        .Field("hardCurrencyButtons", &MonoWheel::hardCurrencyButtons)
        .Field("playerStats", &MonoWheel::playerStats)
        .Field("upgradeFX", &MonoWheel::upgradeFX)
        .Field("OnChangeLocation", &MonoWheel::OnChangeLocation)
        .Field("OnBoosterStart", &MonoWheel::OnBoosterStart)
        .Field("OnBoosterEnd", &MonoWheel::OnBoosterEnd)
        .Method("DisableMonoWheel", &MonoWheel::DisableMonoWheel)
        .Method("SetMonoWheelActive", &MonoWheel::SetMonoWheelActive)
        .Method("_ActivateBooster", &MonoWheel::_ActivateBooster)
        .Method("_ShowPanelUI", &MonoWheel::_ShowPanelUI)
        .Method("_HidePanelUI", &MonoWheel::_HidePanelUI)
        .Method("_TryRewardAds", &MonoWheel::_TryRewardAds)
        .Method("_UseBoosterAds", &MonoWheel::_UseBoosterAds)
        .Method("_UseBoosterCrystals", &MonoWheel::_UseBoosterCrystals)
        .Method("_UseBoosterFilmTickets", &MonoWheel::_UseBoosterFilmTickets)
        .Method("SetWheelReady", &MonoWheel::SetWheelReady);
    // Unrelated to PlayerController's monobikeSmoke field in spite of the name: that field refers
    // to a ParticleSystem, not to this class.
    TypeRegistry::Component<MonobikeSmoke>("MonobikeSmoke")
        .Field("moveSmoke", &MonobikeSmoke::moveSmoke)
        .Field("playerController", &MonobikeSmoke::playerController);
    // Runs before the SoftBag chain, which has a softbagType field. Unlike those of UpgradeType,
    // the names of this type are listed inside the called function, so that is the place to extend
    // them.
    RegisterSoftbagType();
    TypeRegistry::Component<SoftBagButton>("SoftBagButton")
        .Field("timeLeft", &SoftBagButton::timeLeft)
        .Field("amount", &SoftBagButton::amount)
        .Field("sliderTime", &SoftBagButton::sliderTime)
        .Field("button", &SoftBagButton::button);
    // softBag, softBagData and softBagButton are three members with nearly equal names, so a slip
    // in a string would still compile and bind a valid pointer to the wrong name. Case counts too:
    // softbagType has a small b, the others a capital one.
    TypeRegistry::Component<SoftBag>("SoftBag")
        .Field("softbagType", &SoftBag::softbagType)
        .Field("spawnRadius", &SoftBag::spawnRadius)
        .Field("softBagData", &SoftBag::softBagData)
        .Field("softBag", &SoftBag::softBag)
        .Field("softBagButton", &SoftBag::softBagButton)
        .Field("panel", &SoftBag::panel)
        .Field("panelAnim", &SoftBag::panelAnim)
        .Field("panelReward", &SoftBag::panelReward)
        .Field("_gcPassBlock", &SoftBag::_gcPassBlock)
        .Field("hardCurrencyButtons", &SoftBag::hardCurrencyButtons)
        .Field("upgradeFX", &SoftBag::upgradeFX)
        .Field("rewardTrigger", &SoftBag::rewardTrigger)
        .Field("OnTakeReward", &SoftBag::OnTakeReward)
        .Field("OnChangeLocation", &SoftBag::OnChangeLocation)
        .Field("RV_softBag", &SoftBag::RV_softBag)
        .Field("amountMultiplier", &SoftBag::amountMultiplier)
        .Method("ForceOpen", &SoftBag::ForceOpen)
        .Method("_ShowPanelUI", &SoftBag::_ShowPanelUI)
        .Method("_HidePanelUI", &SoftBag::_HidePanelUI)
        .Method("_TryRewardAds", &SoftBag::_TryRewardAds)
        .Method("_TakeRewardAds", &SoftBag::_TakeRewardAds)
        .Method("_TakeRewardCrystal", &SoftBag::_TakeRewardCrystal)
        .Method("_TakeRewardFilmTickets", &SoftBag::_TakeRewardFilmTickets)
        .Method("SetActiveGCBlock", &SoftBag::SetActiveGCBlock)
        .Method("SetUISoftBag", &SoftBag::SetUISoftBag)
        .Method("SetSoftBagReady", &SoftBag::SetSoftBagReady);
}

void RegisterBoosters() {
    // The order goes from the inner type to its users: first the booster type, then the Booster
    // asset with its boosterType field, then the components that carry booster data.
    RegisterBoosterType();
    // The only type in these helpers bound with Asset instead of Component; it has data and no
    // method names. activeTime and UIactiveTime are separate fields, so changing one leaves the
    // other as it was.
    TypeRegistry::Asset<Booster>("Booster")
        .Field("boosterName", &Booster::boosterName)
        .Field("boosterType", &Booster::boosterType)
        .Field("firstAppearDelay", &Booster::firstAppearDelay)
        .Field("sceneReloadAppearDelay", &Booster::sceneReloadAppearDelay)
        .Field("positionChangeDelay", &Booster::positionChangeDelay)
        .Field("useDelay", &Booster::useDelay)
        .Field("crystalsPrice", &Booster::crystalsPrice)
        .Field("activeTime", &Booster::activeTime)
        .Field("UIactiveTime", &Booster::UIactiveTime)
        .Field("UIappearDelay", &Booster::UIappearDelay)
        .Field("icon", &Booster::icon)
        .Field("localizeDescriptionID", &Booster::localizeDescriptionID);
    RegisterMapBoosters();
    // Binds four reward methods: ads, gems, film tickets and free. It says gems where CapBooster
    // and SoftBag say crystal, and it has the two fields gemsButton and filmTicketsButton where
    // SoftBag and MonoWheel have hardCurrencyButtons, so neither names nor set-up carry over
    // between these classes.
    TypeRegistry::Component<CelebrityCapBooster>("CelebrityCapBooster")
        .Field("booster", &CelebrityCapBooster::booster)
        .Field("playerStats", &CelebrityCapBooster::playerStats)
        .Field("bonusCapacity", &CelebrityCapBooster::bonusCapacity)
        .Field("upgradeFX", &CelebrityCapBooster::upgradeFX)
        .Field("capBoosterData", &CelebrityCapBooster::capBoosterData)
        .Field("buttonActivate", &CelebrityCapBooster::buttonActivate)
        .Field("panel", &CelebrityCapBooster::panel)
        .Field("durationSlider", &CelebrityCapBooster::durationSlider)
        .Field("durationSliderText", &CelebrityCapBooster::durationSliderText)
        .Field("durationSliderHolder", &CelebrityCapBooster::durationSliderHolder)
        .Field("tutorialHand", &CelebrityCapBooster::tutorialHand)
        .Field("RV_capBoost", &CelebrityCapBooster::RV_capBoost)
        .Field("amountMultiplier", &CelebrityCapBooster::amountMultiplier)
        .Field("gemsButton", &CelebrityCapBooster::gemsButton)
        .Field("filmTicketsButton", &CelebrityCapBooster::filmTicketsButton)
        .Field("rewardTrigger", &CelebrityCapBooster::rewardTrigger)
        .Method("_ActivateBooster", &CelebrityCapBooster::_ActivateBooster)
        .Method("_ShowBooster", &CelebrityCapBooster::_ShowBooster)
        .Method("_HideBooster", &CelebrityCapBooster::_HideBooster)
        .Method("_ShowPanelUI", &CelebrityCapBooster::_ShowPanelUI)
        .Method("_HidePanelUI", &CelebrityCapBooster::_HidePanelUI)
        .Method("_TryRewardAds", &CelebrityCapBooster::_TryRewardAds)
        .Method("_TakeRewardAds", &CelebrityCapBooster::_TakeRewardAds)
        .Method("_TakeRewardGems", &CelebrityCapBooster::_TakeRewardGems)
        .Method("_TakeRewardFilmTickets", &CelebrityCapBooster::_TakeRewardFilmTickets)
        .Method("_TakeRewardFree", &CelebrityCapBooster::_TakeRewardFree);
    // shootAmount and shotPower use different verb forms, as their members do, so one can't be
    // guessed from the other when a name is typed by hand.
    TypeRegistry::Component<CashCannon>("CashCannon")
        .Field("startShootDelay", &CashCannon::startShootDelay)
        .Field("shootAmount", &CashCannon::shootAmount)
        .Field("shotPower", &CashCannon::shotPower)
        .Method("StartShoot", &CashCannon::StartShoot);
    // Only data is bound, so this chain lets nothing be called on the component by name; a caller
    // needs the C++ type.
    TypeRegistry::Component<PickableCash>("PickableCash")
        .Field("cashAmount", &PickableCash::cashAmount)
        .Field("flySpeed", &PickableCash::flySpeed)
        .Field("returnToPoolAfter", &PickableCash::returnToPoolAfter);
}

} // namespace

// The helpers above sit in an unnamed namespace and can't be called from another source file. A
// new one therefore takes effect only when it is called from here, or from a helper that is, as
// RegisterMapBoosters is. All of this has to run before anything looks up one of the names.
void RegisterPlayerTypes() {
    // The look first: the player's hub and its bodies are fields of the level data below.
    RegisterSkinTypes();
    RegisterMovement();
    RegisterCamera();
    // PlayerStats and PlayerController hold Ref fields to each other, so no order of these calls
    // could register every referenced class first. The chains rely on a Ref field not needing its
    // target to be registered beforehand.
    RegisterStats();
    RegisterPads();
    RegisterBoosters();
}
