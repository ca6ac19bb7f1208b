#pragma once
// The physics of one engine: registered colliders and bodies, stepped in the engine's fixed step
// (after the components' FixedUpdate). Get it with Engine::Current().System<PhysicsWorld>(); game
// code normally goes through Physics (Physics.h) and the components.
//
// Each fixed step:
//   1. bodies integrate (Rigidbody.h) and write their pose to their Transform;
//   2. trigger contacts are found among the enabled colliders as they stand now;
//   3. contact hooks go out: all exits, then all enters, then all stays.
//
// Trigger contacts. Two enabled colliders are in contact while their shapes touch, at least one of
// them is a trigger, at least one of them moves with a Rigidbody (kinematic or not; on the
// collider's object or a parent), they do not move with the same body, and their layers collide
// (Physics::IgnoreLayerCollision). Two static volumes never report each other, so pads, zones and
// exits placed overlapping in a level stay quiet; characters that walk into pads carry a
// (kinematic) Rigidbody.
//   - OnTriggerEnter(other) on the first step of a contact;
//   - OnTriggerStay(other) on every later step while it lasts (not on the step of the enter);
//   - OnTriggerExit(other) on the first step it no longer holds while both colliders are still
//     enabled: the shapes came apart, a trigger flag was cleared, a layer changed or was set to
//     ignore the other, or the only body went away (its component destroyed).
// Each hook goes to every active, enabled component of both colliders' objects (and of the body's
// object when the body sits on a parent) whose class handles it, `other` being the other collider; the object
// of the collider that joined the world first hears first. Within one group the contacts go in the order
// their colliders joined the world. Shapes are tested where they stand at each step, not swept: a
// body faster than a volume's depth per step can pass it unseen. A trigger on a body resting on a
// static solid (a floor) is in contact with it like with any other collider.
//
// Only pairs that someone hears are tested: a pair is skipped while neither side has a component
// whose class handles a trigger hook (GameObject::triggerHandlers). Such a pair has no contact,
// so an object that gains its first handler while overlapping hears an enter at the next step.
// The project's layer matrix (PhysicsSettings, data/physics.json) keeps visitors apart.
//
// Disabling, deactivating, destroying. A collider that leaves the world (the collider disabled, its
// object or a parent deactivated, the collider or object destroyed) ends its contacts silently:
// NEITHER side gets OnTriggerExit. Game code keeps its own state straight for such cases (a carrier
// forgets a station whose object went inactive; a pooled visitor resets when handed out again). A
// collider that comes back while still overlapping gets a fresh OnTriggerEnter at the next step. A
// hook that takes a collider out of the world cancels the hooks still due to it in that step (the
// object being served at that moment still finishes that one hook on all its components).

#include "platform/core/Engine.h"
#include "platform/physics/BroadPhaseGrid.h"
#include "platform/physics/ColliderShape.h"
#include "platform/physics/Physics.h"

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Component;
class Rigidbody;
class Transform;

class PhysicsWorld : public EngineSystem {
public:
    PhysicsWorld();
    ~PhysicsWorld() override;

    void FixedStep() override;

    // Settings of this engine (see Physics for the limits).
    Vector3 gravity() const { return gravity_; }
    void SetGravity(const Vector3& gravity);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore);
    bool GetIgnoreLayerCollision(int layerA, int layerB) const;

    // Queries (see Physics).
    bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, int32_t layerMask,
                 bool hitTriggers, RaycastHit* hit) const;
    std::vector<Collider*> OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                         bool hitTriggers) const;

    // State after the last step.
    int colliderCount() const { return static_cast<int>(colliders_.size()); }
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int contactCount() const { return static_cast<int>(contacts_.size()); }
    bool InContact(const Collider& a, const Collider& b) const;

    // Registration; called by Collider and Rigidbody as they are enabled and disabled.
    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);

private:
    struct Entry {
        ColliderShape shape;
        Rigidbody* body = nullptr;
        int layer = 0;
        bool trigger = false;
        bool usable = false;  // finite shape
        bool listens = false; // a component on its side handles trigger hooks
    };
    struct Contact {
        uint64_t key; // lower serial in the high half
        Collider* a;  // the collider with the lower serial
        Collider* b;
        bool operator<(const Contact& o) const { return key < o.key; }
    };
    enum class HookKind : unsigned char { Enter, Stay, Exit };
    struct Hook {
        HookKind kind;
        Handle a, b;
        uint32_t serialA, serialB;
    };

    static Collider* LiveCollider(Handle handle, uint32_t serial);
    bool LayersCollide(int a, int b) const;
    void UpdateEntry(int slot);
    void IntegrateBodies(float dt);
    void Land(Rigidbody& body, float startY, float bottomOffset, Vector3& to);
    void FindContacts();
    void QueueHooks();
    void SendHooks();
    void Send(HookKind kind, Collider& self, Collider& other);
    void RefreshBodiesBelow(const Transform& root, const Rigidbody* leaving);

    Vector3 gravity_;
    uint32_t collides_[32]; // bit b of collides_[a]: layers a and b interact
    uint32_t nextSerial_ = 1;

    std::vector<Collider*> colliders_; // by slot
    std::vector<Entry> entries_;       // by slot, rebuilt every step
    std::vector<Rigidbody*> bodies_;   // by slot
    std::vector<int> ground_;          // slots of static solid colliders this step

    BroadPhaseGrid grid_;
    std::vector<int> proxySlots_;
    std::vector<Contact> contacts_; // sorted by key
    std::vector<Contact> found_;
    std::vector<Hook> hooks_;
    std::vector<Handle> targets_;
};

} // namespace engine
