/*
 * Fills the type registry with the reward, scene and boot types, so that they and their listed
 * members can be reached by text name. RegisterStateTypes is the one entry point: it registers the
 * rewards first, then the records, the scene asset and the components. Two of the components also
 * carry an execution order, which fixes who runs first in a level.
 */
#include "game/state/StateTypes.h"

#include "game/state/BaseReward.h"
#include "game/state/CurrencyData.h"
#include "game/state/EndLevelDecorationSwitcher.h"
#include "game/state/InSessionChecker.h"
#include "game/state/OfflineIncomeScript.h"
#include "game/state/RemoteControlParameters.h"
#include "game/state/RewardManager.h"
#include "game/state/SaveLoadSystem.h"
#include "game/state/SceneData.h"
#include "game/state/SceneTimer.h"
#include "game/state/ScenesController.h"
#include "game/state/ScenesInit.h"
#include "game/state/TutorialManager.h"
#include "game/venue/CelebrityCatalog.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

// A member pointer can only be taken from a complete class, so a type added here needs its header
// included above, not just a forward declaration.
void RegisterRewards() {
    // The base is registered without fields. Each of the three kinds below binds the name
    // "_reward" through its own class.
    TypeRegistry::Asset<BaseReward>("BaseReward");
    TypeRegistry::Asset<CurrencyReward>("CurrencyReward")
        .Field("_reward", &CurrencyReward::_reward)
        .Field("_amount", &CurrencyReward::_amount);
    TypeRegistry::Asset<BoosterReward>("BoosterReward").Field("_reward", &BoosterReward::_reward);
    TypeRegistry::Asset<SkinReward>("SkinReward").Field("_reward", &SkinReward::_reward);
    TypeRegistry::Component<RewardManager>("RewardManager").Field("testReward", &RewardManager::testReward);
}

} // namespace

void RegisterStateTypes() {
    RegisterRewards();
    // The string and the member pointer are independent: renaming a C++ member only changes the
    // pointer, while changing the string changes the name under which the registry knows the
    // field.
    TypeRegistry::Record<AmbientData>("AmbientData")
        .Field("cinemaIndex", &AmbientData::cinemaIndex)
        .Field("colorNormal", &AmbientData::colorNormal)
        .Field("colorPrestige", &AmbientData::colorPrestige);
    TypeRegistry::Record<MaterialReplacementPair>("MaterialReplacementPair")
        .Field("normalMaterial", &MaterialReplacementPair::normalMaterial)
        .Field("replacementMaterial", &MaterialReplacementPair::replacementMaterial);
    TypeRegistry::Asset<SceneData>("SceneData")
        .Field("IsOpen", &SceneData::IsOpen)
        .Field("IsEventScene", &SceneData::IsEventScene)
        .Field("sceneName", &SceneData::sceneName)
        .Field("description", &SceneData::description)
        .Field("sceneCash", &SceneData::sceneCash)
        .Field("priority", &SceneData::priority)
        .Field("minTaskNumber", &SceneData::minTaskNumber)
        .Field("maxTaskNumber", &SceneData::maxTaskNumber)
        .Field("previewPrefab", &SceneData::previewPrefab)
        .Field("localizedTextValue", &SceneData::localizedTextValue)
        .Field("ambientData", &SceneData::ambientData)
        .Field("materialReplacementPairs", &SceneData::materialReplacementPairs)
        .Field("previewSprite", &SceneData::previewSprite)
        .Field("vipSitIndex", &SceneData::vipSitIndex);

    // The controller publishes itself before anything of the level reads it.
    TypeRegistry::Component<ScenesController>("ScenesController")
        .Field("remoteControlParameters", &ScenesController::remoteControlParameters)
        .Field("_endLevelDecorationSwitcher", &ScenesController::_endLevelDecorationSwitcher)
        .Field("scenesData", &ScenesController::scenesData)
        .Field("scenesEventData", &ScenesController::scenesEventData)
        .Method("OpenNextSceneForGems", &ScenesController::OpenNextSceneForGems)
        .ExecutionOrder(-100);
    // Lower orders run first, so -90 puts this component behind ScenesController at -100, which is
    // then already published.
    TypeRegistry::Component<SaveLoadSystem>("SaveLoadSystem")
        .Field("inactiveSavables", &SaveLoadSystem::inactiveSavables)
        .Field("screenUpgradesUI", &SaveLoadSystem::screenUpgradesUI)
        .Field("autoSaveDelay", &SaveLoadSystem::autoSaveDelay)
        .Field("collectCinemaCash", &SaveLoadSystem::collectCinemaCash)
        .Method("TrySave", &SaveLoadSystem::TrySave)
        .Method("ClearLevelData", &SaveLoadSystem::ClearLevelData)
        .Method("ClearAllData", &SaveLoadSystem::ClearAllData)
        .Method("SetPrestigeIndex", &SaveLoadSystem::SetPrestigeIndex)
        .Method("IncrementLevel1Prestige", &SaveLoadSystem::IncrementLevel1Prestige)
        .Method("IncrementLevel2Prestige", &SaveLoadSystem::IncrementLevel2Prestige)
        .Method("GatherAllData", &SaveLoadSystem::GatherAllData)
        .ExecutionOrder(-90);
    // The time-out is the one value registered here; isReceived and startLevel are static and
    // belong to no single object.
    TypeRegistry::Component<ScenesInit>("ScenesInit").Field("_LoadSceneTimer", &ScenesInit::_LoadSceneTimer);
    // This type and the next list no members: the entry only makes each known under its name.
    TypeRegistry::Component<SceneTimer>("SceneTimer");
    TypeRegistry::Component<InSessionChecker>("InSessionChecker");
}
