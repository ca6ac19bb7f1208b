#include "platform/nav/CrowdSettings.h"

#include <algorithm>
#include <cstring>

namespace engine {

void CrowdSettings::Configure(dtCrowd& crowd) {
    // Coarse adaptive sampling (one refinement pass): avoidance is most of the crowd's cost, and
    // this keeps a few hundred walking visitors well inside a frame's budget.
    dtObstacleAvoidanceParams params;
    std::memcpy(&params, crowd.getObstacleAvoidanceParams(0), sizeof(params));
    params.velBias = 0.5f;
    params.adaptiveDivs = 5;
    params.adaptiveRings = 2;
    params.adaptiveDepth = 1;
    crowd.setObstacleAvoidanceParams(0, &params);
}

dtCrowdAgentParams CrowdSettings::AgentParams(float radius, float height, float maxSpeed, float acceleration,
                                              int priority, int filterSlot, bool separation) {
    dtCrowdAgentParams p;
    std::memset(&p, 0, sizeof(p));
    p.radius = std::clamp(radius, 0.01f, kMaxAgentRadius);
    p.height = std::max(0.01f, height);
    p.maxAcceleration = std::max(0.0f, acceleration);
    p.maxSpeed = std::max(0.0f, maxSpeed);
    // Also the range of separation, so not too wide: agents would repel each other across a room.
    p.collisionQueryRange = std::max(1.5f, p.radius * 6.0f);
    p.pathOptimizationRange = p.radius * 20.0f;
    // Priority 50 (the default) gives the library's usual weight of 2.
    p.separationWeight = 0.5f + 3.0f * static_cast<float>(std::clamp(priority, 0, 99)) / 99.0f;
    p.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                    DT_CROWD_OBSTACLE_AVOIDANCE;
    if (separation) p.updateFlags |= DT_CROWD_SEPARATION;
    p.obstacleAvoidanceType = 0;
    p.queryFilterType =
        static_cast<unsigned char>(std::clamp(filterSlot, 0, DT_CROWD_MAX_QUERY_FILTER_TYPE - 1));
    p.userData = nullptr;
    return p;
}

} // namespace engine
