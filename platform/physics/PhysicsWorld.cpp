/*
 * Steps rigid bodies, finds trigger contacts and sends their hooks, and answers ray and sphere
 * queries. Colliders and bodies register themselves by pointer and hold their own index in the
 * slot lists. FixedStep snapshots each collider into entries_, moves the bodies, refreshes the
 * entries of those that moved, then compares the new contacts with the last step's to choose
 * hooks. Hooks run last, from handles and serials, because game code may change the registrations
 * while they are sent. Queries read the colliders directly and so see poses as they are at the
 * call, not as they were at the last step.
 */
#include "platform/physics/PhysicsWorld.h"

#include "platform/core/Debug.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Rigidbody.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far above its old lowest point a falling body looks for the ground, so a body resting
// exactly on a surface finds it again next step.
constexpr float kLandingSkin = 0.05f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

bool ValidLayer(int layer) {
    return layer >= 0 && layer < 32;
}

// Puts the lower serial in the high half, so one pair has one key and keys sort by the older
// collider first. Serials 2 and 5 give 0x0000000200000005, which comes before the key of 3 and 4.
uint64_t PairKey(uint32_t lowSerial, uint32_t highSerial) {
    return (uint64_t(lowSerial) << 32) | highSerial;
}

} // namespace

PhysicsWorld::PhysicsWorld() : gravity_(0.0f, -9.81f, 0.0f) {
    // Every layer pair collides by default. The rows must be filled before ApplyTo, which only
    // clears bits for the ignored pairs.
    for (uint32_t& row : collides_)
        row = 0xFFFFFFFFu;
    PhysicsSettings::ApplyTo(*this);
}

PhysicsWorld::~PhysicsWorld() {
    // Normally every collider has left before the engine drops its systems.
    for (Collider* c : colliders_) {
        // With slot_ at -1, a later RemoveCollider or RemoveBody returns early if the object
        // outlives this world.
        c->slot_ = -1;
        c->body_ = nullptr;
    }
    for (Rigidbody* b : bodies_)
        b->slot_ = -1;
}

// ---- settings ----

void PhysicsWorld::SetGravity(const Vector3& gravity) {
    if (!Finite(gravity)) {
        Debug::LogError("Physics: gravity must be a finite vector; unchanged");
        return;
    }
    gravity_ = gravity;
}

void PhysicsWorld::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Debug::LogError("Physics: IgnoreLayerCollision(" + std::to_string(layerA) + ", " +
                        std::to_string(layerB) + ") needs layers 0..31; unchanged");
        return;
    }
    // Both rows change together so the matrix stays symmetric and LayersCollide gives the same
    // answer in either order. Ignoring 8 and 9 clears bit 9 in row 8 and bit 8 in row 9; for a
    // layer with itself both writes hit the same bit.
    const uint32_t bitA = uint32_t(1) << layerA, bitB = uint32_t(1) << layerB;
    if (ignore) {
        collides_[layerA] &= ~bitB;
        collides_[layerB] &= ~bitA;
    } else {
        collides_[layerA] |= bitB;
        collides_[layerB] |= bitA;
    }
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layerA, int layerB) const {
    if (!ValidLayer(layerA) || !ValidLayer(layerB)) {
        Debug::LogError("Physics: GetIgnoreLayerCollision(" + std::to_string(layerA) + ", " +
                        std::to_string(layerB) + ") needs layers 0..31");
        // A bad layer number reads as "not ignored".
        return false;
    }
    return !LayersCollide(layerA, layerB);
}

// Does no range check: both layers must be in 0..31, or the row index and the shift are invalid.
// Callers check the number first or use Entry::layer, which is already brought into range.
bool PhysicsWorld::LayersCollide(int a, int b) const {
    return (collides_[a] >> b) & 1u;
}

// ---- registration ----

void PhysicsWorld::AddCollider(Collider& collider) {
    if (collider.slot_ >= 0) return;
    collider.slot_ = static_cast<int>(colliders_.size());
    // Each registration takes a new serial, so a collider that leaves and returns counts as a new
    // one: old pair keys and queued hooks no longer match it.
    collider.serial_ = nextSerial_++;
    collider.body_ = collider.GetComponentInParent<Rigidbody>();
    colliders_.push_back(&collider);
}

void PhysicsWorld::RemoveCollider(Collider& collider) {
    const int slot = collider.slot_;
    if (slot < 0 || slot >= static_cast<int>(colliders_.size()) || colliders_[slot] != &collider) return;
    // The last collider fills the gap, so removal needs no shifting but changes slot order;
    // anything that needs a stable order uses serial_ instead. When the collider is itself the
    // last, this assigns it to itself, which is why its slot_ is set to -1 only afterwards.
    colliders_[slot] = colliders_.back();
    colliders_[slot]->slot_ = slot;
    colliders_.pop_back();
    collider.slot_ = -1;
    collider.body_ = nullptr;
    // Its contacts end without hooks (see the header).
    contacts_.erase(std::remove_if(contacts_.begin(), contacts_.end(),
                                   [&](const Contact& c) { return c.a == &collider || c.b == &collider; }),
                    contacts_.end());
}

void PhysicsWorld::AddBody(Rigidbody& body) {
    if (body.slot_ >= 0) return;
    body.slot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&body);
    // Colliders already registered below this body may have had no body or one further up, so they
    // look again now.
    RefreshBodiesBelow(body.transform(), nullptr);
}

void PhysicsWorld::RemoveBody(Rigidbody& body) {
    const int slot = body.slot_;
    if (slot < 0 || slot >= static_cast<int>(bodies_.size()) || bodies_[slot] != &body) return;
    bodies_[slot] = bodies_.back();
    bodies_[slot]->slot_ = slot;
    bodies_.pop_back();
    body.slot_ = -1;
    // The leaving body is passed along because it can still be found on its object while it is
    // being removed.
    RefreshBodiesBelow(body.transform(), &body);
}

// Colliders at or below `root` (and any still pointing at `leaving`) look up their body again.
void PhysicsWorld::RefreshBodiesBelow(const Transform& root, const Rigidbody* leaving) {
    for (Collider* c : colliders_) {
        // When a body is added, leaving is null, so colliders without a body look again too,
        // wherever they are; that costs time but changes nothing for them.
        if (c->body_ != leaving && !c->transform().IsChildOf(root)) continue;
        c->body_ = nullptr;
        for (Rigidbody* candidate : c->gameObject().GetComponentsInParent<Rigidbody>()) {
            if (candidate != leaving) {
                c->body_ = candidate;
                break;
            }
        }
    }
}

// ---- the step ----

void PhysicsWorld::UpdateEntry(int slot) {
    Collider& c = *colliders_[slot];
    Entry& e = entries_[slot];
    e.shape = c.WorldShape();
    e.usable = e.shape.finite();
    if (!e.usable && !c.warnedPose_) {
        c.warnedPose_ = true;
        Debug::LogWarning("Physics: collider on '" + c.gameObject().name() +
                          "' has a non-finite position or size; it takes no part until fixed");
    }
    e.body = c.body_;
    e.trigger = c.isTrigger;
    const GameObject& self = c.gameObject();
    // The body's object counts as well, since Send also delivers to it; when it is the collider's
    // own object, the first test has covered it.
    e.listens = self.HearsTriggers() ||
                (c.body_ && &c.body_->gameObject() != &self && c.body_->gameObject().HearsTriggers());
    const int layer = c.gameObject().layer();
    if (!ValidLayer(layer) && !c.warnedLayer_) {
        c.warnedLayer_ = true;
        Debug::LogWarning("Physics: '" + c.gameObject().name() + "' is on layer " + std::to_string(layer) +
                          ", outside 0..31; counted as layer 0");
    }
    e.layer = ValidLayer(layer) ? layer : 0;
}

void PhysicsWorld::FixedStep() {
    const float dt = Time::fixedDeltaTime;
    // Written as a negated comparison so that NaN is refused along with zero and negative steps.
    if (!(dt > 0.0f) || !std::isfinite(dt)) return;

    for (Rigidbody* b : bodies_) {
        b->hasSolid_ = false;
        // Infinity is the starting value for the minimum taken below. It remains for a body with
        // no usable solid collider, and hasSolid_ keeps Land from being called with it.
        b->bottom_ = Mathf::Infinity;
    }
    entries_.resize(colliders_.size());
    ground_.clear();
    for (int slot = 0; slot < static_cast<int>(colliders_.size()); ++slot) {
        UpdateEntry(slot);
        const Entry& e = entries_[slot];
        if (!e.usable || e.trigger) continue;
        if (!e.body) {
            // Only solid colliders without a body count as ground, so falling bodies land on
            // static surfaces and not on each other.
            ground_.push_back(slot);
        } else {
            e.body->hasSolid_ = true;
            e.body->bottom_ = Mathf::Min(e.body->bottom_, e.shape.aabb.min().y);
        }
    }

    // Needs ground_, bottom_ and hasSolid_ from the loop above, which describe the poses before
    // this move.
    IntegrateBodies(dt);
    for (int slot = 0; slot < static_cast<int>(colliders_.size()); ++slot) {
        if (entries_[slot].body && entries_[slot].body->moved_) UpdateEntry(slot);
    }

    FindContacts();
    QueueHooks();
    SendHooks();
}

void PhysicsWorld::IntegrateBodies(float dt) {
    for (Rigidbody* body : bodies_) {
        body->moved_ = false;
        Transform& t = body->transform();
        const Vector3 before = t.position();
        const Quaternion beforeRotation = t.rotation();
        Vector3 position = before;
        Quaternion rotation = beforeRotation;
        if (body->isKinematic) {
            if (body->hasMovePosition_) position = body->movePosition_;
            if (body->hasMoveRotation_) rotation = body->moveRotation_;
            body->resting_ = false;
        } else {
            // A requested position replaces the old one as the start of the fall, so a body moved
            // downwards by request is not taken to have fallen that distance.
            const Vector3 start = body->hasMovePosition_ ? body->movePosition_ : before;
            body->Integrate(dt, gravity_, position, rotation);
            body->resting_ = false;
            if (body->detectCollisions && body->hasSolid_ && position.y < start.y) {
                // The offset comes from the pose before the move: with the position at 1.0 and the
                // lowest point at 0.5 it is -0.5.
                Land(*body, start.y, body->bottom_ - before.y, position);
            }
        }
        body->ClearAccumulators();
        // An unchanged pose is not written back and leaves moved_ false, which spares the body's
        // colliders a second UpdateEntry.
        if (position != before) {
            t.SetPosition(position);
            body->moved_ = true;
        }
        if (rotation != beforeRotation) {
            t.SetRotation(rotation);
            body->moved_ = true;
        }
    }
}

// Lowers `to` onto the first static solid surface that the body's lowest point (`bottomOffset`
// below or above its position, which was `startY` high) passes through on the way down.
void PhysicsWorld::Land(Rigidbody& body, float startY, float bottomOffset, Vector3& to) {
    // One ray goes straight down at the target x and z. With startY 1.0, an offset of -0.5 and a
    // target height of 0.4, it starts at 0.55 and may run 0.65, down to the new lowest point at
    // -0.1. A floor at 0 is hit at 0.55, so the position becomes 0.55 - 0.55 + 0.5 = 0.5 and the
    // lowest point lies on the floor.
    const Vector3 origin(to.x, startY + bottomOffset + kLandingSkin, to.z);
    float best = origin.y - (to.y + bottomOffset);
    int layer = body.gameObject().layer();
    if (!ValidLayer(layer)) layer = 0;
    bool hit = false;
    for (int slot : ground_) {
        const Entry& e = entries_[slot];
        if (!LayersCollide(layer, e.layer)) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (RaycastShape(e.shape, origin, Vector3::down, best, distance, normal)) {
            // Each hit becomes the limit for the next cast, so the highest surface under the start
            // wins.
            best = distance;
            hit = true;
        }
    }
    if (!hit) return;
    to.y = origin.y - best - bottomOffset;
    body.velocity = Vector3::zero;
    body.angularVelocity = Vector3::zero;
    body.resting_ = true;
}

void PhysicsWorld::FindContacts() {
    grid_.Reset();
    proxySlots_.clear();
    for (int slot = 0; slot < static_cast<int>(entries_.size()); ++slot) {
        const Entry& e = entries_[slot];
        if (!e.usable) continue;
        // Layers first: visitors that ignore each other never reach the pair test.
        grid_.Add(e.shape.aabb, e.body != nullptr, uint32_t(1) << e.layer, collides_[e.layer]);
        // The grid reports proxy numbers, not slots, and unusable entries get no proxy. If slot 1
        // of three is skipped, proxies 0 and 1 stand for slots 0 and 2.
        proxySlots_.push_back(slot);
    }
    found_.clear();
    grid_.ForEachOverlap(
        [this](int p, int q) {
            const Entry& a = entries_[proxySlots_[p]];
            const Entry& b = entries_[proxySlots_[q]];
            // Comparing bodies rules out two colliders on one body and also two static ones, since
            // both then hold null.
            return (a.trigger || b.trigger) && (a.listens || b.listens) && a.body != b.body &&
                   LayersCollide(a.layer, b.layer);
        },
        [this](int p, int q) {
            const int sa = proxySlots_[p], sb = proxySlots_[q];
            if (!ShapesOverlap(entries_[sa].shape, entries_[sb].shape)) return;
            Collider* a = colliders_[sa];
            Collider* b = colliders_[sb];
            // Contact keeps the older collider in a, and that order decides which side hears first
            // in SendHooks.
            if (a->serial_ > b->serial_) std::swap(a, b);
            found_.push_back(Contact{PairKey(a->serial_, b->serial_), a, b});
        });
    // QueueHooks walks this list beside contacts_, and InContact searches it by halves after the
    // swap, so both depend on the key order.
    std::sort(found_.begin(), found_.end());
}

// Compares last step's contacts with the new ones by walking two sorted lists side by side. If the
// old list holds pairs A and B and the new one B and C, the queue is exit A, enter C, stay B.
void PhysicsWorld::QueueHooks() {
    hooks_.clear();
    auto hook = [](HookKind kind, const Contact& c) {
        return Hook{kind, c.a->handle(), c.b->handle(), c.a->serial_, c.b->serial_};
    };
    // Exits first, then enters, then stays; each group in key order.
    size_t i = 0, j = 0;
    while (i < contacts_.size()) {
        while (j < found_.size() && found_[j].key < contacts_[i].key)
            ++j;
        const bool still = j < found_.size() && found_[j].key == contacts_[i].key;
        if (!still) hooks_.push_back(hook(HookKind::Exit, contacts_[i]));
        ++i;
    }
    for (int pass = 0; pass < 2; ++pass) {
        const HookKind kind = pass == 0 ? HookKind::Enter : HookKind::Stay;
        i = 0;
        for (const Contact& c : found_) {
            while (i < contacts_.size() && contacts_[i].key < c.key)
                ++i;
            const bool known = i < contacts_.size() && contacts_[i].key == c.key;
            // The first pass takes pairs that were not known and the second takes those that were,
            // so each found pair gets exactly one hook.
            if (known == (kind == HookKind::Stay)) hooks_.push_back(hook(kind, c));
        }
    }
    // Done before any hook is sent, so InContact called from a hook already answers for this step.
    // The old list goes to found_, where its storage is used again.
    contacts_.swap(found_);
}

void PhysicsWorld::SendHooks() {
    // Hooks may enable, disable or move colliders: before each side is served, both colliders must
    // still be the ones the contact was found with.
    const size_t count = hooks_.size();
    for (size_t i = 0; i < count; ++i) {
        const Hook hook = hooks_[i];
        for (int side = 0; side < 2; ++side) {
            // Looked up again for each side, because serving the first may have destroyed or
            // disabled either collider.
            Collider* a = LiveCollider(hook.a, hook.serialA);
            Collider* b = LiveCollider(hook.b, hook.serialB);
            if (!a || !b) break;
            if (side == 0) {
                Send(hook.kind, *a, *b);
            } else {
                Send(hook.kind, *b, *a);
            }
        }
    }
    hooks_.clear();
}

// The serial check matters as well as the handle: a collider disabled and enabled again inside a
// hook still resolves, but with a new serial, so its queued hooks are dropped.
Collider* PhysicsWorld::LiveCollider(Handle handle, uint32_t serial) {
    auto* c = static_cast<Collider*>(Object::Resolve(handle));
    return c && c->slot_ >= 0 && c->serial_ == serial ? c : nullptr;
}

// Every active, enabled component of `self`'s object (and of its body's object) whose class
// handles the hook hears of `other`.
void PhysicsWorld::Send(HookKind kind, Collider& self, Collider& other) {
    // targets_ is used like a stack: this call works above start and cuts back to it at the end,
    // so entries already there are kept.
    const size_t start = targets_.size();
    const uint8_t bit = kind == HookKind::Enter  ? Component::kTriggerEnter
                        : kind == HookKind::Stay ? Component::kTriggerStay
                                                 : Component::kTriggerExit;
    auto collect = [this, bit](const GameObject& go) {
        for (const Component* c : go.triggerHandlers()) {
            // Handles are collected before any hook runs, so hooks can add or remove components
            // without disturbing the walk over triggerHandlers.
            if (c->triggerHooks() & bit) targets_.push_back(c->handle());
        }
    };
    collect(self.gameObject());
    if (self.body_ && &self.body_->gameObject() != &self.gameObject()) collect(self.body_->gameObject());
    for (size_t i = start; i < targets_.size(); ++i) {
        auto* target = static_cast<Component*>(Object::Resolve(targets_[i]));
        // An earlier target may have destroyed or disabled this one, so it is checked just before
        // its call.
        if (!target || !target->isActiveAndEnabled()) continue;
        switch (kind) {
        case HookKind::Enter:
            target->OnTriggerEnter(other);
            break;
        case HookKind::Stay:
            target->OnTriggerStay(other);
            break;
        case HookKind::Exit:
            target->OnTriggerExit(other);
            break;
        }
    }
    targets_.resize(start);
}

bool PhysicsWorld::InContact(const Collider& a, const Collider& b) const {
    if (a.slot_ < 0 || b.slot_ < 0 || &a == &b) return false;
    const uint64_t key =
        a.serial_ < b.serial_ ? PairKey(a.serial_, b.serial_) : PairKey(b.serial_, a.serial_);
    const auto it = std::lower_bound(contacts_.begin(), contacts_.end(), key,
                                     [](const Contact& c, uint64_t k) { return c.key < k; });
    return it != contacts_.end() && it->key == key;
}

// ---- queries ----

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           int32_t layerMask, bool hitTriggers, RaycastHit* hit) const {
    // An infinite maxDistance is allowed; only NaN is refused.
    if (!Finite(origin) || !Finite(direction) || std::isnan(maxDistance)) {
        Debug::LogError("Physics: a cast with a non-finite origin, direction or distance hits nothing");
        return false;
    }
    const float length = direction.magnitude();
    if (!(length > 1e-12f) || maxDistance < 0.0f) return false;
    // A unit direction makes distances world lengths: from (0, 1, 0) along (0, -2, 0), a hit at
    // distance 1 lies at (0, 0, 0).
    const Vector3 dir = direction / length;
    const LayerMask mask{layerMask};
    const Collider* nearest = nullptr;
    float best = maxDistance;
    Vector3 bestNormal;
    for (const Collider* c : colliders_) {
        if ((c->isTrigger && !hitTriggers) || !mask.Contains(c->layer())) continue;
        const ColliderShape shape = c->WorldShape();
        if (!shape.finite()) continue;
        float distance = 0.0f;
        Vector3 normal;
        if (!RaycastShape(shape, origin, dir, best, distance, normal)) continue;
        // Equal distances go to the collider that joined first, so results do not depend on slots.
        if (nearest && distance == best && c->serial_ > nearest->serial_) continue;
        nearest = c;
        best = distance;
        bestNormal = normal;
    }
    if (!nearest) return false;
    if (hit) {
        hit->distance = best;
        hit->point = origin + dir * best;
        hit->normal = bestNormal;
        // The const_cast is needed because this query is const while the result hands out a
        // collider the caller may change.
        hit->collider = Ref<Collider>(const_cast<Collider*>(nearest));
    }
    return true;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius, int32_t layerMask,
                                                   bool hitTriggers) const {
    std::vector<Collider*> out;
    if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) {
        Debug::LogError("Physics: OverlapSphere needs a finite centre and a radius >= 0");
        return out;
    }
    const ColliderShape probe = ColliderShape::Sphere(center, radius);
    const LayerMask mask{layerMask};
    for (Collider* c : colliders_) {
        if ((c->isTrigger && !hitTriggers) || !mask.Contains(c->layer())) continue;
        const ColliderShape shape = c->WorldShape();
        if (shape.finite() && ShapesOverlap(probe, shape)) out.push_back(c);
    }
    // Slot order changes when colliders are removed, so the result is sorted by when they joined
    // the world.
    std::sort(out.begin(), out.end(),
              [](const Collider* a, const Collider* b) { return a->serial_ < b->serial_; });
    return out;
}

} // namespace engine
