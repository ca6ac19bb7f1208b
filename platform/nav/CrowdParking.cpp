#include "platform/nav/CrowdParking.h"

#include <DetourCommon.h>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace engine {
namespace {

// The crowd's avoidance counts an agent this close to a wall as touching it (it uses 1 cm).
constexpr float kWallTouch = 0.02f;
// The crowd resolves overlaps in four passes; each pass moves a body by at most 0.35 of the
// deepest overlap it has, and a body pushed in one pass can push the next body in the following.
constexpr int kCollisionPasses = 4;
constexpr float kPushPerPass = 0.35f;
constexpr float kCellSize = 1.0f;
constexpr int kMaxCells = 1 << 16;

bool AtRest(const dtCrowdAgent& ag) {
    return ag.state == DT_CROWDAGENT_STATE_WALKING && ag.targetState == DT_CROWDAGENT_TARGET_NONE &&
           dtVlenSqr(ag.vel) == 0.0f && dtVlenSqr(ag.nvel) == 0.0f && dtVlenSqr(ag.dvel) == 0.0f;
}

// Against a wall, or about to refresh its walls (the new ones may be closer).
bool NearWall(const dtCrowdAgent& ag) {
    const float refresh = 0.9f * 0.25f * ag.params.collisionQueryRange;
    if (dtVdist2DSqr(ag.npos, ag.boundary.getCenter()) > refresh * refresh) return true;
    for (int i = 0; i < ag.boundary.getSegmentCount(); ++i) {
        const float* s = ag.boundary.getSegment(i);
        float t = 0.0f;
        if (dtDistancePtSegSqr2D(ag.npos, s, s + 3, t) < kWallTouch * kWallTouch) return true;
    }
    return false;
}

} // namespace

int CrowdParking::CellOf(const float* p) const {
    const int x = std::clamp(static_cast<int>((p[0] - minX_) / cell_), 0, nx_ - 1);
    const int z = std::clamp(static_cast<int>((p[2] - minZ_) / cell_), 0, nz_ - 1);
    return z * nx_ + x;
}

void CrowdParking::StillAtRest() {
    size_t kept = 0;
    for (size_t j : candidates_) {
        if (!entries_[j].moves) candidates_[kept++] = j;
    }
    candidates_.resize(kept);
}

template <class Visit> void CrowdParking::ForEachNear(const float* p, float reach, Visit&& visit) const {
    const int x0 = std::max(0, static_cast<int>(std::floor((p[0] - reach - minX_) / cell_)));
    const int x1 = std::min(nx_ - 1, static_cast<int>(std::floor((p[0] + reach - minX_) / cell_)));
    const int z0 = std::max(0, static_cast<int>(std::floor((p[2] - reach - minZ_) / cell_)));
    const int z1 = std::min(nz_ - 1, static_cast<int>(std::floor((p[2] + reach - minZ_) / cell_)));
    for (int z = z0; z <= z1; ++z) {
        for (int x = x0; x <= x1; ++x) {
            const size_t c = static_cast<size_t>(z * nx_ + x);
            for (int k = cellStart_[c]; k < cellStart_[c + 1]; ++k) {
                const size_t i = static_cast<size_t>(cellItems_[static_cast<size_t>(k)]);
                if (dtVdist2DSqr(p, entries_[i].ag->npos) <= reach * reach) visit(i);
            }
        }
    }
}

void CrowdParking::Decide(dtCrowd& crowd, const std::vector<int>& indices, float dt,
                          std::vector<uint8_t>& parked) {
    parked.assign(indices.size(), 0);
    entries_.clear();
    float maxX = -FLT_MAX, maxZ = -FLT_MAX, rMax = 0.0f, rangeMax = 0.0f;
    minX_ = FLT_MAX;
    minZ_ = FLT_MAX;
    bool anyRest = false;
    for (int index : indices) {
        const dtCrowdAgent* ag = crowd.getAgent(index);
        if (!std::isfinite(ag->npos[0]) || !std::isfinite(ag->npos[2])) return;
        const bool rest = AtRest(*ag);
        // Not calm yet: it may move this update.
        entries_.push_back({ag, 0, rest, !rest});
        anyRest = anyRest || rest;
        minX_ = std::min(minX_, ag->npos[0]);
        minZ_ = std::min(minZ_, ag->npos[2]);
        maxX = std::max(maxX, ag->npos[0]);
        maxZ = std::max(maxZ, ag->npos[2]);
        rMax = std::max(rMax, ag->params.radius);
        rangeMax = std::max(rangeMax, ag->params.collisionQueryRange);
    }
    if (!anyRest) return;

    cell_ = kCellSize;
    while ((std::floor((maxX - minX_) / cell_) + 1.0f) * (std::floor((maxZ - minZ_) / cell_) + 1.0f) >
           kMaxCells)
        cell_ *= 2.0f;
    nx_ = static_cast<int>((maxX - minX_) / cell_) + 1;
    nz_ = static_cast<int>((maxZ - minZ_) / cell_) + 1;
    const size_t cells = static_cast<size_t>(nx_) * static_cast<size_t>(nz_);
    cellStart_.assign(cells + 1, 0);
    for (Entry& e : entries_) {
        e.cell = CellOf(e.ag->npos);
        ++cellStart_[static_cast<size_t>(e.cell) + 1];
    }
    for (size_t c = 0; c < cells; ++c)
        cellStart_[c + 1] += cellStart_[c];
    cellItems_.resize(entries_.size());
    cellFill_.assign(cellStart_.begin(), cellStart_.end() - 1);
    for (size_t i = 0; i < entries_.size(); ++i)
        cellItems_[static_cast<size_t>(cellFill_[static_cast<size_t>(entries_[i].cell)]++)] =
            static_cast<int>(i);

    // Against a wall or overlapping someone (the crowd pushes bodies whose centres are no farther
    // apart than their radii), an agent at rest may still move.
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        if (e.moves) continue;
        if (NearWall(*e.ag)) {
            e.moves = true;
            continue;
        }
        ForEachNear(e.ag->npos, e.ag->params.radius + rMax, [&](size_t j) {
            const float room = e.ag->params.radius + entries_[j].ag->params.radius;
            if (j != i && dtVdist2DSqr(e.ag->npos, entries_[j].ag->npos) <= room * room) e.moves = true;
        });
    }
    // From here on each rule is asked from whichever side is smaller: the movers looking for those
    // at rest near them, or those still at rest looking for movers near them. Both give the same
    // answer; a full house has few of one or the other.
    candidates_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (!entries_[i].moves) candidates_.push_back(i);
    }
    if (candidates_.empty()) return;

    // A neighbour that moves at the start turns the avoidance of one at rest away from standing
    // still: those within their own neighbour range of a moving agent move too.
    frontier_.clear();
    for (size_t i = 0; i < entries_.size(); ++i) {
        if (dtVlenSqr(entries_[i].ag->vel) != 0.0f) frontier_.push_back(i);
    }
    if (frontier_.size() <= candidates_.size()) {
        for (size_t i : frontier_) {
            const dtCrowdAgent& ag = *entries_[i].ag;
            ForEachNear(ag.npos, rangeMax, [&](size_t j) {
                const float range = entries_[j].ag->params.collisionQueryRange;
                if (!entries_[j].moves && dtVdist2DSqr(ag.npos, entries_[j].ag->npos) <= range * range)
                    entries_[j].moves = true;
            });
        }
    } else {
        for (size_t j : candidates_) {
            const dtCrowdAgent& ag = *entries_[j].ag;
            bool near = false;
            ForEachNear(ag.npos, ag.params.collisionQueryRange,
                        [&](size_t i) { near = near || dtVlenSqr(entries_[i].ag->vel) != 0.0f; });
            entries_[j].moves = near;
        }
    }

    // Pushes: a body that moves can reach those it comes to overlap, one body further per pass.
    frontier_.clear();
    float reachMax = 0.0f;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry& e = entries_[i];
        const float speed = std::max(dtVlen(e.ag->vel), e.ag->params.maxSpeed);
        const float travel = (speed + e.ag->params.maxAcceleration * dt) * dt;
        const float push = kPushPerPass * static_cast<float>(kCollisionPasses) * (e.ag->params.radius + rMax);
        e.reach = e.ag->params.radius + rMax + travel + push;
        e.pass = -1;
        if (e.moves) {
            e.pass = 0;
            frontier_.push_back(i);
            reachMax = std::max(reachMax, e.reach);
        }
    }
    for (int pass = 0; pass < kCollisionPasses && !frontier_.empty(); ++pass) {
        StillAtRest();
        if (candidates_.empty()) break;
        next_.clear();
        float nextReachMax = 0.0f;
        const auto reached = [&](size_t j) {
            entries_[j].moves = true;
            entries_[j].pass = pass + 1;
            next_.push_back(j);
            nextReachMax = std::max(nextReachMax, entries_[j].reach);
        };
        if (frontier_.size() <= candidates_.size()) {
            for (size_t i : frontier_) {
                ForEachNear(entries_[i].ag->npos, entries_[i].reach, [&](size_t j) {
                    if (!entries_[j].moves) reached(j);
                });
            }
        } else {
            // Marks made in this pass join the next pass's frontier only, as in the other order.
            for (size_t j : candidates_) {
                const float* p = entries_[j].ag->npos;
                bool near = false;
                ForEachNear(p, reachMax, [&](size_t i) {
                    near = near || (entries_[i].pass == pass && dtVdist2DSqr(entries_[i].ag->npos, p) <=
                                                                    entries_[i].reach * entries_[i].reach);
                });
                if (near) reached(j);
            }
        }
        frontier_.swap(next_);
        reachMax = nextReachMax;
    }
    for (size_t i = 0; i < entries_.size(); ++i)
        parked[i] = entries_[i].rest && !entries_[i].moves ? 1 : 0;
}

} // namespace engine
