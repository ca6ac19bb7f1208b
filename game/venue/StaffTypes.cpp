/*
 * Describes the staff classes to the type registry, tying each name string to a C++ type, member
 * or enumerator. The state enums come first, then the shared bases MeasuredMover and StaffCarrier,
 * then the classes that name one of them as base, and last two classes without a base entry.
 * Members of a base are listed once, in the base's own entry, and a derived entry adds only its
 * own. The strings are independent of the C++ names: renaming a member in code does not rename it
 * for data that uses the string.
 */
#include "game/venue/StaffTypes.h"

#include "game/player/CameraFocus.h"
#include "game/player/Interactions.h"
#include "game/player/ItemGiver.h"
#include "game/player/ItemReceiver.h"
#include "game/player/Trash.h"
#include "game/state/CashStack.h"
#include "game/venue/CassierAI.h"
#include "game/venue/CleanerAI.h"
#include "game/venue/CollectorAI.h"
#include "game/venue/DeliveryManAI.h"
#include "game/venue/GlassesKeeperAI.h"
#include "game/venue/IAPStaffUpgrades.h"
#include "game/venue/PostermanAI.h"
#include "game/venue/Projector.h"
#include "game/venue/StaffAI.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

using engine::TypeRegistry;

namespace {

void RegisterStates() {
    // The numbers repeat those in StaffAI.h, for example 5 for waitForPickReel in both. They are
    // written by hand, so a change to the enum has to be made here too, or a name would stand for
    // another state.
    TypeRegistry::Enum<StaffAI::State>("StaffAI.State", {{"idle", 0},
                                                         {"goesToPickReel", 1},
                                                         {"goesToProjector", 2},
                                                         {"goesToPickUsedReel", 3},
                                                         {"goesToTrash", 4},
                                                         {"waitForPickReel", 5},
                                                         {"waitForPutToProjector", 6},
                                                         {"waitForPickUsedReels", 7},
                                                         {"waitForDropTrash", 8}});
    // Here 0 is start and idle is 1, so the numbers can't be carried over from StaffAI.State: 2
    // means goesToPickGlasses here but goesToProjector there.
    TypeRegistry::Enum<GlassesKeeperAI::State>("GlassesKeeperAI.State", {{"start", 0},
                                                                         {"idle", 1},
                                                                         {"goesToPickGlasses", 2},
                                                                         {"goesToGlassesReceiver", 3},
                                                                         {"goesToPickUsedReel", 4},
                                                                         {"goesToTrash", 5},
                                                                         {"waitForPickGlasses", 6},
                                                                         {"waitForPutToGlassesReceiver", 7},
                                                                         {"waitForPickUsedReels", 8},
                                                                         {"waitForDropTrash", 9}});
    // Idle is 0 again, and the two waiting states follow the two walking states as 3 and 4.
    TypeRegistry::Enum<DeliveryManAI::State>("DeliveryManAI.State", {{"idle", 0},
                                                                     {"goesToPickItem", 1},
                                                                     {"goesToItemReceiver", 2},
                                                                     {"waitForPickItems", 3},
                                                                     {"waitForPutItems", 4}});
    // Numbered in the same pattern as DeliveryManAI.State, but registered separately because
    // PostermanAI::State is a type of its own.
    TypeRegistry::Enum<PostermanAI::State>("PostermanAI.State", {{"idle", 0},
                                                                 {"goesToPickPosters", 1},
                                                                 {"goesToPosterReceiver", 2},
                                                                 {"waitForPickPosters", 3},
                                                                 {"waitForPutPosters", 4}});
    // Ends at 3: this table has a waiting state for picking but none for putting.
    TypeRegistry::Enum<CleanerAI::State>(
        "CleanerAI.State",
        {{"idle", 0}, {"goesToPickItem", 1}, {"goesToItemReceiver", 2}, {"waitForPickItems", 3}});
}

// Starts the entry of a class derived from StaffCarrier and returns its builder, so the caller can
// chain the class's own fields and methods.
template <class T> engine::TypeBuilder<T> Carrier(const char* name) {
    // The word template is required because the builder's type depends on T; without it the
    // compiler would read the angle bracket after Base as less-than.
    return TypeRegistry::Component<T>(name).template Base<StaffCarrier>("StaffCarrier");
}

} // namespace

void RegisterStaffTypes() {
    RegisterStates();
    // Listing animator here serves the carriers and CollectorAI, whose entries don't repeat it.
    TypeRegistry::Component<MeasuredMover>("MeasuredMover").Field("animator", &MeasuredMover::animator);
    // purchased and walkSpeed are also written by StaffCarrier::Load, so a value from level data
    // is a starting value that a stored one replaces. The two methods both hand walkSpeed to the
    // agent, but only SetWalkSpeed changes it first.
    TypeRegistry::Component<StaffCarrier>("StaffCarrier")
        .Base<MeasuredMover>("MeasuredMover")
        .Field("purchased", &StaffCarrier::purchased)
        .Field("walkSpeed", &StaffCarrier::walkSpeed)
        .Field("carryItemType", &StaffCarrier::carryItemType)
        .Field("idlePos", &StaffCarrier::idlePos)
        .Field("distanceCheck", &StaffCarrier::distanceCheck)
        .Field("agent", &StaffCarrier::agent)
        .Field("interactions", &StaffCarrier::interactions)
        .Method("SetWalkSpeed", &StaffCarrier::SetWalkSpeed)
        .Method("RemoteParametersChanged", &StaffCarrier::RemoteParametersChanged);
    // curState is registered but curTarget is not. A state of goesToProjector set from data
    // therefore begins without a target, and with empty hands the first step resets it to idle.
    // Upgrade adds to the speed: 3.5 raised by 0.5 gives 4.0.
    Carrier<StaffAI>("StaffAI")
        .Field("FilmReelGiver", &StaffAI::FilmReelGiver)
        .Field("Projectors", &StaffAI::Projectors)
        .Field("curState", &StaffAI::curState)
        .Method("Upgrade", &StaffAI::Upgrade);
    // Projectors is this class's own member; the same string in the StaffAI entry is bound to a
    // different one.
    Carrier<GlassesKeeperAI>("GlassesKeeperAI")
        .Field("GlassesGiver", &GlassesKeeperAI::GlassesGiver)
        .Field("Projectors", &GlassesKeeperAI::Projectors)
        .Field("curState", &GlassesKeeperAI::curState)
        .Method("Upgrade", &GlassesKeeperAI::Upgrade);
    Carrier<DeliveryManAI>("DeliveryManAI")
        .Field("itemGiver", &DeliveryManAI::itemGiver)
        .Field("itemReceiver", &DeliveryManAI::itemReceiver)
        .Field("IsCelebrityStaff", &DeliveryManAI::IsCelebrityStaff)
        .Field("curState", &DeliveryManAI::curState)
        .Method("Upgrade", &DeliveryManAI::Upgrade);
    // The one carrier entry here that registers no Upgrade method.
    Carrier<PostermanAI>("PostermanAI")
        .Field("PostersGiver", &PostermanAI::PostersGiver)
        .Field("PostersReceiver", &PostermanAI::PostersReceiver)
        .Field("curState", &PostermanAI::curState);
    // The strings copy the members' spelling to the letter, including the small b in
    // trashbinsCollectors.
    Carrier<CleanerAI>("CleanerAI")
        .Field("trashBins", &CleanerAI::trashBins)
        .Field("trashbinsCollectors", &CleanerAI::trashbinsCollectors)
        .Field("curState", &CleanerAI::curState)
        .Method("Upgrade", &CleanerAI::Upgrade);
    // Builds on MeasuredMover directly and so bypasses the Carrier helper. That is why it lists an
    // agent itself, which the carriers get from the StaffCarrier entry.
    TypeRegistry::Component<CollectorAI>("CollectorAI")
        .Base<MeasuredMover>("MeasuredMover")
        .Field("pickDistance", &CollectorAI::pickDistance)
        .Field("agent", &CollectorAI::agent)
        .Method("Upgrade", &CollectorAI::Upgrade);
    // Names no base, so animator is listed here again. The leading underscore belongs to the
    // method's registered name.
    TypeRegistry::Component<CassierAI>("CassierAI")
        .Field("animator", &CassierAI::animator)
        .Method("_StartWork", &CassierAI::_StartWork);
    TypeRegistry::Component<IAPStaffUpgrades>("IAPStaffUpgrades")
        .Field("vfxName", &IAPStaffUpgrades::vfxName)
        .Field("focusCapacityVFX", &IAPStaffUpgrades::focusCapacityVFX)
        .Field("focusSpeedVFX", &IAPStaffUpgrades::focusSpeedVFX)
        .Method("ApplyBonusCapacity", &IAPStaffUpgrades::ApplyBonusCapacity)
        .Method("ApplyBonusSpeed", &IAPStaffUpgrades::ApplyBonusSpeed)
        .Method("PlayVfxForAllNPC", &IAPStaffUpgrades::PlayVfxForAllNPC);
}
