#pragma once
// Every write into a DetourCrowd agent's own fields, with the reason for it. The library offers
// calls for parameters and move targets but not for these, so NavCrowd edits the agent directly;
// keeping the edits here leaves one place to check when the library changes. Internal to
// platform/nav.

#include <DetourCrowd.h>
#include <DetourNavMeshQuery.h>

namespace engine {

class CrowdAgentEdits {
public:
    // Hands a path planned at once to the crowd as a finished move request. The crowd's own
    // requests go through its sliced path queue and take frames; the game expects an agent sent
    // somewhere to walk in that same frame. The fields are those the crowd's move-request update
    // sets once a path is found: the corridor, the target and its state, no replanning pending.
    //  @param[in] pathEnd    Where the corridor ends (the target, or the reachable point nearest it).
    //  @param[in] path       Polygons from the agent's to the last one. [Limit: count >= 1]
    //  @param[in] partial    The path stops short of the target for good.
    //  @param[in] targetRef  The target polygon the crowd steers for.
    //  @param[in] targetPos  The point on it.
    static void HandOverPath(dtCrowd& crowd, int index, const float* pathEnd, const dtPolyRef* path,
                             int count, bool partial, dtPolyRef targetRef, const float* targetPos);

    // Slides the agent over the mesh surface towards `target` and puts it where the slide ends:
    // for outside moves (game code moving the Transform a little) and the last step onto an
    // arrival spot. The crowd itself can only move an agent by steering it, or by removing and
    // adding it again, which drops its path.
    static void SlideTo(dtCrowd& crowd, dtNavMeshQuery& query, int index, const float* target);

    // Stands the agent still. The crowd's integration leaves velocities that shrink but never reach
    // zero, and an agent at rest must read zero; `desired` also clears the velocity it wants, so
    // the next step does not start it moving again.
    static void Stop(dtCrowd& crowd, int index, bool desired);

    // Parks an agent for one crowd update, or wakes it after. A parked agent stays in the crowd's
    // neighbour grid, so the others still see, avoid and collide with it, but the update skips
    // its own neighbour query, avoidance sampling, steering, integration and collision push. The
    // crowd has no call for that; its update skips agents whose state is not walking, and an
    // off-mesh state without an off-mesh animation running is left alone. Only for agents the
    // update would not move (CrowdParking), and always woken before anything else reads them.
    static void Park(dtCrowd& crowd, int index, bool parked);
};

} // namespace engine
