#pragma once
// Shared by the navigation tests: an engine with the navigation types registered and helpers that
// lay out floors, obstacles and agents the way level data would.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/nav/NavMeshObstacle.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/nav/NavigationTypes.h"

#include <gtest/gtest.h>

#include <string>

namespace nav_test {

using engine::Vector3;

constexpr float kFrame = 1.0f / 60.0f;
// The build's default agent radius keeps walkable space this far from holes and edges.
constexpr float kClearance = 0.3f;
// Mesh heights are exact to the cell height; positions are compared with this.
constexpr float kHeightSlack = 0.06f;

inline int AllBut(int area) {
    return ~(1 << area);
}

class NavFixture : public ::testing::Test {
protected:
    NavFixture() {
        engine::RegisterPlatformTypes();
        engine::RegisterNavigationTypes();
        engine::NavMesh::ResetAreas();
    }
    ~NavFixture() override { engine::NavMesh::ResetAreas(); }

    engine::GameObject& Floor(const Vector3& center, const Vector3& size,
                              const std::string& area = "Walkable") {
        engine::GameObject& go = engine::GameObject::Create("Floor");
        go.transform().SetPosition(center);
        // Fields are read when the mesh is next built (at first use), so setting them now counts.
        auto& floor = go.AddComponent<engine::NavMeshFloor>();
        floor.size = size;
        floor.area = area;
        return go;
    }

    engine::GameObject& Obstacle(const Vector3& center, const Vector3& size) {
        engine::GameObject& go = engine::GameObject::Create("Obstacle");
        go.transform().SetPosition(center);
        go.AddComponent<engine::NavMeshObstacle>().size = size;
        return go;
    }

    // The usual room: a 20 x 20 m floor at y = 0 with a 2 x 3 x 2 m pillar in the middle.
    void RoomWithPillar() {
        Floor(Vector3::zero, Vector3(20, 0, 20));
        Obstacle(Vector3(0, 1.5f, 0), Vector3(2, 3, 2));
    }

    engine::NavMeshAgent& Agent(const Vector3& position, const std::string& name = "Agent") {
        engine::GameObject& go = engine::GameObject::Create(name);
        go.transform().SetPosition(position);
        return go.AddComponent<engine::NavMeshAgent>();
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            engine_.Step(kFrame);
    }

    // Runs frames until `done` holds or `seconds` of game time passed; returns whether it held.
    template <class Pred> bool RunUntil(Pred done, float seconds) {
        const int frames = static_cast<int>(seconds / kFrame);
        for (int i = 0; i < frames; ++i) {
            engine_.Step(kFrame);
            if (done()) return true;
        }
        return done();
    }

    static bool OnMeshAt(const Vector3& p) {
        engine::NavMeshHit hit;
        return engine::NavMesh::SamplePosition(p, hit, 0.05f, engine::NavMesh::AllAreas);
    }

    static float Flat(const Vector3& a, const Vector3& b) {
        return Vector3::Distance(Vector3(a.x, 0, a.z), Vector3(b.x, 0, b.z));
    }

    engine::Engine engine_;
};

} // namespace nav_test
