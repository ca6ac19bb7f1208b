/*
 * Spawns one agent at level start: it snaps a fixed point to the mesh, instantiates the prefab
 * there and sends it to the origin, giving up quietly at the first step that fails.
 */
#include "game/venue/AgentSpawner.h"

#include "platform/core/GameObject.h"
#include "platform/level/Instantiate.h"
#include "platform/math/Quaternion.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"

void AgentSpawner::Start() {
    const engine::GameObject* prefab = agentPrefab.get();
    if (!prefab) return;
    engine::NavMeshHit hit;
    if (!engine::NavMesh::SamplePosition(engine::Vector3(300.0f, 20.0f, 300.0f), hit, maxSnapDistance,
                                         engine::NavMesh::AllAreas))
        return;
    engine::GameObject* walker = engine::Instantiate(*prefab, hit.position, engine::Quaternion::identity);
    if (!walker) return;
    // Switched on before the destination is set, so a prefab stored inactive still yields a
    // walking agent.
    walker->SetActive(true);
    if (engine::NavMeshAgent* agent = walker->GetComponent<engine::NavMeshAgent>())
        agent->SetDestination(engine::Vector3::zero);
}
