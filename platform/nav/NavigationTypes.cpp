/*
 * Registers the floor, obstacle and agent components with the type registry, tying each field and
 * method name to its member. The strings are the names level data uses, so changing one breaks the
 * levels that contain it.
 */
#include "platform/nav/NavigationTypes.h"

#include "platform/level/TypeRegistry.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavMeshObstacle.h"

namespace engine {
namespace {
// Shared by floors and obstacles but not given to agents. Order matters between them: adding an
// agent builds a mesh that is out of date at once, and a floor or obstacle enabled afterwards
// makes another build necessary.
constexpr int kFloorExecutionOrder = -1000;
}

void RegisterNavigationTypes() {
    TypeRegistry::Component<NavMeshFloor>("NavMeshFloor")
        .Field("size", &NavMeshFloor::size)
        .Field("area", &NavMeshFloor::area)
        .ExecutionOrder(kFloorExecutionOrder);
    TypeRegistry::Component<NavMeshObstacle>("NavMeshObstacle")
        .Field("size", &NavMeshObstacle::size)
        .Field("carve", &NavMeshObstacle::carve)
        .ExecutionOrder(kFloorExecutionOrder);
    TypeRegistry::Component<NavMeshAgent>("NavMeshAgent")
        .Field("speed", &NavMeshAgent::speed)
        .Field("angularSpeed", &NavMeshAgent::angularSpeed)
        .Field("acceleration", &NavMeshAgent::acceleration)
        .Field("radius", &NavMeshAgent::radius)
        .Field("height", &NavMeshAgent::height)
        .Field("stoppingDistance", &NavMeshAgent::stoppingDistance)
        .Field("avoidancePriority", &NavMeshAgent::avoidancePriority)
        .Field("areaMask", &NavMeshAgent::areaMask)
        .Field("updatePosition", &NavMeshAgent::updatePosition)
        .Field("updateRotation", &NavMeshAgent::updateRotation)
        .Method("ResetPath", &NavMeshAgent::ResetPath)
        .Method("SetIsStopped", &NavMeshAgent::SetIsStopped);
}

} // namespace engine
