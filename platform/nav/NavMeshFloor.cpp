/*
 * Turns a floor component into a world-space box for the mesh builder, and keeps the component
 * listed with the navigation system while it is enabled.
 */
#include "platform/nav/NavMeshFloor.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavigationSystem.h"

namespace engine {
namespace {
constexpr int kNotWalkable = 1;
}

NavBox NavMeshFloor::Box() const {
    NavBox box;
    box.center = transform().position();
    box.rotation = transform().rotation();
    box.size = Vector3(Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z));
    box.area = NavMesh::GetAreaFromName(area);
    if (box.area < 0) {
        Debug::LogError("NavMeshFloor '" + gameObject().name() + "': unknown area '" + area +
                        "'; built as Walkable");
        box.area = 0;
    }
    // Tested after the fallback above, so an unknown name, already reset to 0, never becomes a
    // hole.
    if (box.area == kNotWalkable) box.area = NavBox::kHole;
    return box;
}

void NavMeshFloor::OnEnable() {
    if (NavigationSystem* nav = NavigationSystem::Current()) nav->AddFloor(*this);
}

void NavMeshFloor::OnDisable() {
    // Find() does not create the system, so disabling during teardown cannot bring a new one up.
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveFloor(*this);
}

} // namespace engine
