#pragma once
// How the engine sets up its crowd and crowd agents. Shared by the navigation system and the
// benchmark's bare-crowd baseline, so both measure the same simulation.

#include <DetourCrowd.h>

namespace engine {

struct CrowdSettings {
    // Largest agent radius the crowd handles; larger radii are clamped (with a warning).
    static constexpr float kMaxAgentRadius = 1.5f;
    // Longest corridor a crowd agent keeps (polygons); longer paths are followed in pieces.
    static constexpr int kMaxCorridor = 255;

    // Sets the avoidance quality used by every agent (avoidance type 0).
    static void Configure(dtCrowd& crowd);

    // Crowd parameters of one agent.
    //  @param[in] radius       [Limit: 0 < radius <= kMaxAgentRadius]
    //  @param[in] priority     Avoidance priority [0, 99]; lower numbers keep their course, higher
    //                          numbers give way more (it scales the separation weight).
    //  @param[in] filterSlot   Query filter index of the crowd [0, DT_CROWD_MAX_QUERY_FILTER_TYPE).
    //  @param[in] separation   Keep a distance from neighbours. Only for agents under way: near its
    //                          goal the pull of neighbours would hold an agent off its spot.
    static dtCrowdAgentParams AgentParams(float radius, float height, float maxSpeed, float acceleration,
                                          int priority, int filterSlot, bool separation);
};

} // namespace engine
