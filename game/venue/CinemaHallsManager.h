#pragma once
// The level's registry of its indoor halls: whether any hall can take a visitor, the one seat
// choice that hands out hall seats, and the collectibles-event target points placed in the halls.
// Readiness queries only read each hall's kept seat count, so a counter may ask every frame.

#include "game/events/GC_EventNames.h"
#include "platform/core/Component.h"

#include <functional>
#include <vector>

class CinemaHallController;
class ClientAIController;
class GC_TargetScenePoint;

class CinemaHallsManager : public engine::Behaviour {
public:
    // The indoor registry; the last one created wins. The outdoor registry has its own.
    static inline engine::Ref<CinemaHallsManager> instance;

    // ---- level data ----
    std::vector<engine::Ref<CinemaHallController>> cinemaHallControllers;    // level order
    std::vector<engine::Ref<GC_TargetScenePoint>> _gcTargetScenePointsFirst; // points outside the halls
    engine::Ref<engine::Transform> _gcTargetScenePointFirstParent;
    engine::Ref<engine::GameObject> _gcTargetScenePointPrefab;

    // At least one hall has a free seat (CinemaHallController::CheckFreeSeats).
    bool CheckFreeSeatsInCinemaHall() const;
    // At least one hall is both cleaned and bought.
    bool CheckCleanedCinemaHall() const;
    // Chooses the hall and, when it has a seat, adds the visitor to it. The first listed hall is
    // the candidate whatever its flags; a later bought and cleaned hall with strictly more free
    // seats replaces it. Returns the seat marker (position and yaw for the walk), or null: no
    // seat, or no hall listed (logged). `client` may be null (no visitor is then recorded).
    engine::Transform* GetFreeSeatPosition(engine::GameObject* client);
    engine::Transform* GetFreeSeatPosition(ClientAIController* client);

    using HallCondition = std::function<bool(const CinemaHallController&)>;
    // Points of the halls meeting `condition`, in hall order, then the first list. A new list.
    std::vector<GC_TargetScenePoint*> GetTargetScenePoints(const HallCondition& condition) const;
    // The same without the first list.
    std::vector<GC_TargetScenePoint*>
    GetTargetScenePointsForHiddenObject(const HallCondition& condition) const;
    std::vector<GC_TargetScenePoint*> GetReachableTargetScenePoints() const;
    std::vector<GC_TargetScenePoint*> GetAllTargetScenePoints() const;
    // Points of bought halls whose event is PopcornFights; no first list.
    std::vector<GC_TargetScenePoint*> GetReachableTargetScenePointsForHiddenObjects() const;
    bool HasFirstPointByType(GC_EventNames eventName) const;
    // Some hall, bought or not, has a point of that event.
    bool HasCinemaHallPointsByType(GC_EventNames eventName) const;
    void SetFirstPoint(GC_TargetScenePoint* point);

    const std::vector<engine::Ref<CinemaHallController>>& CinemaHallControllers() const {
        return cinemaHallControllers;
    }
    const std::vector<engine::Ref<GC_TargetScenePoint>>& GCTargetScenePointsFirst() const {
        return _gcTargetScenePointsFirst;
    }
    engine::Transform* GCTargetScenePointFirstParent() const;
    engine::GameObject* GCTargetScenePointPrefab() const;

    void Awake() override;
};
