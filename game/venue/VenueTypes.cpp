/*
 * Registers the venue's enums and components with the type registry, so level data can create them
 * by name, fill their fields and bind events to their methods. The order carries meaning: types
 * used by the counter come before QueueController, and the bar slow-down, whose handlers take a
 * counter, comes after it. QueuesManager is registered ahead of the managers that name it as their
 * base. Some helpers register overlapping types, which works because the first registration of a
 * name stays.
 */
#include "game/venue/VenueTypes.h"

#include "game/venue/ServicePointTypes.h"
#include "game/venue/TransferTypes.h"

#include "game/player/ItemReceiver.h"
#include "game/player/SoftBag.h"
#include "game/state/TaskScript.h"
#include "game/venue/BarFreeAreaController.h"
#include "game/venue/CelebrityData.h"
#include "game/venue/CelebrityID.h"
#include "game/venue/CelebrityPoolManager.h"
#include "game/venue/CelebrityTypes.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsCreator.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/ClientsVIPCreator.h"
#include "game/venue/ExitPoint.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/PropTypes.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/StaffTypes.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"

namespace {
// Registers a manager that adds no fields of its own and links it to QueuesManager, where
// queueControllers is registered. The template keyword is required because the type returned by
// Component<T> depends on T; without it the compiler would read the angle bracket as a comparison.
// The name is passed in as text since it cannot be taken from T.
template <class T> void RegisterManager(const char* name) {
    engine::TypeRegistry::Component<T>(name).template Base<QueuesManager>("QueuesManager");
}
} // namespace

void RegisterVenueTypes() {
    using engine::TypeRegistry;
    // Runs here ahead of the counters and once more inside RegisterTransferTypes; the second run
    // changes nothing.
    RegisterCelebrityTypes();
    RegisterServicePointTypes();
    // The counters' fields name the transfer enums and assets.
    RegisterTransferTypes();
    RegisterPropTypes();
    // The four kinds pair up with the four prefab lists of NPCPoolManagerSequencial below: Client,
    // Paparazzi, ClientVIP and ClientCar.
    TypeRegistry::Enum<NPCType>("NPCType",
                                {{"Client", 0}, {"Paparazzi", 1}, {"ClientVIP", 2}, {"ClientCar", 3}});
    // Each name must carry the number of its enumerator, or data that names one state would select
    // another. The two outdoor states sit at the end, 18 and 19, apart from their indoor
    // counterparts at 1 and 2, so do not infer an order of the visit from the numbers.
    TypeRegistry::Enum<ClientState>("ClientState", {{"Idle", 0},
                                                    {"WalkToTickets", 1},
                                                    {"WalkToBar", 2},
                                                    {"WalkToBarFreeArea", 3},
                                                    {"WalkToCinemaHall", 4},
                                                    {"InCinemaWait", 5},
                                                    {"InCinemaWatching", 6},
                                                    {"WalkToRestroomQueue", 7},
                                                    {"WalkToRestroom", 8},
                                                    {"WalkToCelebrityQueue", 9},
                                                    {"WalkToExitWithTips", 10},
                                                    {"WalkToExit", 11},
                                                    {"WalkToPhotoboothsQueue", 12},
                                                    {"WalkToPhotobooths", 13},
                                                    {"InPhotobooths", 14},
                                                    {"WalkToCoffeeQueue", 15},
                                                    {"WalkToCoffeeTable", 16},
                                                    {"InCoffeeTable", 17},
                                                    {"ToTickets_Outdoor", 18},
                                                    {"ToBar_Outdoor", 19}});
    // Each value has a matching method on ClientAIController below, from SetGlassesNone to
    // SetGlassesActionVR. A new kind needs its row here and, to keep that pairing, a method there.
    TypeRegistry::Enum<GlassesType>(
        "GlassesType", {{"None", 0}, {"Romantic", 1}, {"Horror", 2}, {"Action3D", 3}, {"ActionVR", 4}});

    // SetClientState is exposed as well, so an event in level data can put a visitor into a state
    // just as the transfer code does. Glasses can be chosen through SetGlassesType or through one
    // method per kind.
    TypeRegistry::Component<ClientAIController>("ClientAIController")
        .Field("npcType", &ClientAIController::npcType)
        .Field("speedMove", &ClientAIController::speedMove)
        .Field("smallAgentRadius", &ClientAIController::smallAgentRadius)
        .Field("glassesObjects", &ClientAIController::glassesObjects)
        .Method("SetClientState", &ClientAIController::SetClientState)
        .Method("SetGlassesType", &ClientAIController::SetGlassesType)
        .Method("SetGlassesNone", &ClientAIController::SetGlassesNone)
        .Method("SetGlassesRomantic", &ClientAIController::SetGlassesRomantic)
        .Method("SetGlassesHorror", &ClientAIController::SetGlassesHorror)
        .Method("SetGlassesAction3D", &ClientAIController::SetGlassesAction3D)
        .Method("SetGlassesActionVR", &ClientAIController::SetGlassesActionVR)
        .Method("AssignGlassesObjects", &ClientAIController::AssignGlassesObjects);

    // Registered without fields or methods: data can attach it by name but has nothing to set on
    // it.
    TypeRegistry::Component<DebugQueue>("DebugQueue");
    // The cast on SetNextAreaReady picks the overload that takes just a bool; the name is
    // overloaded with a version that also takes a busy reason, so its bare address would be
    // ambiguous. Several fields steer the transfer code directly: IsConcreteCinemaHall switches
    // ToCinemaHall_Outdoor to the listed halls, animationType is the product a visitor carries
    // away, and needItems with itemReceiver decides whether the popcorn check looks at stock. A
    // mistyped string here would cut level data off from that field.
    TypeRegistry::Component<QueueController>("QueueController")
        .Field("purchased", &QueueController::purchased)
        .Field("managerAI", &QueueController::managerAI)
        .Field("clientsQueueMaxCount", &QueueController::clientsQueueMaxCount)
        .Field("needItems", &QueueController::needItems)
        .Field("itemReceiver", &QueueController::itemReceiver)
        .Field("debugMode", &QueueController::debugMode)
        .Field("firstPositionInQueue", &QueueController::firstPositionInQueue)
        .Field("stepPositionsInQueue", &QueueController::stepPositionsInQueue)
        .Field("delayRebuildPositionsInQueue", &QueueController::delayRebuildPositionsInQueue)
        .Field("manualPositioning", &QueueController::manualPositioning)
        .Field("manualPositionsInQueue", &QueueController::manualPositionsInQueue)
        .Field("delayManagerWork", &QueueController::delayManagerWork)
        .Field("myTask", &QueueController::myTask)
        .Field("interactiveZone", &QueueController::interactiveZone)
        .Field("cashTargetPos", &QueueController::cashTargetPos)
        .Field("animationType", &QueueController::animationType)
        .Field("animationStartProjectilePoint", &QueueController::animationStartProjectilePoint)
        .Field("delayAnimationBeforeOnWorkSuccessful", &QueueController::delayAnimationBeforeOnWorkSuccessful)
        .Field("OnPurchased", &QueueController::OnPurchased)
        .Field("OnAddManagerAI", &QueueController::OnAddManagerAI)
        .Field("OnPlayerStartWork", &QueueController::OnPlayerStartWork)
        .Field("OnPlayerEndWork", &QueueController::OnPlayerEndWork)
        .Field("OnManagerAIStartWork", &QueueController::OnManagerAIStartWork)
        .Field("OnCheckWork", &QueueController::OnCheckWork)
        .Field("OnWorkStart", &QueueController::OnWorkStart)
        .Field("OnWork", &QueueController::OnWork)
        .Field("OnWorkSuccessful", &QueueController::OnWorkSuccessful)
        .Field("OnAnimationStart", &QueueController::OnAnimationStart)
        .Method("PlayerPurchase", &QueueController::PlayerPurchase)
        .Method("AddManagerAI", &QueueController::AddManagerAI)
        .Method("PlayerStartWork", &QueueController::PlayerStartWork)
        .Method("PlayerStopWork", &QueueController::PlayerStopWork)
        .Field("purchasedBase", &QueueController::purchasedBase)
        .Field("queueTransfer", &QueueController::queueTransfer)
        .Field("interactionUI", &QueueController::interactionUI)
        .Field("progressUI", &QueueController::progressUI)
        .Field("busyUI", &QueueController::busyUI)
        .Field("IsConcreteCinemaHall", &QueueController::IsConcreteCinemaHall)
        .Field("interactionCinemaHalls", &QueueController::interactionCinemaHalls)
        .Field("IsConcreteQueue", &QueueController::IsConcreteQueue)
        .Field("interactionQueueControllers", &QueueController::interactionQueueControllers)
        .Field("isBarQueue", &QueueController::isBarQueue)
        .Method("SetUI", &QueueController::SetUI)
        .Method("SetNextAreaReady",
                static_cast<void (QueueController::*)(bool)>(&QueueController::SetNextAreaReady))
        .Method("IsTransferClientPossible", &QueueController::IsTransferClientPossible)
        .Method("TransferClient", &QueueController::TransferClient)
        .Method("GettingAnimationPlay", &QueueController::GettingAnimationPlay)
        .Method("_ChangeProjectiles", &QueueController::_ChangeProjectiles)
        .Method("_ShowFirstClientAnimation", &QueueController::_ShowFirstClientAnimation)
        .Method("RebuildQueue", &QueueController::RebuildQueue);
    RegisterTransitionTypes();
    // Has to stay below the QueueController registration, because the slow-down's handlers take a
    // counter.
    RegisterBarsDelayTypes();

    // The list of counters is registered once, on the base; the managers below reach it through
    // their Base link and do not repeat it.
    TypeRegistry::Component<QueuesManager>("QueuesManager")
        .Field("queueControllers", &QueuesManager::queueControllers);
    // Each call passes the class name twice, as type and as text, and the two must agree. For
    // example, this one makes TicketsQueueManager available with QueuesManager as its base. A new
    // manager without its own fields needs one such line.
    RegisterManager<TicketsQueueManager>("TicketsQueueManager");
    RegisterManager<BarQueueManager>("BarQueueManager");
    RegisterManager<CelebrityQueueManager>("CelebrityQueueManager");
    RegisterManager<CoffeeQueueManager>("CoffeeQueueManager");
    RegisterManager<PhotoboothsQueueManager>("PhotoboothsQueueManager");
    RegisterManager<RestroomQueueManager>("RestroomQueueManager");
    // The outdoor managers are types of their own, so a level can hold an indoor and an outdoor
    // bar manager side by side, and the transition handlers look up each by its class.
    RegisterManager<OutdoorBarQueueManager>("OutdoorBarQueueManager");
    RegisterManager<OutdoorTicketsQueueManager>("OutdoorTicketsQueueManager");
    // A queues manager like the ones above, although its name ends in Controller.
    RegisterManager<OutdoorPopcornController>("OutdoorPopcornController");

    // Prefabs are kept in one list per NPC kind, so adding a kind to NPCType calls for a further
    // list here. maxPoolSize is a single field beside them, not one per list.
    TypeRegistry::Component<NPCPoolManagerSequencial>("NPCPoolManagerSequencial")
        .Field("maxPoolSize", &NPCPoolManagerSequencial::maxPoolSize)
        .Field("clientPrefabs", &NPCPoolManagerSequencial::clientPrefabs)
        .Field("paparazziPrefabs", &NPCPoolManagerSequencial::paparazziPrefabs)
        .Field("clientVIPPrefabs", &NPCPoolManagerSequencial::clientVIPPrefabs)
        .Field("clientCarPrefabs", &NPCPoolManagerSequencial::clientCarPrefabs);
    TypeRegistry::Component<ClientsCreator>("ClientsCreator")
        .Field("clientStartPosition", &ClientsCreator::clientStartPosition);
    // Besides its start position this creator names a queueManager in the data, a field the
    // visitor creator above does not register.
    TypeRegistry::Component<ClientsCarCreator>("ClientsCarCreator")
        .Field("clientCarStartPosition", &ClientsCarCreator::clientCarStartPosition)
        .Field("queueManager", &ClientsCarCreator::queueManager);
    // Ties the VIP visitors to a hall through cinemaHallVIP, next to their own start position.
    TypeRegistry::Component<ClientsVIPCreator>("ClientsVIPCreator")
        .Field("clientVIPStartPosition", &ClientsVIPCreator::clientVIPStartPosition)
        .Field("cinemaHallVIP", &ClientsVIPCreator::cinemaHallVIP);
    // Has no registered fields, so a level can place it but not tune it.
    TypeRegistry::Component<ClientsCoffeeCreator>("ClientsCoffeeCreator");
    // People and cars have separate exit markers. TransferSteps::SendOutWithTips depends on this
    // component: in a level without it, visitors that find no seat leave without tips and a
    // warning is logged.
    TypeRegistry::Component<ClientsExitController>("ClientsExitController")
        .Field("clientExitPosition", &ClientsExitController::clientExitPosition)
        .Field("carExitPosition", &ClientsExitController::carExitPosition);
    TypeRegistry::Component<ExitPoint>("ExitPoint");
    RegisterStaffTypes();
}
