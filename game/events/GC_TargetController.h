#pragma once
// One group of runaway targets placed by the pass manager: its runners (children), the table of
// path points they walk between, and the in-range list that switches the catch visuals.

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/math/Vector3.h"

#include <optional>
#include <vector>

class GC_Pass_Manager;
class GC_TargetMove;
class PlayerController;

namespace engine {
class Canvas;
class GameObject;
class Transform;
} // namespace engine

class GC_TargetController : public engine::Behaviour {
public:
    struct PointAvailability {
        engine::Ref<engine::Transform> point;
        bool occupied = false;
    };

    // ---- level data ----
    engine::Ref<engine::GameObject> _appearFX;
    engine::Ref<engine::GameObject> _disappearFX;
    std::vector<engine::Ref<GC_TargetMove>> _gcTargetMoves; // caught runners are removed

    // ---- state ----
    engine::Ref<GC_Pass_Manager> _gcManager;
    engine::Ref<PlayerController> _player;
    std::vector<PointAvailability> _pointsAvailability; // in the order the points were added
    engine::Ref<engine::Canvas> _canvas;
    std::vector<engine::Ref<GC_TargetMove>> _gcTargetMovesInRange;

    // Builds the point table from the manager's CurrentTargetScenePoints, shows the appear
    // effect and starts every runner.
    void Init(GC_Pass_Manager* gcManager, engine::Canvas* canvas);
    // Every remaining runner disappears with its effect and bar; the group is removed.
    void Destroy();

    // A leader picks among the free points but `previousPoint`; a follower among the free points
    // of the place of the table's first occupied point. The farthest from the player when
    // `useFurthest`, else a random one; it is marked occupied. False (nothing changed) without a
    // candidate, or for a follower while no point is occupied.
    bool TryAcquirePoint(const engine::Transform* previousPoint, bool useFurthest, engine::Transform*& point,
                         bool isLeader);
    // The candidate farthest from the player (the first of equal ones) or a random one; null for
    // an empty list.
    engine::Transform* SelectPoint(const std::vector<engine::Transform*>& points, bool useFurthest) const;
    void ReleasePoint(const engine::Transform* point);
    bool IsOccupied(const engine::Transform* point) const;

    // The effect shown where a runner disappears.
    void ShowDisappearEffect(const engine::Vector3& at) const;
    void OnDestroy() override;

private:
    struct Listening {
        engine::Ref<GC_TargetMove> runner;
        engine::ListenerId catched = 0, inRange = 0, outRange = 0;
    };
    void HandleVisuals(GC_TargetMove* runner, bool inRange);
    void HandleEndCycle(GC_TargetMove* runner);
    void Unsubscribe(GC_TargetMove* runner);

    std::vector<Listening> listening_;
    std::optional<bool> visualsShown_; // last switch asked of the manager
    std::optional<bool> noItemShown_;
};
