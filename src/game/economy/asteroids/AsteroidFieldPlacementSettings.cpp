/*
 * Registers the numbers that AsteroidFieldInstantiator scatters by, and requires MinSize and
 * MaxSize in order because each size is drawn between them.
 */
#include "game/economy/asteroids/AsteroidFieldPlacementSettings.h"

#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidFieldPlacementSettings);

void AsteroidFieldPlacementSettings::Describe(Fields& fields) {
    fields("Count", Count);
    fields("MaxSize", MaxSize);
    fields("MinSize", MinSize);
    fields.Ordered("MinSize", "MaxSize");
    fields("MinSpacing", MinSpacing);
    fields("MinYPosition", MinYPosition);
    fields("SpawnBoxSize", SpawnBoxSize);
}

} // namespace gatewake
