/*
 * Turns its object in each Update by the rate times the time step, so the speed does not depend on
 * the frame rate.
 */
#include "platform/render/models/Turning.h"

#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace gatewake {

GATEWAKE_COMPONENT(Turning);

void Turning::Describe(Fields& fields) {
    fields("Rate", Rate);
}

void Turning::Update() {
    GetTransform().Rotate(Quat::Euler(Rate * Time::Delta()));
}

} // namespace gatewake
