/*
 * Hands the platform's type registry the names and member pointers of the venue's looks, doors,
 * decorations and crowd components. RegisterPropTypes is the only function here that other code
 * can call, and it runs one helper per group. The helpers keep no state of their own, since each
 * chained Field call pairs a text name with a pointer to member and passes both to TypeRegistry. A
 * component or field left out of these chains still compiles, but it is not registered here.
 */
#include "game/venue/PropTypes.h"

#include "game/venue/AgentSpawner.h"
#include "game/venue/BarrierController.h"
#include "game/venue/CrowdGenerator.h"
#include "game/venue/Door.h"
#include "game/venue/LookRandomizer.h"
#include "game/venue/SavedSwitch.h"
#include "game/venue/SceneDecor.h"
#include "game/venue/SceneMarkers.h"
#include "game/venue/ShowOnce.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

// The two enums and the nested save record are registered separately from the component, each
// under a dotted name that starts with its owner's, which keeps such nested names apart from the
// plain component names.
void RegisterLooks() {
    using L = LookRandomizer;
    // The numbers are written by hand rather than taken from the enumerators, so a reordered or
    // extended enum must be matched here; the compiler does not compare the two.
    TypeRegistry::Enum<L::CharacterGender>("LookRandomizer.CharacterGender", {{"male", 0}, {"female", 1}});
    TypeRegistry::Enum<L::CharacterRace>("LookRandomizer.CharacterRace",
                                         {{"white", 0}, {"black", 1}, {"latino", 2}});
    TypeRegistry::Record<L::LookSaveData>("LookRandomizer.LookSaveData")
        .Field("race", &L::LookSaveData::race)
        .Field("male", &L::LookSaveData::male)
        .Field("torsoId", &L::LookSaveData::torsoId)
        .Field("legsId", &L::LookSaveData::legsId)
        .Field("headId", &L::LookSaveData::headId)
        .Field("glassesId", &L::LookSaveData::glassesId)
        .Field("beardId", &L::LookSaveData::beardId)
        .Field("hairId", &L::LookSaveData::hairId);
    // The text name and the member pointer are independent. Renaming a member needs only its
    // pointer changed here, while editing the string changes the name the registry knows the field
    // by.
    TypeRegistry::Component<L>("LookRandomizer")
        .Field("isRamdomGeneratedLook", &L::isRamdomGeneratedLook)
        .Field("IsSavable", &L::IsSavable)
        .Field("characterGender", &L::characterGender)
        .Field("characterRace", &L::characterRace)
        .Field("whiteTorsoParts", &L::whiteTorsoParts)
        .Field("whiteLegsParts", &L::whiteLegsParts)
        .Field("whiteHeadParts", &L::whiteHeadParts)
        .Field("blackTorsoParts", &L::blackTorsoParts)
        .Field("blackLegsParts", &L::blackLegsParts)
        .Field("blackHeadParts", &L::blackHeadParts)
        .Field("latinoTorsoParts", &L::latinoTorsoParts)
        .Field("latinoLegsParts", &L::latinoLegsParts)
        .Field("latinoHeadParts", &L::latinoHeadParts)
        .Field("glasses", &L::glasses)
        .Field("beard", &L::beard)
        .Field("hairMesh", &L::hairMesh)
        .Field("beardMesh", &L::beardMesh)
        .Field("glassesMesh", &L::glassesMesh)
        .Field("hairMeshes", &L::hairMeshes)
        .Field("beardMeshes", &L::beardMeshes)
        .Field("glassesMeshes", &L::glassesMeshes)
        .Field("_lookSaveData", &L::_lookSaveData)
        .Field("lookGenerated", &L::lookGenerated);
}

void RegisterDoors() {
    TypeRegistry::Component<Door>("Door").Field("myAnim", &Door::myAnim);
    TypeRegistry::Component<OpenDoorTrigger>("OpenDoorTrigger")
        .Field("doorAnimator", &OpenDoorTrigger::doorAnimator)
        .Field("insidePerson", &OpenDoorTrigger::insidePerson)
        .Field("forPlayerToo", &OpenDoorTrigger::forPlayerToo);
    // isOpen is registered beside the animator and checkOpen, so a rename or a change of its type
    // has to be carried through here as well.
    TypeRegistry::Component<BarrierController>("BarrierController")
        .Field("animator", &BarrierController::animator)
        .Field("checkOpen", &BarrierController::checkOpen)
        .Field("isOpen", &BarrierController::isOpen);
}

void RegisterDecor() {
    TypeRegistry::Component<UVscroll>("UVscroll")
        .Field("materialId", &UVscroll::materialId)
        .Field("scrollSpeedX", &UVscroll::scrollSpeedX)
        .Field("scrollSpeedY", &UVscroll::scrollSpeedY);
    TypeRegistry::Component<moveObstacle>("moveObstacle").Field("speed", &moveObstacle::speed);
    TypeRegistry::Component<skyController>("skyController")
        .Field("directional", &skyController::directional)
        .Field("_rendy", &skyController::_rendy)
        .Field("skyDynamics", &skyController::skyDynamics);
    TypeRegistry::Component<ActivateOnce>("ActivateOnce").Field("key", &ActivateOnce::key);
    TypeRegistry::Component<FirstTimer>("FirstTimer")
        .Field("key", &FirstTimer::key)
        .Field("onlyFirstTimeGO", &FirstTimer::onlyFirstTimeGO)
        .Field("restOfTimesGO", &FirstTimer::restOfTimesGO);
    // Registered without fields, so the registry learns the type but none of its members from this
    // line.
    TypeRegistry::Component<SavedSwitch>("SavedSwitch");
    // Base names SavedSwitch both as a C++ type and as text, and the text has to match the name
    // registered just above. FakeZones is tied to the same base in the same way, and neither adds
    // fields of its own.
    TypeRegistry::Component<DirectionsScript>("DirectionsScript").Base<SavedSwitch>("SavedSwitch");
    TypeRegistry::Component<FakeZones>("FakeZones").Base<SavedSwitch>("SavedSwitch");
    TypeRegistry::Component<Boss>("Boss");
    TypeRegistry::Component<LevelManagers>("LevelManagers");
}

void RegisterCrowd() {
    TypeRegistry::Component<CrowdGenerator>("CrowdGenerator")
        .Field("npcPrefabs", &CrowdGenerator::npcPrefabs)
        .Field("destinationPoint", &CrowdGenerator::destinationPoint)
        .Field("spawnInterval", &CrowdGenerator::spawnInterval)
        .Field("maxAlive", &CrowdGenerator::maxAlive)
        .Field("arriveDistance", &CrowdGenerator::arriveDistance)
        .Field("timer", &CrowdGenerator::timer);
    TypeRegistry::Component<NPCMovement>("NPCMovement")
        .Field("agent", &NPCMovement::agent)
        .Field("curAnimator", &NPCMovement::curAnimator)
        .Field("pos", &NPCMovement::pos)
        .Field("removeWithin", &NPCMovement::removeWithin);
    TypeRegistry::Component<AgentSpawner>("AgentSpawner")
        .Field("agentPrefab", &AgentSpawner::agentPrefab)
        .Field("maxSnapDistance", &AgentSpawner::maxSnapDistance);
}

} // namespace

// The four groups do not overlap, so a new prop belongs in exactly one helper, and a new helper
// has no effect until it is called from here.
void RegisterPropTypes() {
    RegisterLooks();
    RegisterDoors();
    RegisterDecor();
    RegisterCrowd();
}
