#pragma once

namespace engine {

// Registers NavMeshFloor, NavMeshObstacle and NavMeshAgent with their level-data fields
// (idempotent). Floors and obstacles wake before other components so the first agent or query
// of a level sees the whole floor.
void RegisterNavigationTypes();

} // namespace engine
