#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Vec3.h"

namespace gatewake {

class Collider;
class GameObject;
class Rigidbody;

/// The first touch between a body and something solid, as one side sees it.
struct Contact {
    Ref<GameObject> otherObject;
    /// The other side's collider that was touched.
    Ref<Collider> otherCollider;
    /// None when the other side has no body, such as a station.
    Ref<Rigidbody> otherBody;
    /// What the step pushed this side by, in mass times units a second.
    Vec3 impulse;
    /// This side's velocity less the other's, just before the step, in units a second.
    Vec3 relativeVelocity;
    /// Where they touched, in world space.
    Vec3 point;
};

/// Hears the physics notices of the object that its component stands on, and of the colliders below it that belong to
/// its body. Notices come after the physics step, so a listener may destroy whatever it likes.
class PhysicsListener {
public:
    virtual ~PhysicsListener() = default;

    virtual void OnContact(const Contact&) {}
    /// `other` is the collider on the far side: a trigger meets a solid collider or another trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// Not raised when either side is destroyed or switched off.
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// A joint on this object pulled harder than its `BreakForce` and is gone.
    virtual void OnJointBroken(float /*breakForce*/) {}
};

} // namespace gatewake
