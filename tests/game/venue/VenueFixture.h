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
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/nav/NavMesh.h"
#include "platform/nav/NavMeshAgent.h"
#include "platform/nav/NavMeshFloor.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/services/Random.h"
#include "platform/core/Debug.h"

#include <cmath>
#include <functional>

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
    ~VenueFixture() override {
        engine::NavMesh::ResetAreas();
    }

    // A counter whose computed slots start at `first` and step back 1 m along -Z.
    QueueController& Counter(const std::string& name, const Vector3& first, int maxCount, bool purchased = true) {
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

    template <class M>
    M& Manager(std::initializer_list<QueueController*> counters) {
        auto& m = GameObject::Create("Manager").AddComponent<M>();
        for (QueueController* q : counters) m.queueControllers.emplace_back(q);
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

    NPCPoolManagerSequencial& Pool() {
        GameObject& tpl = GameObject::Create("VisitorTemplate");
        tpl.SetActive(false);
        auto& agent = tpl.AddComponent<engine::NavMeshAgent>();
        agent.radius = 0.3f;
        agent.speed = 3.0f;
        auto& body = tpl.AddComponent<engine::Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        tpl.AddComponent<engine::BoxCollider>().size = Vector3(0.5f, 1.8f, 0.5f);
        tpl.AddComponent<ClientAIController>().speedMove = 3.0f;
        GameObject& go = GameObject::Create("PoolManager");
        go.SetActive(false); // fields first, then Awake makes the pools
        auto& pool = go.AddComponent<NPCPoolManagerSequencial>();
        pool.clientPrefabs.emplace_back(&tpl);
        go.SetActive(true);
        return pool;
    }

    int ActiveClients(const NPCPoolManagerSequencial& pool) const {
        int n = 0;
        auto it = pool.pools.find(NPCType::Client);
        if (it == pool.pools.end()) return 0;
        for (const auto& c : it->second)
            if (c && c->activeSelf()) ++n;
        return n;
    }

    engine::Engine engine_;
};

} // namespace venue_test
