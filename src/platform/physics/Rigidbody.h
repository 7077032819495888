#pragma once

#include "platform/core/Enum.h"
#include "platform/scene/Component.h"

#include <cstdint>
#include <optional>

namespace gatewake {

/// Axes along which a body does not move, or about which it does not turn, in world space.
enum class BodyLocks {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Rotation = 56,
};
GATEWAKE_FLAGS(BodyLocks);

/// What the physics step keeps of a body from one step to the next.
struct BodyMotion {
    Vec3 velocity;
    /// Degrees a second.
    Vec3 angularVelocity;
    Vec3 pendingImpulse;
    Vec3 pendingForce;
    Vec3 pendingTorque;
    std::optional<Vec3> targetPosition;
    /// Code moved the object since the body last wrote its pose.
    bool isPoseStale = true;
    /// The body is writing its own pose, and must not take that for a move by code.
    bool isWritingPose = false;
    /// The place in the simulation; -1 when absent.
    int slot = -1;
};

/// Makes its object move as a solid body: pushed by forces and impulses and by what it runs into, slowed only by its
/// own drag, never pulled by gravity. Its shape is made of the solid colliders on its object and below it. The body
/// writes its pose through the transform in each physics step, and code may move the object too: the body carries on
/// from there with its velocity.
///
/// Velocities are world units and degrees a second. Forces and impulses take effect in the next physics step. The
/// body turns about its object's origin with the inertia of its solids, which share its mass by volume (see
/// `InertiaPerMass`); a body without solids turns as if its mass lay one unit out.
///
/// The class is final, so that `FindOn` tells a body among an object's components by its exact kind rather than by a
/// cast, which the physics step would otherwise make for every body and collider it looks up.
class Rigidbody final : public Component {
public:
    /// A drag of d takes d·dt of the speed off in each step as v / (1 + d·dt), so that a steady force F gives a top
    /// speed of F / d / mass, and a body coasting at v comes to rest after v / d units.
    float Drag = 0;
    float AngularDrag = 0;
    /// May change at any time, keeping the velocity.
    float Mass = 1;
    /// A kinematic body is moved only by code, and pushes dynamic ones without being pushed back.
    bool IsKinematic = false;
    BodyLocks Locks = BodyLocks::None;

    void Describe(Fields& fields) override;

    /// The body on the object whose destruction is not pending, or none: a body being replaced is passed over.
    static Ref<Rigidbody> FindOn(const GameObject& object);

    Vec3 GetVelocity() const { return motion.velocity; }
    void SetVelocity(const Vec3& value) { motion.velocity = value; }
    Vec3 GetAngularVelocity() const { return motion.angularVelocity; }
    void SetAngularVelocity(const Vec3& value) { motion.angularVelocity = value; }

    /// In mass times units a second.
    void AddImpulse(const Vec3& impulse) { motion.pendingImpulse += impulse; }
    /// An impulse along the object's own axes.
    void AddLocalImpulse(const Vec3& impulse);
    /// Pushes for the next physics step only: an impulse of force times the step's length.
    void AddForce(const Vec3& force) { motion.pendingForce += force; }
    /// About world axes through the object's origin, in mass times square units times radians a second: a lever
    /// times an impulse, Cross(arm, impulse), taken as it is. It adds the impulse over the moment of inertia in radians
    /// a second, read back in degrees a second: (0, 15, 0) on a ball of mass 3 and radius 5, whose inertia is
    /// 0.4·3·5² = 30, adds 0.5 radians, 28.65 degrees, a second about the vertical.
    void AddTorqueImpulse(const Vec3& torque) { motion.pendingTorque += torque; }
    /// Puts the object there in the next physics step, pushing what stands in the way on the way when kinematic.
    void MovePosition(const Vec3& position);

private:
    friend BodyMotion& MotionOf(Rigidbody& body) { return body.motion; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;

    BodyMotion motion;
};

} // namespace gatewake
