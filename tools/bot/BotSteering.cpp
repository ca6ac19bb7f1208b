/*
 * Walks the player to a point by writing the virtual joystick. WalkTo, called again each frame
 * until it returns true, makes a plan when it has none or an outdated one, aims at the current
 * corner and lets StickFor turn that direction into stick axes. Plan gets the corners from the
 * navigation mesh and passes them through RouteAround when there are lines to keep clear of.
 * Distances here ignore height.
 */
#include "tools/bot/BotSteering.h"

#include "game/player/PlayerController.h"
#include "platform/core/Transform.h"
#include "platform/input/VirtualJoystick.h"
#include "platform/math/Mathf.h"
#include "platform/nav/NavMesh.h"

namespace bot {

namespace {

float FlatDistance(const engine::Vector3& a, const engine::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return engine::Mathf::Sqrt(dx * dx + dz * dz);
}

// Distance on the floor plane from p to the segment ab.
float PointSegment(const engine::Vector3& p, const engine::Vector3& a, const engine::Vector3& b) {
    const float abx = b.x - a.x, abz = b.z - a.z;
    const float len2 = abx * abx + abz * abz;
    // t is where p falls along ab, 0 at a and 1 at b. A segment of no length would divide by zero,
    // so it counts as the point a.
    float t = len2 > 1e-12f ? ((p.x - a.x) * abx + (p.z - a.z) * abz) / len2 : 0.0f;
    t = engine::Mathf::Clamp01(t);
    const engine::Vector3 q(a.x + abx * t, p.y, a.z + abz * t);
    return FlatDistance(p, q);
}

// The sign tells on which side of the line from o to a the point b lies; 0 means all three are on
// one line.
float Cross(const engine::Vector3& o, const engine::Vector3& a, const engine::Vector3& b) {
    return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
}

// Distance on the floor plane between the segments pq and ab (0 when they cross).
float SegmentSegment(const engine::Vector3& p, const engine::Vector3& q, const engine::Vector3& a,
                     const engine::Vector3& b) {
    const float d1 = Cross(p, q, a), d2 = Cross(p, q, b), d3 = Cross(a, b, p), d4 = Cross(a, b, q);
    // Two segments cross when each has its ends on opposite sides of the other. Touching or
    // overlapping ones give a zero here and are left to the end distances below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return 0.0f;
    return engine::Mathf::Min(engine::Mathf::Min(PointSegment(a, p, q), PointSegment(b, p, q)),
                              engine::Mathf::Min(PointSegment(p, a, b), PointSegment(q, a, b)));
}

engine::Vector3 Flat(const engine::Vector3& v) {
    return engine::Vector3(v.x, 0.0f, v.z);
}

} // namespace

// Keeps every corner in its order and only inserts detour points between them, so the route still
// ends at the last corner.
std::vector<engine::Vector3> BotSteering::RouteAround(const std::vector<engine::Vector3>& corners,
                                                      const std::vector<BotLine>& lines, float margin,
                                                      const std::function<bool(engine::Vector3&)>& onMesh) {
    if (corners.size() < 2 || lines.empty()) return corners;
    std::vector<engine::Vector3> out{corners.front()};
    for (size_t i = 1; i < corners.size(); ++i) {
        const engine::Vector3 q = corners[i];
        // After a detour the rest of the leg, from the new point to q, is tested again. The limit
        // ends the search when detours keep meeting lines; q is then added anyway.
        for (int detours = 0; detours < 3; ++detours) {
            const engine::Vector3 p = out.back();
            const BotLine* hit = nullptr;
            for (const BotLine& line : lines) {
                // A leg that starts or ends within the margin of a line cannot keep clear of it,
                // so that line is ignored.
                if (PointSegment(p, line.a, line.b) < margin || PointSegment(q, line.a, line.b) < margin)
                    continue;
                if (SegmentSegment(p, q, line.a, line.b) < margin) {
                    hit = &line;
                    break;
                }
            }
            if (!hit) break;
            const float clear = margin + 0.5f;
            engine::Vector3 along = Flat(hit->a - hit->b);
            std::vector<engine::Vector3> candidates;
            if (along.sqrMagnitude() > 1e-6f) {
                along = along.normalized();
                // One point beyond each end of the line. With margin 1 and a line from x = 0 to x
                // = 4, they lie at x = -1.5 and x = 5.5.
                candidates = {hit->a + along * clear, hit->b - along * clear};
            } else {
                // One visitor: step to either side of the leg.
                engine::Vector3 leg = Flat(q - p);
                leg = leg.sqrMagnitude() > 1e-6f ? leg.normalized() : engine::Vector3(1, 0, 0);
                const engine::Vector3 side(-leg.z, 0.0f, leg.x);
                candidates = {hit->a + side * clear, hit->a - side * clear};
            }
            bool placed = false;
            float best = 0.0f;
            engine::Vector3 detour;
            for (engine::Vector3 c : candidates) {
                c.y = p.y;
                // onMesh may move c, so the walk is measured after it.
                if (!onMesh(c)) continue;
                const float walk = FlatDistance(p, c) + FlatDistance(c, q);
                if (!placed || walk < best) {
                    placed = true;
                    best = walk;
                    detour = c;
                }
            }
            if (!placed) break;
            out.push_back(detour);
        }
        out.push_back(q);
    }
    return out;
}

engine::Vector2 BotSteering::StickFor(const engine::Vector3& direction, const engine::Vector3& forward,
                                      const engine::Vector3& right) {
    // The controller walks along forward * vertical + right * horizontal: solve that for the
    // wanted ground direction, then push the stick all the way.
    float fx = forward.x, fz = forward.z, rx = right.x, rz = right.z;
    // Zero when the two axes are parallel or missing, which leaves no single solution; world z and
    // x then stand in as forward and right, with determinant -1.
    float det = fx * rz - fz * rx;
    if (engine::Mathf::Abs(det) < 1e-4f) {
        fx = 0.0f;
        fz = 1.0f;
        rx = 1.0f;
        rz = 0.0f;
        det = -1.0f;
    }
    const float vertical = (direction.x * rz - direction.z * rx) / det;
    const float horizontal = (fx * direction.z - fz * direction.x) / det;
    engine::Vector2 stick(horizontal, vertical);
    if (stick.sqrMagnitude() < 1e-12f) return engine::Vector2::zero;
    return stick.normalized();
}

void BotSteering::Plan(const PlayerController& player, const engine::Vector3& from,
                       const engine::Vector3& target, float now) {
    engine::NavMeshPath path;
    corners_.clear();
    corner_ = 0;
    if (engine::NavMesh::CalculatePath(from, target, player.walkableMask, path) && !path.corners.empty()) {
        corners_ = path.corners;
        // The first corner is where the player stands.
        if (corners_.size() > 1) corner_ = 1;
    } else {
        // Without a path, head straight for the target, so there is at least one corner to aim at.
        corners_.push_back(target);
    }
    if (!lines_.empty()) {
        std::vector<engine::Vector3> legs(corners_.begin() + static_cast<std::ptrdiff_t>(corner_),
                                          corners_.end());
        // The leg from the player to the first corner must be checked against the lines too.
        legs.insert(legs.begin(), from);
        const int mask = player.walkableMask;
        corners_ = RouteAround(legs, lines_, def_.lineMargin, [mask](engine::Vector3& point) {
            engine::NavMeshHit hit;
            if (!engine::NavMesh::SamplePosition(point, hit, 0.5f, mask)) return false;
            point = hit.position;
            return true;
        });
        // Index 0 is the player's own position again; legs holds at least two points, so 1 is
        // valid.
        corner_ = 1;
    }
    target_ = target;
    planned_ = true;
    plannedAt_ = now;
}

bool BotSteering::WalkTo(PlayerController& player, const engine::Vector3& target, float now) {
    const engine::Vector3 pos = player.transform().position();
    if (FlatDistance(pos, target) < def_.arriveRadius) {
        Stop();
        return true;
    }
    if (!planned_ || FlatDistance(target, target_) > def_.arriveRadius ||
        now - plannedAt_ > def_.replanSeconds) {
        Plan(player, pos, target, now);
        // Each new plan restarts the stuck clock, so stuckSeconds has to be shorter than
        // replanSeconds for a halt to be noticed.
        progressAt_ = pos;
        progressTime_ = now;
    }
    // Passes several close corners in one frame but stops at the last, which keeps the index
    // valid.
    while (corner_ + 1 < corners_.size() && FlatDistance(pos, corners_[corner_]) < def_.cornerRadius)
        ++corner_;
    const engine::Vector3 aim = corners_[corner_];
    // A target just off the mesh: the path's end is as near as the player can get.
    if (corner_ + 1 == corners_.size() && FlatDistance(pos, aim) < def_.arriveRadius) {
        Stop();
        return true;
    }
    engine::Vector3 direction = aim - pos;
    direction.y = 0.0f;
    engine::VirtualJoystick::SetInput(StickFor(direction, player.forward, player.right));

    if (FlatDistance(pos, progressAt_) > def_.stuckDistance) {
        progressAt_ = pos;
        progressTime_ = now;
    } else if (now - progressTime_ > def_.stuckSeconds) {
        // stuck_ stays set for the caller, while clearing planned_ makes the next call plan afresh
        // from where the player stands.
        stuck_ = true;
        planned_ = false;
        progressTime_ = now;
    }
    return false;
}

// Lets go of the stick but keeps the plan.
void BotSteering::Stop() {
    engine::VirtualJoystick::Release();
}

// Forgets the plan and the stuck mark without touching the stick; the next WalkTo plans again.
void BotSteering::Reset() {
    planned_ = false;
    stuck_ = false;
    corners_.clear();
    corner_ = 0;
}

} // namespace bot
