/*
 * Treats the listed halls as one venue: it answers whether any hall has room or is clean, books
 * visitors into the hall with the most free seats, and gathers scene points for events. The point
 * queries share one filter over the halls, and some add the manager's own first points, which
 * belong to no hall. Entries that are null are skipped throughout, except that seat booking starts
 * from the first entry and gives up if nothing replaces a missing one.
 */
#include "game/venue/CinemaHallsManager.h"

#include "game/events/GC_TargetScenePoint.h"
#include "game/venue/CinemaHallController.h"
#include "game/venue/ClientAIController.h"
#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"

engine::Transform* CinemaHallsManager::GCTargetScenePointFirstParent() const {
    return _gcTargetScenePointFirstParent.get();
}
engine::GameObject* CinemaHallsManager::GCTargetScenePointPrefab() const {
    return _gcTargetScenePointPrefab.get();
}

void CinemaHallsManager::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

// Cleanliness is not asked here, and CheckCleanedCinemaHall does not ask for room, so the two
// answers may come from different halls. Callers must still test the booked seat for null.
bool CinemaHallsManager::CheckFreeSeatsInCinemaHall() const {
    for (const auto& hall : cinemaHallControllers)
        if (hall && hall->CheckFreeSeats()) return true;
    return false;
}

bool CinemaHallsManager::CheckCleanedCinemaHall() const {
    for (const auto& hall : cinemaHallControllers)
        if (hall && hall->CheckCleaned()) return true;
    return false;
}

engine::Transform* CinemaHallsManager::GetFreeSeatPosition(ClientAIController* client) {
    return GetFreeSeatPosition(client ? &client->gameObject() : nullptr);
}

engine::Transform* CinemaHallsManager::GetFreeSeatPosition(engine::GameObject* client) {
    if (cinemaHallControllers.empty()) {
        engine::Debug::LogWarning("CinemaHallsManager: no cinema halls listed, no seat for " +
                                  (client ? client->name() : std::string("<none>")));
        return nullptr;
    }
    // The first hall is the candidate whatever its flags; only a bought and cleaned hall with
    // strictly more free seats takes its place, so a tie keeps the earlier hall.
    CinemaHallController* candidate = cinemaHallControllers.front().get();
    int best = candidate ? candidate->GetCountFreeSeats() : 0;
    for (const auto& ref : cinemaHallControllers) {
        CinemaHallController* hall = ref.get();
        if (!hall) continue;
        const int free = hall->GetCountFreeSeats();
        // A first hall that is not bought reports 0 free seats, so a bought and cleaned hall with
        // a single free seat replaces it. With 2, 5 and 5 free seats in three such halls, the
        // second is chosen.
        if (free > best && hall->purchased && hall->cleaned) {
            candidate = hall;
            best = free;
        }
    }
    if (!candidate) {
        engine::Debug::LogWarning("CinemaHallsManager: the first cinema hall is missing, no seat for " +
                                  (client ? client->name() : std::string("<none>")));
        return nullptr;
    }
    // A hall that is not bought, or in a show or its leaving, is full for every visitor.
    engine::Transform* seat = candidate->CheckFreeSeats() ? candidate->GetFreeSeatPosition(client) : nullptr;
    // The seat is taken before the visitor is added, because the hall uses its list length as the
    // seat index: with 3 listed, marker 3 is given and the list then grows to 4. Each successful
    // call books a place, so call it once per visitor. An object without a visitor brain gets a
    // position but is not listed.
    if (seat) candidate->AddClients(client);
    return seat;
}

namespace {
// Copies out plain pointers that own nothing and drops null references, so callers can use the
// results without testing them.
void AppendPoints(std::vector<GC_TargetScenePoint*>& out,
                  const std::vector<engine::Ref<GC_TargetScenePoint>>& points) {
    for (const auto& p : points)
        if (p) out.push_back(p.get());
}
} // namespace

std::vector<GC_TargetScenePoint*>
CinemaHallsManager::GetTargetScenePointsForHiddenObject(const HallCondition& condition) const {
    std::vector<GC_TargetScenePoint*> out;
    // An empty condition lets every listed hall through.
    for (const auto& hall : cinemaHallControllers)
        if (hall && (!condition || condition(*hall))) AppendPoints(out, hall->GCTargetScenePoints());
    return out;
}

std::vector<GC_TargetScenePoint*>
CinemaHallsManager::GetTargetScenePoints(const HallCondition& condition) const {
    std::vector<GC_TargetScenePoint*> out = GetTargetScenePointsForHiddenObject(condition);
    // The first points are added after those of the halls and are not subject to the condition, so
    // they are returned even when no hall is bought.
    AppendPoints(out, _gcTargetScenePointsFirst);
    return out;
}

std::vector<GC_TargetScenePoint*> CinemaHallsManager::GetReachableTargetScenePoints() const {
    return GetTargetScenePoints([](const CinemaHallController& hall) { return hall.purchased; });
}

std::vector<GC_TargetScenePoint*> CinemaHallsManager::GetAllTargetScenePoints() const {
    return GetTargetScenePoints([](const CinemaHallController&) { return true; });
}

std::vector<GC_TargetScenePoint*> CinemaHallsManager::GetReachableTargetScenePointsForHiddenObjects() const {
    std::vector<GC_TargetScenePoint*> out;
    for (GC_TargetScenePoint* p :
         GetTargetScenePointsForHiddenObject([](const CinemaHallController& hall) { return hall.purchased; }))
        if (p->eventName == GC_EventNames::PopcornFights) out.push_back(p);
    return out;
}

bool CinemaHallsManager::HasFirstPointByType(GC_EventNames eventName) const {
    for (const auto& p : _gcTargetScenePointsFirst)
        if (p && p->eventName == eventName) return true;
    return false;
}

// Looks at halls that are not bought as well, unlike the reachable queries.
bool CinemaHallsManager::HasCinemaHallPointsByType(GC_EventNames eventName) const {
    for (const auto& hall : cinemaHallControllers) {
        if (!hall) continue;
        for (const auto& p : hall->GCTargetScenePoints())
            if (p && p->eventName == eventName) return true;
    }
    return false;
}

void CinemaHallsManager::SetFirstPoint(GC_TargetScenePoint* point) {
    // A null point is ignored; a point passed twice is listed twice.
    if (point) _gcTargetScenePointsFirst.emplace_back(point);
}
