/*
 * Turns the chosen object by a fixed step whenever more than the set interval has passed on the
 * real clock.
 */
#include "ui/framework/LoadingWidgetUI.h"

#include "platform/core/Quat.h"
#include "platform/core/Time.h"
#include "platform/scene/Fields.h"
#include "platform/scene/Transform.h"

namespace gatewake {

GATEWAKE_COMPONENT(LoadingWidgetUI);

void LoadingWidgetUI::Describe(Fields& fields) {
    Component::Describe(fields);
    fields("TransformToRotate", TransformToRotate);
    fields("TimeBetweenRotation", TimeBetweenRotation);
}

void LoadingWidgetUI::Update() {
    const double now = Time::RealNow();
    if (now <= lastRotateTime + TimeBetweenRotation || !TransformToRotate)
        return;
    TransformToRotate->GetTransform().Rotate(Quat::Euler(0, 0, RotationStepDegrees));
    // Counts from now, not from the moment the step was due, so a long frame costs one step and is
    // not caught up. Six steps of -60 degrees make a full turn.
    lastRotateTime = now;
}

} // namespace gatewake
