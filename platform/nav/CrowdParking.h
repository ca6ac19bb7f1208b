#pragma once
// Which crowd agents the next crowd update would leave exactly as they are, so that it can skip
// them (CrowdAgentEdits::Park). Most of a full house stands in lines, and the crowd's update costs
// the same for an agent standing still as for one walking: its neighbour query, avoidance sampling
// and collision push. Internal to platform/nav.
//
// An agent is left alone when it is at rest (no move target, zero velocities), not against a wall,
// not overlapping anyone, no agent within its neighbour range moves (its avoidance would answer a
// moving neighbour), and no chain of bodies that may move this update can push it within the
// crowd's four collision passes. Such an agent's avoidance picks the zero velocity and nothing
// pushes it, so skipping it changes no result.

#include <DetourCrowd.h>

#include <cstdint>
#include <vector>

namespace engine {

class CrowdParking {
public:
    // Decides from the crowd's state before its update.
    //  @param[in]  indices  Crowd indices of the placed agents.
    //  @param[in]  dt       The coming update's step. [Limit: >= 0]
    //  @param[out] parked   One flag per entry of `indices`: the update may skip that agent.
    void Decide(dtCrowd& crowd, const std::vector<int>& indices, float dt, std::vector<uint8_t>& parked);

private:
    struct Entry {
        const dtCrowdAgent* ag;
        int cell;
        bool rest;   // no move target, zero velocities
        bool moves;  // may move in the coming update
        float reach; // how far this body's move and pushes can reach in the coming update
        int pass;    // the push pass whose frontier holds it; -1 while it is not moving
    };
    int CellOf(const float* p) const;
    // Drops from `candidates_` those that now move.
    void StillAtRest();
    // Calls visit(i) for every entry within `reach` (flat distance) of `p`.
    template <class Visit> void ForEachNear(const float* p, float reach, Visit&& visit) const;

    std::vector<Entry> entries_;
    std::vector<int> cellStart_;
    std::vector<int> cellItems_;
    std::vector<int> cellFill_;
    std::vector<size_t> frontier_, next_, candidates_;
    float minX_ = 0.0f, minZ_ = 0.0f, cell_ = 1.0f;
    int nx_ = 0, nz_ = 0;
};

} // namespace engine
