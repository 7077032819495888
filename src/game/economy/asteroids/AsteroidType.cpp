/*
 * Registers what makes up one kind of asteroid. The background field and the sprite are marked
 * optional, while the unit and cluster template lists are not, so a type is expected to supply
 * both of those lists.
 */
#include "game/economy/asteroids/AsteroidType.h"

#include "game/economy/asteroids/Asteroid.h"
#include "game/economy/asteroids/AsteroidCluster.h"
#include "game/economy/asteroids/AsteroidFieldPrefabSettings.h"
#include "platform/render/Texture.h"
#include "platform/scene/ComponentKind.h"
#include "platform/scene/Fields.h"

namespace gatewake {

GATEWAKE_COMPONENT(AsteroidType);

void AsteroidType::Describe(Fields& fields) {
    fields("AsteroidFieldPrefabSettings", asteroidFieldPrefabSettings, Optional);
    fields("AsteroidTypeSprite", AsteroidTypeSprite, Optional);
    fields("AsteroidUnitPrefabs", AsteroidUnitPrefabs);
    fields("AsteroidClusterPrefabs", AsteroidClusterPrefabs);
    fields("PreferredWeighting", PreferredWeighting);
}

} // namespace gatewake
