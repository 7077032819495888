/*
 * Binds the two collision limits, the least impulse and the greatest dot product, to the names
 * that content uses for them.
 */
#include "game/universe/persons/DialogEventSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(DialogEventSettings);

void DialogEventSettings::Describe(Fields& fields) {
    fields("CollisionEventMinImpulseMagnitude", CollisionEventMinImpulseMagnitude);
    fields("CollisionEventMaxDotVector", CollisionEventMaxDotVector);
}

} // namespace gatewake
