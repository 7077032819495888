/*
 * Lists the joint's fields by name and keeps it known to the simulation only while it is enabled,
 * since OnEnable adds it and OnDisable removes it.
 */
#include "platform/physics/SpringJoint.h"

#include "platform/physics/Rigidbody.h"
#include "platform/physics/Simulation.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(SpringJoint);

void SpringJoint::Describe(Fields& fields) {
    // Optional, because a joint with no body is still valid.
    fields("ConnectedBody", ConnectedBody, Optional);
    fields("Anchor", Anchor);
    fields("ConnectedAnchor", ConnectedAnchor);
    fields("Spring", Spring);
    fields("Damper", Damper);
    fields("MinDistance", MinDistance);
    fields("MaxDistance", MaxDistance);
    fields("BreakForce", BreakForce);
}

void SpringJoint::OnEnable() {
    Simulation::Add(*this);
}

void SpringJoint::OnDisable() {
    Simulation::Remove(*this);
}

} // namespace gatewake
