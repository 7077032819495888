#pragma once

#include "platform/physics/PhysicsListener.h"

#include <vector>

namespace gatewake {

class Collider;
class Rigidbody;
class SpringJoint;

/// A notice to an object's listeners, kept until the step is over.
struct PhysicsNotice {
    enum class Kind { Contact, TriggerEnter, TriggerExit, JointBroken };

    Kind kind = Kind::Contact;
    Ref<GameObject> to;
    Ref<Collider> other;
    Contact contact;
    float breakForce = 0;
};

/// The physics step: moves the bodies, which Bullet simulates together with the body-less solids near them, and finds
/// contacts, trigger crossings and broken joints.
class Simulation {
public:
    static void Step();

    static void Add(Rigidbody& body);
    static void Remove(Rigidbody& body);
    static void Add(SpringJoint& joint);
    static void Remove(SpringJoint& joint);
    /// Drops what the step keeps of a collider that was switched off or destroyed, without a notice.
    static void Forget(Collider& collider);
    static void Clear();
};

/// Finds which colliders entered and left trigger volumes in a physics step. A trigger that moved far in the step is
/// swept from where it was, so that a fast shot cannot pass through a target between two steps; one that code put
/// somewhere outside a physics step jumped there, as it is drawn, and meets only what is where it landed.
class TriggerPass {
public:
    static void Run(std::vector<PhysicsNotice>& notices);
    static void NoteJumped(Collider& trigger);
    static void Forget(Collider& collider);
    static void Clear();
};

} // namespace gatewake
