/*
 * Keeps the list of visitors standing in a box beside the bar. The slot, position and
 * oldest-visitor queries prune it first, so their answers rest on current entries. A ticker
 * started on enable raises OnCheckReady, whose handlers can then ask for the oldest visitor.
 * Drawing a position reserves nothing: adding the visitor is a separate call, and crowding is
 * judged by where listed visitors stand now.
 */
#include "game/venue/BarFreeAreaController.h"

#include "game/venue/ClientAIController.h"
#include "platform/core/GameObject.h"
#include "platform/core/Instance.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/services/Random.h"

#include <algorithm>

void BarFreeAreaController::Awake() {
    engine::PublishInstance(instance, *this, engine::InstancePolicy::LastWins);
}

void BarFreeAreaController::OnEnable() {
    StartCoroutine(ReadyTicker());
}

engine::Sequence BarFreeAreaController::ReadyTicker() {
    while (true) {
        // The notice comes before the wait, so the first one is not held back by a full period.
        OnCheckReady.Invoke();
        // A period of 0 (or less) from the level data still waits a frame between notices.
        if (delayToCheckTransition > 0.0f)
            co_await engine::Seconds(delayToCheckTransition);
        else
            co_await engine::NextFrame();
    }
}

void BarFreeAreaController::DropStale() {
    std::erase_if(clients, [](const engine::Ref<engine::GameObject>& go) {
        if (!go || !go->activeInHierarchy()) return true;
        const ClientAIController* client = go->GetComponent<ClientAIController>();
        // A visitor given another state is still active, so the activity test alone would keep it
        // listed.
        return !client || client->curClientState != ClientState::WalkToBarFreeArea;
    });
}

bool BarFreeAreaController::CheckFreeSlotInArea() {
    DropStale();
    // With a limit of 15, a list of 14 has room for one more and a list of 15 has none.
    return static_cast<int>(clients.size()) < clientsMaxCount;
}

bool BarFreeAreaController::CheckAreaIsNotEmpty() {
    DropStale();
    return !clients.empty();
}

bool BarFreeAreaController::CheckNavMeshHit(const engine::Vector3& position) {
    engine::NavMeshHit hit;
    return engine::NavMesh::SamplePosition(position, hit, kMeshNear, engine::NavMesh::AllAreas);
}

engine::Vector3 BarFreeAreaController::GetFreePositionInArea() {
    DropStale();
    const engine::Vector3 centre = transform().position();
    // Half of the full size: centre 10 and scale 4 draw from 8 to 12. Rotation is not applied, so
    // the box stays aligned with the world axes.
    const engine::Vector3 half = transform().localScale() * 0.5f;
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const engine::Vector3 p(engine::Random::Range(centre.x - half.x, centre.x + half.x),
                                engine::Random::Range(centre.y - half.y, centre.y + half.y),
                                engine::Random::Range(centre.z - half.z, centre.z + half.z));
        if (!CheckNavMeshHit(p)) continue;
        const bool crowded =
            std::any_of(clients.begin(), clients.end(), [&p](const engine::Ref<engine::GameObject>& go) {
                // No null test is needed, since DropStale above removed the empty references.
                const engine::Vector3 at = go->transform().position();
                const float dx = at.x - p.x, dz = at.z - p.z;
                // Compares squares to avoid a root; a visitor exactly kSpacing away does not crowd
                // the point.
                return dx * dx + dz * dz < kSpacing * kSpacing;
            });
        // The drawn point itself is returned, not the mesh point found near it.
        if (!crowded) return p;
    }
    return {};
}

bool BarFreeAreaController::AddClientsToArea(engine::GameObject* client) {
    if (!client || !CheckFreeSlotInArea()) return false;
    clients.emplace_back(client);
    return true;
}

engine::GameObject* BarFreeAreaController::RemoveClientsFromArea() {
    DropStale();
    if (clients.empty()) return nullptr;
    // Fetched before the erase, which destroys the front reference and moves the others forward.
    engine::GameObject* oldest = clients.front().get();
    clients.erase(clients.begin());
    return oldest;
}

void BarFreeAreaController::RemoveClientsFromArea(engine::GameObject* client) {
    // Removes every entry of this visitor, as AddClientsToArea does not reject duplicates.
    std::erase_if(clients,
                  [client](const engine::Ref<engine::GameObject>& go) { return go.get() == client; });
}

engine::GameObject* BarFreeAreaController::GetClientFromArea() {
    DropStale();
    return clients.empty() ? nullptr : clients.front().get();
}
