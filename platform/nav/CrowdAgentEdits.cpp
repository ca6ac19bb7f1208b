/*
 * Overwrites fields of live crowd agents, each looked up by index through getEditableAgent on
 * every call, with no state kept in between.
 */
#include "platform/nav/CrowdAgentEdits.h"

#include <DetourCommon.h>

namespace engine {

void CrowdAgentEdits::HandOverPath(dtCrowd& crowd, int index, const float* pathEnd, const dtPolyRef* path,
                                   int count, bool partial, dtPolyRef targetRef, const float* targetPos) {
    // Goes first: the reset clears the target fields, so running it later would wipe the values
    // written below.
    crowd.resetMoveTarget(index);
    dtCrowdAgent* ag = crowd.getEditableAgent(index);
    ag->corridor.setCorridor(pathEnd, path, count);
    ag->boundary.reset();
    ag->partial = partial;
    ag->targetRef = targetRef;
    dtVcopy(ag->targetPos, targetPos);
    ag->targetPathqRef = DT_PATHQ_INVALID;
    ag->targetReplan = false;
    ag->targetReplanTime = 0.0f;
    ag->targetState = DT_CROWDAGENT_TARGET_VALID;
}

void CrowdAgentEdits::SlideTo(dtCrowd& crowd, dtNavMeshQuery& query, int index, const float* target) {
    dtCrowdAgent* ag = crowd.getEditableAgent(index);
    ag->corridor.movePosition(target, &query, crowd.getFilter(ag->params.queryFilterType));
    // The corridor can stop short of `target` at a mesh edge; copying its position keeps agent and
    // corridor together.
    dtVcopy(ag->npos, ag->corridor.getPos());
}

void CrowdAgentEdits::Stop(dtCrowd& crowd, int index, bool desired) {
    dtCrowdAgent* ag = crowd.getEditableAgent(index);
    dtVset(ag->vel, 0.0f, 0.0f, 0.0f);
    dtVset(ag->nvel, 0.0f, 0.0f, 0.0f);
    if (desired) dtVset(ag->dvel, 0.0f, 0.0f, 0.0f);
}

void CrowdAgentEdits::Park(dtCrowd& crowd, int index, bool parked) {
    // Waking writes the walking state whatever was there before, so only a walking agent may be
    // parked.
    crowd.getEditableAgent(index)->state =
        static_cast<unsigned char>(parked ? DT_CROWDAGENT_STATE_OFFMESH : DT_CROWDAGENT_STATE_WALKING);
}

} // namespace engine
