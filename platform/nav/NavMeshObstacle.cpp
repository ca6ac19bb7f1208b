/*
 * Supplies an obstacle's world-space box and lists the component with the navigation system while
 * it is enabled.
 */
#include "platform/nav/NavMeshObstacle.h"

#include "platform/core/Transform.h"
#include "platform/nav/NavigationSystem.h"

namespace engine {

NavBox NavMeshObstacle::Box() const {
    NavBox box;
    box.center = transform().position();
    box.rotation = transform().rotation();
    box.size = Vector3(Mathf::Abs(size.x), Mathf::Abs(size.y), Mathf::Abs(size.z));
    // `carve` plays no part here: NavigationSystem::CollectInput leaves out obstacles that have it
    // off.
    box.area = NavBox::kHole;
    return box;
}

void NavMeshObstacle::OnEnable() {
    if (NavigationSystem* nav = NavigationSystem::Current()) nav->AddObstacle(*this);
}

void NavMeshObstacle::OnDisable() {
    if (NavigationSystem* nav = NavigationSystem::Find()) nav->RemoveObstacle(*this);
}

} // namespace engine
