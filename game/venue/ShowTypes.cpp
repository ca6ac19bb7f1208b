/*
 * Describes halls, projectors and the visitors' trigger volume to the type registry. A single
 * public function runs three file-local steps, each pairing text names with member pointers so
 * that level data can fill fields and name methods. A field left out of a chain keeps what the
 * class itself gives it.
 */
#include "game/venue/ShowTypes.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/player/CashGenerator.h"
#include "game/player/CleaningZone.h"
#include "game/player/Trashbin.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/CinemaHallSeatsUpgrades.h"
#include "game/venue/CinemaHallsManager.h"
#include "game/venue/CleaningHandler.h"
#include "game/venue/ClientTrigger.h"
#include "game/venue/ExitPoint.h"
#include "game/venue/GetTipsAfterCinemaHall.h"
#include "game/venue/OutdoorCinemaHallsManager.h"
#include "game/venue/Projector.h"
#include "game/venue/Rewinder.h"
#include "platform/core/Transform.h"
#include "platform/level/TypeRegistry.h"
#include "platform/present/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using engine::TypeRegistry;

namespace {

// Covers the halls together with the managers, seat upgrades, tips and cleaning that work around
// them.
void RegisterHalls() {
    using H = CinemaHallController;
    // Purchased and cleaned appear twice: as fields for the starting state and as SetPurchased and
    // SetCleaned for calls by name. "ExitClientAfterSession" is a field while
    // "ExitClientsAfterSession" is a method, one letter apart, so check which is meant before
    // editing either. The spelling "Capapcity" runs through the strings as well as the members;
    // correcting only the strings would detach existing data.
    TypeRegistry::Component<H>("CinemaHallController")
        .Field("purchased", &H::purchased)
        .Field("cleaned", &H::cleaned)
        .Field("managerAI", &H::managerAI)
        .Field("clientSeatingPositions", &H::clientSeatingPositions)
        .Field("durationSession", &H::durationSession)
        .Field("delayExitAfterSessionPeople", &H::delayExitAfterSessionPeople)
        .Field("delayExitAfterSessionCar", &H::delayExitAfterSessionCar)
        .Field("needReverse", &H::needReverse)
        .Field("sessionDependentObjects", &H::sessionDependentObjects)
        .Field("myTrashBin", &H::myTrashBin)
        .Field("specialExitPoint", &H::specialExitPoint)
        .Field("screenCapapcityUI", &H::screenCapapcityUI)
        .Field("screenCapapcityFillAmountUI", &H::screenCapapcityFillAmountUI)
        .Field("screenCapapcityFillAmountCountUI", &H::screenCapapcityFillAmountCountUI)
        .Field("screenCapapcityAnim", &H::screenCapapcityAnim)
        .Field("screenShowMoviesUI", &H::screenShowMoviesUI)
        .Field("screenShowMoviesFillAmountUI", &H::screenShowMoviesFillAmountUI)
        .Field("screenShowMoviesAnim", &H::screenShowMoviesAnim)
        .Field("_gcTargetScenePoints", &H::_gcTargetScenePoints)
        .Field("OnPurchased", &H::OnPurchased)
        .Field("OnAddManagerAI", &H::OnAddManagerAI)
        .Field("OnManagerAIStartWork", &H::OnManagerAIStartWork)
        .Field("OnReadyToStartSession", &H::OnReadyToStartSession)
        .Field("OnStartSession", &H::OnStartSession)
        .Field("OnEndSession", &H::OnEndSession)
        .Field("ExitClientAfterSession", &H::ExitClientAfterSession)
        .Method("PlayerPurchase", &H::PlayerPurchase)
        .Method("AddManagerAI", &H::AddManagerAI)
        .Method("StartSession", &H::StartSession)
        .Method("ExitClientsAfterSession", &H::ExitClientsAfterSession)
        .Method("RefreshSeatCount", &H::RefreshSeatCount)
        .Method("SetCleaned", &H::SetCleaned)
        .Method("SetPurchased", &H::SetPurchased);

    // The names mix plural and singular: "_gcTargetScenePointsFirst" but
    // "_gcTargetScenePointFirstParent". Data has to follow them exactly.
    TypeRegistry::Component<CinemaHallsManager>("CinemaHallsManager")
        .Field("cinemaHallControllers", &CinemaHallsManager::cinemaHallControllers)
        .Field("_gcTargetScenePointsFirst", &CinemaHallsManager::_gcTargetScenePointsFirst)
        .Field("_gcTargetScenePointFirstParent", &CinemaHallsManager::_gcTargetScenePointFirstParent)
        .Field("_gcTargetScenePointPrefab", &CinemaHallsManager::_gcTargetScenePointPrefab);
    // The outdoor manager adds no entries and takes the indoor manager's through the base, which
    // is registered just before it.
    TypeRegistry::Component<OutdoorCinemaHallsManager>("OutdoorCinemaHallsManager")
        .Base<CinemaHallsManager>("CinemaHallsManager");
    TypeRegistry::Component<CinemaHallSeatsUpgrades>("CinemaHallSeatsUpgrades")
        .Field("cinemaHallController", &CinemaHallSeatsUpgrades::cinemaHallController)
        .Field("seats", &CinemaHallSeatsUpgrades::seats);
    TypeRegistry::Component<GetTipsAfterCinemaHall>("GetTipsAfterCinemaHall")
        .Field("cashGenerator", &GetTipsAfterCinemaHall::cashGenerator)
        .Field("checkClientState", &GetTipsAfterCinemaHall::checkClientState)
        .Field("setClientState", &GetTipsAfterCinemaHall::setClientState)
        .Field("animationTargetProjectilePoint", &GetTipsAfterCinemaHall::animationTargetProjectilePoint)
        .Field("OnClientCheck", &GetTipsAfterCinemaHall::OnClientCheck);
    // ZoneCleaned is the one method exposed here; the zones and the controller are supplied as
    // fields.
    TypeRegistry::Component<CleaningHandler>("CleaningHandler")
        .Field("cleaningZones", &CleaningHandler::cleaningZones)
        .Field("cinemaController", &CleaningHandler::cinemaController)
        .Method("ZoneCleaned", &CleaningHandler::ZoneCleaned);
}

void RegisterProjectors() {
    // This table repeats the enumerators of ScreenType by hand, so data holding "action" becomes
    // 2. A new kind of screen must be added in both places with the same number, or its name will
    // be unknown to the registry. It comes before the projector, which has a screenType field.
    TypeRegistry::Enum<ScreenType>("ScreenType", {{"romantic", 0}, {"horror", 1}, {"action", 2}, {"vip", 3}});
    using P = Projector;
    // The callable methods keep their leading underscore in the registry.
    TypeRegistry::Component<P>("Projector")
        .Field("level", &P::level)
        .Field("screenType", &P::screenType)
        .Field("isCanBuildWithGems", &P::isCanBuildWithGems)
        .Field("isChampagneBuilt", &P::isChampagneBuilt)
        .Field("FilmReelsReceiver", &P::FilmReelsReceiver)
        .Field("GlassesReceiver", &P::GlassesReceiver)
        .Field("ChampagneReceiver", &P::ChampagneReceiver)
        .Field("cinemaController", &P::cinemaController)
        .Field("reels", &P::reels)
        .Method("_ClientsReady", &P::_ClientsReady)
        .Method("_ReelsReady", &P::_ReelsReady)
        .Method("_GlassesReady", &P::_GlassesReady)
        .Method("_ChampagneReady", &P::_ChampagneReady)
        .Method("_SetChampagneBuilt", &P::_SetChampagneBuilt)
        .Method("_SessionEnd", &P::_SessionEnd)
        .Method("_OnScreenUpgrade", &P::_OnScreenUpgrade);
    // Awake copies rewindTime into a private cache, so a value written after that has no effect on
    // the pace. The item receiver is not listed because Awake takes it from the rewinder's own
    // object, and the active flag is running state.
    TypeRegistry::Component<Rewinder>("Rewinder")
        .Field("rewindAnimator", &Rewinder::rewindAnimator)
        .Field("rewindTime", &Rewinder::rewindTime);
}

// The visitors' helper volume of the level (their brain registers with the venue types).
void RegisterVisitorVolumes() {
    // Enter, exit and stay are three separate event fields, so a volume can be given any of them
    // on its own.
    TypeRegistry::Component<ClientTrigger>("ClientTrigger")
        .Field("LookAtTarget", &ClientTrigger::LookAtTarget)
        .Field("OnTriggerEnterEvent", &ClientTrigger::OnTriggerEnterEvent)
        .Field("OnTriggerExitEvent", &ClientTrigger::OnTriggerExitEvent)
        .Field("OnTriggerStayEvent", &ClientTrigger::OnTriggerStayEvent);
}

} // namespace

// Projectors go first, which puts the ScreenType names into the registry before the halls are
// described.
void RegisterShowTypes() {
    RegisterProjectors();
    RegisterHalls();
    RegisterVisitorVolumes();
}
