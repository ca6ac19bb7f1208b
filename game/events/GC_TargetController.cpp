/*
 * Runs a group of catchable runners: it hands out the scene points they use, follows which of them
 * are in range and reports catches to the manager. Init collects the points and subscribes to each
 * runner's three events, which arrive in HandleVisuals and HandleEndCycle. _pointsAvailability
 * records which points are taken, so a point gained through TryAcquirePoint stays taken until
 * ReleasePoint. The last catch ends the manager's cycle.
 */
#include "game/events/GC_TargetController.h"

#include "game/events/GC_Pass_Manager.h"
#include "game/events/GC_TargetMove.h"
#include "game/events/GC_TargetScenePoint.h"
#include "game/player/PlayerController.h"
#include "game/ui/Character_UI.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/Instantiate.h"
#include "platform/services/Random.h"
#include "platform/ui/Canvas.h"

#include <algorithm>

namespace {
// Effects live this long after they are shown.
constexpr float kEffectSeconds = 2.0f;
} // namespace

void GC_TargetController::Init(GC_Pass_Manager* gcManager, engine::Canvas* canvas) {
    _gcManager = engine::Ref<GC_Pass_Manager>(gcManager);
    _canvas = engine::Ref<engine::Canvas>(canvas);
    PlayerController* player = gcManager ? gcManager->GetPlayerController() : nullptr;
    // The manager's player comes first; the shared instance stands in when the manager is null or
    // has none.
    _player = engine::Ref<PlayerController>(player ? player : PlayerController::instance.get());

    // The points of the manager's current places go into one flat list and start out free; a later
    // Init discards the old occupancy.
    _pointsAvailability.clear();
    if (gcManager)
        for (const engine::Ref<GC_TargetScenePoint>& place : gcManager->CurrentTargetScenePoints)
            if (const GC_TargetScenePoint* p = place.get())
                for (const engine::Ref<engine::Transform>& point : p->pathScenePoints)
                    if (point) _pointsAvailability.push_back({point, false});

    if (const engine::GameObject* fx = _appearFX.get()) engine::Instantiate(*fx, &transform());

    engine::Ref<GC_TargetController> self(this);
    for (const engine::Ref<GC_TargetMove>& ref : _gcTargetMoves) {
        GC_TargetMove* runner = ref.get();
        if (!runner) continue;
        runner->Init(this, gcManager, canvas);
        // The listener ids are kept per runner, because RemoveListener needs them to undo exactly
        // these three subscriptions.
        Listening listen{ref};
        // The handlers reach the group through self and do nothing when it yields null, so an
        // event may outlast the group.
        listen.catched = runner->OnCatched.AddListener([self](GC_TargetMove* caught) {
            if (GC_TargetController* group = self.get()) group->HandleEndCycle(caught);
        });
        listen.inRange = runner->OnInRange.AddListener([self](GC_TargetMove* near) {
            if (GC_TargetController* group = self.get()) group->HandleVisuals(near, true);
        });
        listen.outRange = runner->OnOutRange.AddListener([self](GC_TargetMove* away) {
            if (GC_TargetController* group = self.get()) group->HandleVisuals(away, false);
        });
        listening_.push_back(listen);
    }
}

void GC_TargetController::Destroy() {
    for (const engine::Ref<GC_TargetMove>& ref : _gcTargetMoves)
        if (GC_TargetMove* runner = ref.get()) runner->RemoveWithEffect();
    engine::Object::Destroy(&gameObject());
}

void GC_TargetController::OnDestroy() {
    for (const Listening& listen : listening_)
        if (GC_TargetMove* runner = listen.runner.get()) Unsubscribe(runner);
    listening_.clear();
}

// Matches by pointer and drops one record, returning right after erase because that invalidates
// the iterator.
void GC_TargetController::Unsubscribe(GC_TargetMove* runner) {
    for (auto it = listening_.begin(); it != listening_.end(); ++it) {
        if (it->runner.get() != runner) continue;
        runner->OnCatched.RemoveListener(it->catched);
        runner->OnInRange.RemoveListener(it->inRange);
        runner->OnOutRange.RemoveListener(it->outRange);
        listening_.erase(it);
        return;
    }
}

void GC_TargetController::HandleVisuals(GC_TargetMove* runner, bool inRange) {
    const auto listed =
        std::find_if(_gcTargetMovesInRange.begin(), _gcTargetMovesInRange.end(),
                     [runner](const engine::Ref<GC_TargetMove>& r) { return r.get() == runner; });
    // Repeated reports from one runner leave a single entry, so one out-of-range report is enough
    // to remove it.
    if (inRange && listed == _gcTargetMovesInRange.end()) _gcTargetMovesInRange.emplace_back(runner);
    if (!inRange && listed != _gcTargetMovesInRange.end()) _gcTargetMovesInRange.erase(listed);

    GC_Pass_Manager* manager = _gcManager.get();
    if (!manager) return;
    // Nobody in range switches both signs off; with somebody in range exactly one is on, chosen by
    // IsEnoughItems. Two runners in range without enough items give visuals false and noItem true,
    // and when one of them leaves nothing changes.
    const bool enough = manager->IsEnoughItems();
    const bool anyInRange = !_gcTargetMovesInRange.empty();
    // Runners report every frame; the switches are only thrown when they change.
    const bool visuals = enough && anyInRange;
    if (visualsShown_ != visuals) {
        visualsShown_ = visuals;
        manager->SetVisualsEnabled(visuals);
    }
    const bool noItem = !enough && anyInRange;
    if (noItemShown_ != noItem) {
        noItemShown_ = noItem;
        const PlayerController* player = _player.get();
        if (Character_UI* widget = player ? player->playerUI.get() : nullptr)
            widget->NoItemImageStatus(noItem);
    }
}

void GC_TargetController::HandleEndCycle(GC_TargetMove* runner) {
    Unsubscribe(runner);
    _gcTargetMoves.erase(
        std::remove_if(_gcTargetMoves.begin(), _gcTargetMoves.end(),
                       [runner](const engine::Ref<GC_TargetMove>& r) { return r.get() == runner; }),
        _gcTargetMoves.end());
    // Entries whose runner no longer exists are dropped too, since they would keep anyInRange
    // true.
    _gcTargetMovesInRange.erase(
        std::remove_if(_gcTargetMovesInRange.begin(), _gcTargetMovesInRange.end(),
                       [runner](const engine::Ref<GC_TargetMove>& r) { return r.get() == runner || !r; }),
        _gcTargetMovesInRange.end());
    GC_Pass_Manager* manager = _gcManager.get();
    if (!manager) return;
    // A catch brings one token, given before the cycle can end: a group of three yields three
    // AddToken calls and one EndCycle.
    manager->AddToken();
    if (_gcTargetMoves.empty()) {
        // The no-item marker belongs to this group's runners: it goes with them.
        if (noItemShown_ == true) {
            const PlayerController* player = _player.get();
            if (Character_UI* widget = player ? player->playerUI.get() : nullptr)
                widget->NoItemImageStatus(false);
        }
        manager->EndCycle();
    }
}

// Takes a free point and marks it occupied; on failure the point argument is left untouched. A
// leader may go to any free point except previousPoint. Others are held to points with the same
// parent as the first occupied one in the list, so a leader has to acquire first.
bool GC_TargetController::TryAcquirePoint(const engine::Transform* previousPoint, bool useFurthest,
                                          engine::Transform*& point, bool isLeader) {
    std::vector<engine::Transform*> candidates;
    if (isLeader) {
        for (const PointAvailability& slot : _pointsAvailability)
            if (!slot.occupied && slot.point && slot.point.get() != previousPoint)
                candidates.push_back(slot.point.get());
    } else {
        const auto occupied =
            std::find_if(_pointsAvailability.begin(), _pointsAvailability.end(),
                         [](const PointAvailability& slot) { return slot.occupied && slot.point; });
        if (occupied == _pointsAvailability.end()) return false;
        // With A1 and A2 under one parent, B1 and B2 under another, and the leader on B1, the next
        // runner can only get B2 and one after it gets false.
        const engine::Transform* place = occupied->point->parent();
        for (const PointAvailability& slot : _pointsAvailability)
            if (!slot.occupied && slot.point && slot.point->parent() == place)
                candidates.push_back(slot.point.get());
    }
    engine::Transform* chosen = SelectPoint(candidates, useFurthest);
    if (!chosen) return false;
    for (PointAvailability& slot : _pointsAvailability)
        if (slot.point.get() == chosen) slot.occupied = true;
    point = chosen;
    return true;
}

engine::Transform* GC_TargetController::SelectPoint(const std::vector<engine::Transform*>& points,
                                                    bool useFurthest) const {
    if (points.empty()) return nullptr;
    // Relies on Range leaving out its upper bound: three points need an index from 0 to 2.
    if (!useFurthest)
        return points[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(points.size())))];
    const GC_Pass_Manager* manager = _gcManager.get();
    const engine::Transform* player = manager ? manager->PlayerTransform() : nullptr;
    // Without a player there is nothing to measure from, so the first point is used.
    if (!player) return points.front();
    engine::Transform* best = points.front();
    // Squared distances keep the order, 9 against 16 for 3 and 4, and spare the root; on a tie the
    // earlier point stays.
    float bestDistance = (best->position() - player->position()).sqrMagnitude();
    for (engine::Transform* candidate : points) {
        const float distance = (candidate->position() - player->position()).sqrMagnitude();
        if (distance > bestDistance) {
            best = candidate;
            bestDistance = distance;
        }
    }
    return best;
}

void GC_TargetController::ReleasePoint(const engine::Transform* point) {
    // A slot whose point is gone also yields null, so a null argument would match and free it.
    if (!point) return;
    for (PointAvailability& slot : _pointsAvailability)
        if (slot.point.get() == point) slot.occupied = false;
}

bool GC_TargetController::IsOccupied(const engine::Transform* point) const {
    for (const PointAvailability& slot : _pointsAvailability)
        if (slot.point.get() == point) return slot.occupied;
    return false;
}

void GC_TargetController::ShowDisappearEffect(const engine::Vector3& at) const {
    const engine::GameObject* fx = _disappearFX.get();
    if (!fx) return;
    // Created without a parent, so the effect stays when the group's own object is destroyed.
    engine::GameObject* shown = engine::Instantiate(*fx, at, engine::Quaternion::identity, nullptr);
    if (!shown) return;
    shown->SetActive(true); // the group keeps its copy switched off
    engine::Object::Destroy(shown, kEffectSeconds);
}
