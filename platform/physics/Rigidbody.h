#pragma once
// A simple rigid body for flying goods: the physics world integrates it every fixed step and writes
// the result to its Transform. Bodies do not collide with each other; a falling body with a
// non-trigger collider of its own comes to rest on top of a static non-trigger collider below it
// (no bounce, no slide). Kinematic bodies are moved only by game code and MovePosition/MoveRotation.
//
// Each fixed step of length dt, for a non-kinematic body (semi-implicit Euler):
//   v += impulses / mass + velocity changes
//   v += (gravity if useGravity + forces / mass + accelerations) * dt
//   v *= 1 / (1 + drag * dt)
//   position += v * dt
// and the same for the angular motion, with torques divided by the inertia in the body's own frame
// and the angular speed limited to maxAngularVelocity. Forces and impulses added between steps are
// applied once, at the next step.
//
// Colliders on this object or below it move with the body; their trigger contacts are also sent to
// the body's object.

#include "platform/core/Component.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"

#include <cstdint>

namespace engine {

class PhysicsWorld;

enum class ForceMode {
    Force,          // newtons, over the step, scaled by 1 / mass
    Acceleration,   // metres per second squared, over the step, ignoring mass
    Impulse,        // newton-seconds, at once, scaled by 1 / mass
    VelocityChange, // metres per second, at once, ignoring mass
};

// Axes along which the body does not move or turn (world axes). Combine with |.
enum class RigidbodyConstraints : int32_t {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};

constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    // Kilograms, > 0; another value counts as 1 (with one warning per body).
    float mass = 1.0f;
    // Damping per second of the linear and angular speed; negative counts as 0.
    float drag = 0.0f;
    float angularDrag = 0.05f;
    // Radians per second.
    float maxAngularVelocity = 7.0f;
    bool useGravity = true;
    bool isKinematic = false;
    // Off: the body falls through the ground.
    bool detectCollisions = true;
    RigidbodyConstraints constraints = RigidbodyConstraints::None;
    // World space, metres and radians per second.
    Vector3 velocity;
    Vector3 angularVelocity;

    // Vectors are in world space; the Relative forms take the body's own axes. Non-finite vectors
    // are refused with an error and change nothing.
    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    // Puts the body at this world pose at the next fixed step (then integration goes on from there).
    void MovePosition(const Vector3& position);
    void MoveRotation(const Quaternion& rotation);

    Vector3 position() const;
    Quaternion rotation() const;
    // Diagonal inertia in the body's own frame (kg m^2): a solid box or sphere of the first own
    // collider's size, else a unit cube; fixed the first time a torque needs it.
    Vector3 inertiaTensor() const;
    // Whether the body landed on the ground in the last step and has not moved off since.
    bool resting() const { return resting_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    float EffectiveMass() const;
    void ClearAccumulators();
    // Advances velocity and pose by one step; returns the new pose in `position`/`rotation`.
    void Integrate(float dt, const Vector3& gravity, Vector3& position, Quaternion& rotation);

    Vector3 force_, acceleration_, impulse_, velocityChange_;
    Vector3 torque_, angularAcceleration_, angularImpulse_, angularVelocityChange_;
    Vector3 movePosition_;
    Quaternion moveRotation_;
    bool hasMovePosition_ = false;
    bool hasMoveRotation_ = false;
    mutable bool inertiaKnown_ = false;
    mutable Vector3 unitInertia_; // per kilogram
    mutable bool warnedMass_ = false;
    bool resting_ = false;
    bool moved_ = false;  // moved by the last step
    float bottom_ = 0.0f; // lowest point of the own solid colliders this step (world y)
    bool hasSolid_ = false;
    int slot_ = -1;
};

} // namespace engine
