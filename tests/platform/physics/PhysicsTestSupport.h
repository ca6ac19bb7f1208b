#pragma once
// Shared by the physics tests: an engine stepping exactly one fixed step per frame, objects with
// colliders and bodies, and a component that records the trigger hooks it receives.

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/level/PlatformTypes.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsTypes.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/time/Time.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace physics_test {

using namespace engine;

constexpr float kStep = 0.02f;

inline EngineDef OneFixedStepPerFrame() {
    EngineDef def;
    def.fixedDeltaTime = kStep;
    def.frameDelta = kStep;
    return def;
}

// What a recorder saw: the hook, the other collider's object, and the frame it came in.
struct Seen {
    std::string hook;
    std::string other;
    int frame;
    bool operator==(const Seen&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
    return os << s.hook << " " << s.other << " @" << s.frame;
}

class TriggerRecorder : public Behaviour {
public:
    std::vector<Seen> seen;

    void OnTriggerEnter(Collider& other) override { Note("enter", other); }
    void OnTriggerStay(Collider& other) override { Note("stay", other); }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }

    int Count(const std::string& hook) const {
        int n = 0;
        for (const Seen& s : seen)
            n += s.hook == hook;
        return n;
    }
    // "enter", "stay", "exit" or "" for what came in `frame`, joined by '+'.
    std::string At(int frame) const {
        std::string out;
        for (const Seen& s : seen) {
            if (s.frame != frame) continue;
            if (!out.empty()) out += "+";
            out += s.hook;
        }
        return out;
    }

private:
    void Note(const char* hook, Collider& other) {
        seen.push_back({hook, other.gameObject().name(), Time::frameCount});
    }
};

inline BoxCollider& AddBox(GameObject& go, const Vector3& size, bool trigger) {
    auto& box = go.AddComponent<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return box;
}

inline GameObject& MakeBox(const std::string& name, const Vector3& position, const Vector3& size,
                           bool trigger) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    AddBox(go, size, trigger);
    return go;
}

inline GameObject& MakeSphere(const std::string& name, const Vector3& position, float radius, bool trigger) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(position);
    auto& sphere = go.AddComponent<SphereCollider>();
    sphere.radius = radius;
    sphere.isTrigger = trigger;
    return go;
}

inline Rigidbody& AddKinematicBody(GameObject& go) {
    auto& body = go.AddComponent<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    return body;
}

inline PhysicsWorld& Phys() {
    return Engine::Current().System<PhysicsWorld>();
}

} // namespace physics_test
