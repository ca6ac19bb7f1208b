/*
 * Gathers forces, torques and pose requests between fixed steps and turns them into a new velocity
 * and pose. The Add and Move calls just store their input; Integrate reads it, updates both
 * velocities and hands the new pose back without writing the Transform. Integrate leaves the
 * stored input in place, so ClearAccumulators has to follow it. Enabling and disabling add the
 * body to the PhysicsWorld and take it out.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Debug.h"
#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/SphereCollider.h"

#include <cmath>

namespace engine {
namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
bool Finite(const Quaternion& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

void Refuse(const Rigidbody& body, const char* what) {
    Debug::LogError(std::string("Rigidbody on '") + body.gameObject().name() + "': " + what +
                    " is not a finite vector; ignored");
}

// Zeroes world-axis components. FreezePosition is 14 = 2 + 4 + 8, so a combined flag passes all
// three single-axis tests.
void Freeze(Vector3& v, RigidbodyConstraints set, RigidbodyConstraints fx, RigidbodyConstraints fy,
            RigidbodyConstraints fz) {
    if (HasConstraint(set, fx)) v.x = 0.0f;
    if (HasConstraint(set, fy)) v.y = 0.0f;
    if (HasConstraint(set, fz)) v.z = 0.0f;
}

} // namespace

Rigidbody::~Rigidbody() {
    // A negative slot_ skips the lookup. Past it, engine and world are both null-checked, since
    // either may be gone first.
    if (slot_ < 0) return;
    if (Engine* engine = Engine::TryCurrent()) {
        if (PhysicsWorld* world = engine->FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
    }
}

void Rigidbody::OnEnable() {
    // Unlike OnDisable this has no null check, so it needs a current engine with a PhysicsWorld.
    Engine::Current().System<PhysicsWorld>().AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (Engine* engine = Engine::TryCurrent()) {
        if (PhysicsWorld* world = engine->FindSystem<PhysicsWorld>()) world->RemoveBody(*this);
    }
    // Otherwise a disabled body would still report the ground it last lay on.
    resting_ = false;
}

// Each mode has its own sum because mass and dt are applied in Integrate: a mass changed before
// the step counts for forces already added.
void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!Finite(force)) return Refuse(*this, "AddForce");
    switch (mode) {
    case ForceMode::Force:
        force_ += force;
        break;
    case ForceMode::Acceleration:
        acceleration_ += force;
        break;
    case ForceMode::Impulse:
        impulse_ += force;
        break;
    case ForceMode::VelocityChange:
        velocityChange_ += force;
        break;
    }
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    // Turned with the Transform's rotation at the time of the call; turning the body before the
    // step does not redirect the force.
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!Finite(torque)) return Refuse(*this, "AddTorque");
    switch (mode) {
    case ForceMode::Force:
        torque_ += torque;
        break;
    case ForceMode::Acceleration:
        angularAcceleration_ += torque;
        break;
    case ForceMode::Impulse:
        angularImpulse_ += torque;
        break;
    case ForceMode::VelocityChange:
        angularVelocityChange_ += torque;
        break;
    }
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(rotation() * torque, mode);
}

void Rigidbody::MovePosition(const Vector3& position) {
    if (!Finite(position)) return Refuse(*this, "MovePosition");
    // The last call before the step wins; requests do not add up as forces do.
    movePosition_ = position;
    hasMovePosition_ = true;
}

void Rigidbody::MoveRotation(const Quaternion& rotation) {
    if (!Finite(rotation)) {
        Debug::LogError("Rigidbody on '" + gameObject().name() +
                        "': MoveRotation is not a finite rotation; ignored");
        return;
    }
    moveRotation_ = rotation.normalized();
    hasMoveRotation_ = true;
}

Vector3 Rigidbody::position() const {
    return transform().position();
}
Quaternion Rigidbody::rotation() const {
    return transform().rotation();
}

// Caches the inertia per kilogram and multiplies by the mass on each call, so later mass changes
// count but later size or scale changes do not. A box is preferred over a sphere. A 2 x 1 x 1 box
// gives (2, 5, 5) / 12 per kilogram.
Vector3 Rigidbody::inertiaTensor() const {
    if (!inertiaKnown_) {
        inertiaKnown_ = true;
        unitInertia_ = Vector3(1.0f, 1.0f, 1.0f) / 6.0f; // unit cube
        const Vector3 scale = transform().lossyScale();
        // Absolute values, so a mirrored (negative) scale still gives the largest size.
        const float maxScale = Mathf::Max({Mathf::Abs(scale.x), Mathf::Abs(scale.y), Mathf::Abs(scale.z)});
        if (const auto* box = GetComponent<BoxCollider>()) {
            const Vector3 s = Vector3::Scale(box->size, scale);
            unitInertia_ =
                Vector3(s.y * s.y + s.z * s.z, s.x * s.x + s.z * s.z, s.x * s.x + s.y * s.y) / 12.0f;
        } else if (const auto* sphere = GetComponent<SphereCollider>()) {
            const float r = sphere->radius * maxScale;
            unitInertia_ = Vector3(1.0f, 1.0f, 1.0f) * (0.4f * r * r);
        }
        // A flat or empty shape would give an infinite spin.
        unitInertia_ = Vector3::Max(unitInertia_, Vector3(1e-6f, 1e-6f, 1e-6f));
    }
    return unitInertia_ * EffectiveMass();
}

// NaN fails the first test and infinity the second, so the divisor in Integrate is a positive
// finite number.
float Rigidbody::EffectiveMass() const {
    if (mass > 0.0f && std::isfinite(mass)) return mass;
    if (!warnedMass_) {
        warnedMass_ = true;
        Debug::LogWarning("Rigidbody on '" + gameObject().name() + "' has mass " + std::to_string(mass) +
                          "; using 1");
    }
    return 1.0f;
}

// Without this after a step, the same impulse would be applied again in the next one.
void Rigidbody::ClearAccumulators() {
    force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::zero;
    torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::zero;
    hasMovePosition_ = hasMoveRotation_ = false;
}

void Rigidbody::Integrate(float dt, const Vector3& gravity, Vector3& position, Quaternion& rotation) {
    position = hasMovePosition_ ? movePosition_ : transform().position();
    rotation = hasMoveRotation_ ? moveRotation_ : transform().rotation();
    const float inverseMass = 1.0f / EffectiveMass();
    using C = RigidbodyConstraints;

    // With mass 2, an impulse of 4 adds 2 m/s at once, while a force of 4 over dt 0.02 adds 0.04.
    Vector3 v = velocity + impulse_ * inverseMass + velocityChange_;
    Vector3 a = force_ * inverseMass + acceleration_;
    if (useGravity) a += gravity;
    v += a * dt;
    // Dividing instead of subtracting keeps the factor above 0, so strong drag cannot reverse the
    // motion: drag 5 at dt 0.02 gives 1 / 1.1.
    v *= 1.0f / (1.0f + Mathf::Max(0.0f, drag) * dt);
    // Done after all velocity changes and before the position advances, so gravity cannot build up
    // on a frozen axis. MovePosition still shifts one.
    Freeze(v, constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ);
    velocity = v;
    position += v * dt;

    Vector3 w = angularVelocity + angularVelocityChange_ + angularAcceleration_ * dt;
    const Vector3 momentum = angularImpulse_ + torque_ * dt;
    // Skipping zero momentum also puts off fixing the cached inertia until a torque needs it.
    if (momentum != Vector3::zero) {
        const Vector3 inertia = inertiaTensor();
        // The inertia is diagonal only in the body's frame, so the momentum is turned into it,
        // divided per axis and turned back.
        const Vector3 local = Quaternion::Inverse(rotation) * momentum;
        w += rotation * Vector3(local.x / inertia.x, local.y / inertia.y, local.z / inertia.z);
    }
    if (w == Vector3::zero) {
        angularVelocity = w;
        return;
    }
    w *= 1.0f / (1.0f + Mathf::Max(0.0f, angularDrag) * dt);
    // A negative limit switches the clamp off.
    if (maxAngularVelocity >= 0.0f) w = Vector3::ClampMagnitude(w, maxAngularVelocity);
    Freeze(w, constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ);
    angularVelocity = w;
    const float angle = w.magnitude() * dt;
    // The angle is zero when the freeze removed the whole spin, which leaves no axis to turn
    // about. Multiplying on the left turns about a world axis, and normalizing stops rounding
    // errors from piling up.
    if (angle > 0.0f) rotation = (Quaternion::AngleAxis(angle * Mathf::Rad2Deg, w) * rotation).normalized();
}

} // namespace engine
