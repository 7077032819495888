/*
 * Registers the template list from which AsteroidFieldInstantiator picks evenly; a null entry
 * costs the field an asteroid.
 */
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"

#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidFieldPrefabSettings);

void AsteroidFieldPrefabSettings::Describe(Fields& fields) {
    fields("Prefabs", Prefabs);
}

} // namespace gatewake
