/*
 * Collects what code asks of a body in `motion`, where the physics step picks it up. Enabling and
 * disabling the component enters it in the simulation and takes it out.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/Simulation.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(Rigidbody);

void Rigidbody::Describe(Fields& fields) {
    fields("Mass", Mass);
    fields("Drag", Drag);
    fields("AngularDrag", AngularDrag);
    fields("IsKinematic", IsKinematic);
    fields("Locks", Locks);
}

Ref<Rigidbody> Rigidbody::FindOn(const GameObject& object) {
    // A body being replaced is passed over for the one after it.
    return object.GetComponentOfFinalKind<Rigidbody>(Doomed::Skip);
}

void Rigidbody::AddLocalImpulse(const Vec3& impulse) {
    AddImpulse(GetTransform().TransformDirection(impulse));
}

void Rigidbody::MovePosition(const Vec3& position) {
    // A later call before the step replaces this target; the step clears it after use.
    motion.targetPosition = position;
}

void Rigidbody::Awake() {
    WatchMoves();
}

void Rigidbody::OnEnable() {
    motion.isPoseStale = true;
    Simulation::Add(*this);
}

void Rigidbody::OnDisable() {
    Simulation::Remove(*this);
}

void Rigidbody::OnMoved() {
    // The step raises `isWritingPose` around its own transform writes, which would otherwise count
    // as moves by code.
    if (!motion.isWritingPose)
        motion.isPoseStale = true;
}

} // namespace gatewake
