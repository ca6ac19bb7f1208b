#include "game/player/PlayerTypes.h"

#include "game/player/CameraControl.h"
#include "game/player/CameraFocus.h"
#include "game/player/CameraFollow.h"
#include "game/player/CashCannon.h"
#include "game/player/CashGenerator.h"
#include "game/player/CharacterReferences.h"
#include "game/player/DrawAndStopInputs.h"
#include "game/player/Interactions.h"
#include "game/player/MonoWheel.h"
#include "game/player/NavmeshPathDraw.h"
#include "game/player/PlayerAnimator.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStats.h"
#include "game/player/PlayerUpgrade.h"
#include "game/player/SkinTypes.h"
#include "game/player/SoftBag.h"
#include "game/player/TriggerPlayer.h"
#include "game/state/RemoteControlParameters.h"
#include "game/ui/Character_UI.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

void RegisterMovement() {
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
    TypeRegistry::Component<PlayerAnimator>("PlayerAnimator")
        .Field("animator", &PlayerAnimator::animator)
        .Field("interactions", &PlayerAnimator::interactions)
        .Field("CarryBool", &PlayerAnimator::CarryBool)
        .Method("CarryItem", &PlayerAnimator::CarryItem);
    TypeRegistry::Component<DrawAndStopInputs>("DrawAndStopInputs")
        .Field("destinationTransform", &DrawAndStopInputs::destinationTransform)
        .Field("navmeshDraw", &DrawAndStopInputs::navmeshDraw);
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
    TypeRegistry::Component<CameraFollow>("CameraFollow")
        .Field("target", &CameraFollow::target)
        .Field("smoothSpeed", &CameraFollow::smoothSpeed)
        .Field("focusTime", &CameraFollow::focusTime)
        .Method("SetTarget", &CameraFollow::SetTarget)
        .Method("SetTarget3sec", &CameraFollow::SetTarget3sec)
        .Method("ReturnTargetToPlayer", &CameraFollow::ReturnTargetToPlayer);
}

void RegisterStats() {
    TypeRegistry::Enum<UpgradeType>("UpgradeType", {{"speed", 0}, {"capacity", 1}, {"profits", 2}});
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
    TypeRegistry::Component<TriggerPlayer>("TriggerPlayer")
        .Field("LookAtTarget", &TriggerPlayer::LookAtTarget)
        .Field("OnTriggerEnterEvent", &TriggerPlayer::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &TriggerPlayer::OnTriggerExitEvent)
        .Field("OnTriggerStayEvent", &TriggerPlayer::OnTriggerStayEvent);
}

void RegisterBoosters() {
    TypeRegistry::Component<MonoWheel>("MonoWheel").Method("DisableMonoWheel", &MonoWheel::DisableMonoWheel);
    TypeRegistry::Component<SoftBag>("SoftBag").Method("ForceOpen", &SoftBag::ForceOpen);
    TypeRegistry::Component<CashCannon>("CashCannon").Method("StartShoot", &CashCannon::StartShoot);
}

} // namespace

void RegisterPlayerTypes() {
    // The look first: the player's hub and its bodies are fields of the level data below.
    RegisterSkinTypes();
    RegisterMovement();
    RegisterCamera();
    RegisterStats();
    RegisterPads();
    RegisterBoosters();
}
