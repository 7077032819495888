/*
 * Turns the object each frame by its rate times the frame's length, so the speed does not depend
 * on the frame rate.
 */
#include "game/combat/effects/decoration/RotateObject.h"

#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RotateObject);

void RotateObject::Describe(Fields& fields) {
    fields("RotationRate", RotationRate);
    fields("RelativeSpace", RelativeSpace);
}

void RotateObject::Update() {
    const Quat turn = Quat::Euler(RotationRate * Time::Delta());
    Transform& transform = GetTransform();
    if (RelativeSpace == RotationSpace::Self) {
        transform.Rotate(turn);
        return;
    }
    // Multiplying from the left applies the turn after the present rotation, hence about the
    // world's axes.
    transform.SetRotation(turn * transform.GetRotation());
}

} // namespace gatewake
