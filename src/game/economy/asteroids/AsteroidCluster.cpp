/*
 * Ties a cluster to its unit: one passed to SetUnit before Init is kept, otherwise Init takes the
 * Unit found on the same object.
 */
#include "game/economy/asteroids/AsteroidCluster.h"

#include "game/economy/asteroids/AsteroidType.h"
#include "game/universe/units/Unit.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidCluster);

void AsteroidCluster::Describe(Fields& fields) {
    fields("AsteroidType", asteroidType, Optional);
}

void AsteroidCluster::SetUnit(Unit* value) {
    unit = value;
}

void AsteroidCluster::Init() {
    if (!unit)
        unit = GetComponent<Unit>();
}

} // namespace gatewake
