/*
 * Draws a rotation rate once at start and leaves the turning to the inherited Update, which reads
 * RotationRate each frame.
 */
#include "game/combat/effects/decoration/RotateObjectRandomly.h"

#include "platform/core/Random.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(RotateObjectRandomly);

void RotateObjectRandomly::Describe(Fields& fields) {
    RotateObject::Describe(fields);
    fields("MinRotationRate", MinRotationRate);
    fields("MaxRotationRate", MaxRotationRate);
    fields.Ordered("MinRotationRate", "MaxRotationRate");
    fields("AxisMultipliers", AxisMultipliers);
}

void RotateObjectRandomly::Start() {
    // A look, so it leaves the game's own generator alone.
    Random& random = Random::Cosmetic();
    const float x = random.Range(MinRotationRate, MaxRotationRate);
    const float y = random.Range(MinRotationRate, MaxRotationRate);
    const float z = random.Range(MinRotationRate, MaxRotationRate);
    // This replaces any rate set through the base's fields. A draw of 8 with a multiplier of -0.5
    // gives -4 degrees a second; a multiplier of 0 keeps that axis still.
    RotationRate = {x * AxisMultipliers.x, y * AxisMultipliers.y, z * AxisMultipliers.z};
}

} // namespace gatewake
