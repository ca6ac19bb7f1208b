#pragma once
// A small venue built in code: a floor with a navigation mesh, the queue groups, an exit volume and
// a character pool with one visitor template.

#include "game/venue/ClientAIController.h"
#include "game/venue/ClientsCreator.h"
#include "game/venue/ClientsExitController.h"
#include "game/venue/ExitPoint.h"
#include "game/venue/NPCPoolManagerSequencial.h"
#include "game/venue/QueueController.h"
#include "game/venue/QueuesManager.h"
#include "game/venue/VenueTypes.h"
#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/present/Animator.h"
#include "platform/services/Random.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace venue_test {

using engine::GameObject;
using engine::Vector3;
constexpr float kFrame = 1.0f / 60.0f;

class VenueFixture : public ::testing::Test {
protected:
    VenueFixture() {
        engine::RegisterPlatformTypes();
        RegisterVenueTypes();
        engine::NavMesh::ResetAreas();
        engine::Random::Seed(1234);
        GameObject& floor = GameObject::Create("Floor");
        auto& f = floor.AddComponent<engine::NavMeshFloor>();
        f.size = Vector3(30, 0, 30);
    }
    ~VenueFixture() override { engine::NavMesh::ResetAreas(); }

    // A counter whose computed slots start at `first` and step back 1 m along -Z.
    QueueController& Counter(const std::string& name, const Vector3& first, int maxCount,
                             bool purchased = true) {
        GameObject& go = GameObject::Create(name);
        GameObject& slot0 = GameObject::Create(name + "_First", &go.transform());
        slot0.transform().SetPosition(first);
        auto& q = go.AddComponent<QueueController>();
        q.firstPositionInQueue = &slot0.transform();
        q.stepPositionsInQueue = 1.0f;
        q.clientsQueueMaxCount = maxCount;
        q.purchased = purchased;
        return q;
    }

    template <class M> M& Manager(std::initializer_list<QueueController*> counters) {
        auto& m = GameObject::Create("Manager").AddComponent<M>();
        for (QueueController* q : counters)
            m.queueControllers.emplace_back(q);
        return m;
    }

    // The exit: a target transform and a trigger volume around it.
    ClientsExitController& Exit(const Vector3& at) {
        GameObject& go = GameObject::Create("Exit");
        go.transform().SetPosition(at);
        auto& exit = go.AddComponent<ClientsExitController>();
        exit.clientExitPosition = &go.transform();
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.isTrigger = true;
        box.size = Vector3(2, 2, 2);
        return exit;
    }

    // A switched-off character template of `type`: agent, kinematic body, box collider and a
    // visitor brain walking at 3 m/s.
    GameObject& CharacterTemplate(const std::string& name, NPCType type) {
        GameObject& tpl = GameObject::Create(name);
        tpl.SetActive(false);
        auto& agent = tpl.AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.3f;
        agent.speed = 3.0f;
        auto& body = tpl.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        tpl.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        auto& ai = tpl.AddComponent<ClientAIController>();
        ai.speedMove = 3.0f;
        ai.npcType = type;
        return tpl;
    }

    // A character pool over the given templates of each type (empty lists allowed), with its cap.
    NPCPoolManagerSequencial& PoolOf(const std::vector<GameObject*>& clients,
                                     const std::vector<GameObject*>& vips = {},
                                     const std::vector<GameObject*>& cars = {}, int maxPoolSize = 30) {
        GameObject& go = GameObject::Create("PoolManager");
        go.SetActive(false); // fields first, then Awake makes the pools
        auto& pool = go.AddComponent<NPCPoolManagerSequencial>();
        pool.maxPoolSize = maxPoolSize;
        for (GameObject* t : clients)
            pool.clientPrefabs.emplace_back(t);
        for (GameObject* t : vips)
            pool.clientVIPPrefabs.emplace_back(t);
        for (GameObject* t : cars)
            pool.clientCarPrefabs.emplace_back(t);
        go.SetActive(true);
        return pool;
    }

    // A visitor standing at `at`: agent at 3 m/s, kinematic body, box volume, animator and brain.
    ClientAIController& WalkingVisitor(const std::string& name, const Vector3& at,
                                       NPCType type = NPCType::Client) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        auto& agent = go.AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.3f;
        agent.speed = 3.0f;
        auto& body = go.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        go.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        go.AddComponent<engine::Animator>();
        auto& ai = go.AddComponent<ClientAIController>();
        ai.npcType = type;
        ai.speedMove = 3.0f;
        return ai;
    }

    // A point in the level (spawn points, exits).
    engine::Transform& Point(const std::string& name, const Vector3& at) {
        GameObject& go = GameObject::Create(name);
        go.transform().SetPosition(at);
        return go.transform();
    }

    // Steps frames until `done` holds (tested after each frame) or `maxFrames` ran.
    bool StepUntil(const std::function<bool()>& done, int maxFrames) {
        for (int i = 0; i < maxFrames; ++i) {
            engine_.Step(kFrame);
            if (done()) return true;
        }
        return false;
    }

    NPCPoolManagerSequencial& Pool() {
        return PoolOf({&CharacterTemplate("VisitorTemplate", NPCType::Client)});
    }

    int ActiveClients(const NPCPoolManagerSequencial& pool) const {
        int n = 0;
        auto it = pool.pools.find(NPCType::Client);
        if (it == pool.pools.end()) return 0;
        for (const auto& c : it->second)
            if (c && c->activeSelf()) ++n;
        return n;
    }

    int ActiveOf(const NPCPoolManagerSequencial& pool, NPCType type) const {
        int n = 0;
        auto it = pool.pools.find(type);
        if (it == pool.pools.end()) return 0;
        for (const auto& c : it->second)
            if (c && c->activeSelf()) ++n;
        return n;
    }

    engine::Engine engine_;
};

} // namespace venue_test
